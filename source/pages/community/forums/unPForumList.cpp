/*
 * Shows the forums, each as a table with its latest topics in two columns. Serve loads the forums
 * first, then LoadTopics runs one topic query for each of them. The watches of all those topics
 * are loaded together at the end, and TopicLink needs them to show unread counts.
 */
#include "modules/core/text/unNumbers.h"
#include "pages/community/forums/unForumProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Eleven topics and the closing link make twelve lines, six in each column.
constexpr int TopicsPerForum = 11;
constexpr int TopicsOnTheLeft = 6;

// Every forum with the topics that were written to last.
class TForumListPR final : public TForumProducer {
 public:
  using TForumProducer::TForumProducer;
  static constexpr auto Accepts = IsForumListPath;

 private:
  void Serve() override {
    if (!IsGet()) return;
    if (!Step(Executor.ForumSelect(Forums)) || !LoadTopics()) return ReportPageError(*this);
    Render(PageTemplate, TTab::Forums);
  }

  bool LoadTopics() {
    // Gathers the topics of all forums so that one query, not one for each forum, fetches the
    // watches.
    TTopicsPack all(Recycle);
    for (const TForum& forum : Forums) {
      if (!Step(Executor.TopicSelectByFIDSortLCD_R(forum.FID, PageRows(1, TopicsPerForum), *forum.Topics)))
        return false;
      CopyPackItems(*forum.Topics, all);
    }
    return LoadOwnWatches(all);
  }

  void WriteTitle() override { WriteSiteTitle(Text(ForumsTitle)); }
  void WriteCapBox() override { WriteHeading(Text({"Форумы, обсуждаемые темы", "Forums, topics discussed"})); }

  void WriteMainBox() override {
    if (Forums.Empty()) WriteParagraph(Text({"Нет форумов", "No forums"}));
    for (const TForum& forum : Forums) WriteForum(forum);
  }

  void WriteForum(const TForum& forum) {
    const auto link = [&](std::string_view html) { return ForumLink(forum, UsualTopicOrder, html); };
    std::string left;
    std::string right;
    // Topics 0 to 5 go left and 6 to 10 right. With three topics the right column holds just the
    // closing link.
    for (int index = 0; const TTopic& topic : *forum.Topics) {
      (index++ < TopicsOnTheLeft ? left : right) +=
          BulletLine(TopicLink(topic, UsualTopicOrder, topic.GetName(Language)));
    }
    if (!forum.Topics->Empty()) right += BulletLine(link(Bold(Text({"другие темы &raquo;", "other topics &raquo;"}))));

    TTable table;
    table.Header({TCell(link(Bold(forum.GetName(Language)))).Columns(2),
                  TCell(link(FormatTopicCount(forum.FTOPICSCOUNT, Language))).Center().Width(20),
                  TCell(FormatPostCount(forum.FREPLIESCOUNT, Language)).Center().Width(20)});
    // The table has four columns: the header divides them 2, 1, 1 and this row 1, 3.
    table.Row({TCell(left.append(LineBreak)).Width(50), TCell(right.append(LineBreak)).Width(50).Columns(3)});
    Write(table);
  }

  TForumsPack Forums{Recycle};
};

}  // namespace

const TProducerClassObject ForumListPage = PageClass<TForumListPR>;

}  // namespace velmarion
