/*
 * Shows the collections of one kind as a table. Serve loads them together with their topics before
 * rendering, since WriteMainBox reads both. Derived pages change the columns through Headings and
 * Cells, and WriteMainBox adds the forum column after theirs.
 */
#include "pages/common/collections/unCollectionListProducer.h"

#include "modules/core/text/unNumbers.h"
#include "modules/web/panels/unCollectionPanels.h"
#include "pages/common/collections/unDiscussion.h"

namespace velmarion {

void TCollectionListProducer::Serve() {
  if (!IsGet()) return;
  if (!Step(Table.Select(Executor, Collections))) return ReportPageError(*this);
  Render(PageTemplate, Table.Kind.Tab);
}

void TCollectionListProducer::WriteTitle() { WriteSiteTitle(Text(Table.Kind.ListTitle)); }

void TCollectionListProducer::WriteCapBox() { WriteHeading(Text(Table.Kind.ListTitle)); }

void TCollectionListProducer::WriteSideBox() {
  if (IsAdmin) WriteCollectionListAdminBox(*this, Table.Kind);
}

void TCollectionListProducer::WriteMainBox() {
  if (Collections.Empty()) return WriteParagraph(Text(Table.Texts.None));

  TTable table;
  std::vector<TCell> headings = Headings();
  // Completes the widths of the default Headings: 68 + 12 + 20 = 100. Headings that replace them
  // have 80 to share if the sum is to stay the same.
  headings.push_back(HeadingCell(Text({"Форум", "Forum"})).Width(20));
  table.Header(headings);
  for (const TCollection& collection : Collections) {
    const std::string discussion =
        Link(Table.Kind.DiscussUrl(User, collection, Language), DiscussionCaption(*this, *collection.DiscussTopic));
    std::vector<TCell> cells = Cells(collection);
    // A guest gets an empty cell instead of none, which keeps the row as long as the header.
    cells.emplace_back(LoggedOn ? discussion : "");
    table.Row(cells);
  }
  Write(table);
}

std::vector<TCell> TCollectionListProducer::Headings() const {
  return {HeadingCell(Text({"Название", "Name"})).Width(68), HeadingCell(Text({"Задачи", "Problems"})).Width(12)};
}

std::vector<TCell> TCollectionListProducer::Cells(const TCollection& collection) const {
  return {Link(Table.Kind.FirstPageUrl(collection, Language), collection.GetName(Language)),
          FormatProblemCount(collection.FPROBLEMSCOUNT, Language)};
}

}  // namespace velmarion
