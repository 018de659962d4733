/*
 * Serves one form that both creates and changes a collection, with the table supplying what
 * differs between contests, sections and volumes. A GET shows the form; a POST goes through
 * ReadFields and then Store, and either shows the form again with a complaint or redirects to the
 * collection's first page. Stored holds the loaded row and Edited what was posted, so the headings
 * and links keep the saved name while the fields show the administrator's input.
 */
#include "pages/common/collections/unCollectionFormProducer.h"

#include "modules/web/panels/unCollectionPanels.h"

namespace velmarion {
namespace {

// The stored text is longer than the typed one by what escaping adds.
constexpr int TypedDescriptionLimit = 225;
constexpr size_t StoredDescriptionLimit = 300;

}  // namespace

TCollectionFormProducer::TCollectionFormProducer(const TPageCall& call, const TCollectionTable& table, TPurpose purpose)
    : TFormedPageProducer(call),
      Table(table),
      IsNew(purpose == TPurpose::Create),
      Stored(table.New(Recycle)),
      Edited(table.New(Recycle)) {}

void TCollectionFormProducer::Serve() {
  if (!IsGet() && !IsPost()) return;

  // Runs left to right and stops at the first failure, so the row is fetched only for an
  // administrator. A new collection has no id to read and leaves Stored blank.
  const bool loaded =
      RequireAdmin() && (IsNew || (ReadId(Table.IdName(), Stored.FID) && Step(Table.GetByID(Executor, Stored))));
  if (!loaded) return ReportPageError(*this);
  if (IsGet()) return RenderForm(PageTemplate, Table.Kind.Tab, NameField());

  if (const auto complaint = ReadFields())
    return RenderForm(PageTemplate, Table.Kind.Tab, complaint->Field, Text(complaint->Message));
  if (!Store()) return ReportPageError(*this);
  // Edited and not Stored, which is still blank after a creation.
  Redirect(Table.Kind.FirstPageUrl(Edited, Language));
}

std::optional<TCollectionFormProducer::TComplaint> TCollectionFormProducer::ReadFields() {
  // The form has no fields for these two, so they are carried over from the loaded row before
  // Store passes Edited on.
  Edited.FID = Stored.FID;
  Edited.FDISCUSSID = Stored.FDISCUSSID;
  Edited.FNAMERU = ReadText(Field("nameru"));
  Edited.FNAMEEN = ReadText(Field("nameen"));
  Edited.FTEXTRU = ReadText(Field("textru"), StoredDescriptionLimit);
  Edited.FTEXTEN = ReadText(Field("texten"), StoredDescriptionLimit);
  // Checked after the other fields are read, so that the form shown again keeps them too.
  if (Edited.GetName(Language).empty()) return TComplaint{NameField(), Table.Texts.EnterName};
  return std::nullopt;
}

bool TCollectionFormProducer::Store() { return Step((IsNew ? Table.Create : Table.Props)(Executor, Edited)); }

void TCollectionFormProducer::WriteTitle() { WriteSiteTitle(Join(" ", {Heading(), Stored.GetName(Language)})); }

void TCollectionFormProducer::WriteCapBox() {
  WriteHeading(Heading(), {Link(Table.Kind.ListUrl(Language), Text(ListCaption())),
                           IsNew ? "" : Link(Table.Kind.FirstPageUrl(Stored, Language), Stored.GetName(Language))});
}

void TCollectionFormProducer::WriteSideBox() {
  if (!IsNew) WriteCollectionAdminBox(*this, Table.Kind, Stored);
}

void TCollectionFormProducer::WriteForm() {
  const TCollectionKind& kind = Table.Kind;
  TForm form = NewForm(IsNew ? kind.CreateUrl(Language) : kind.PropsUrl(Stored, Language));
  AddRows(form);
  if (IsNew) {
    form.Buttons({"Создать", "Create"}, kind.ListUrl(Language));
  } else {
    form.Buttons({"Сохранить", "Save"}, kind.FirstPageUrl(Stored, Language));
  }
  Write(form);
}

void TCollectionFormProducer::AddRows(TForm& form) {
  form.TextRow({"Название (рус)*", "Name (rus)*"}, Field("nameru"), Shown().FNAMERU);
  form.TextRow({"Название (англ)*", "Name (eng)*"}, Field("nameen"), Shown().FNAMEEN);
  form.AreaRow({"Описание (рус)", "Description (rus)"}, Field("textru"), Shown().FTEXTRU, TypedDescriptionLimit);
  form.AreaRow({"Описание (англ)", "Description (eng)"}, Field("texten"), Shown().FTEXTEN, TypedDescriptionLimit);
}

// With the contest table's prefix "c", the name "nameru" becomes "cnameru".
std::string TCollectionFormProducer::Field(std::string_view name) const {
  return fmt::format("{}{}", Table.FieldPrefix, name);
}

}  // namespace velmarion
