/*
 * Shows one page of a forum's topics with a preview of each first post, and a form for a new topic
 * to those who are logged on. Serve loads in a fixed order, as each step needs the one before: the
 * forum, its topics, the visitor's watches, then first posts and their authors. The Write methods
 * work from these loaded packs and make no queries of their own. Order and PageNumber are read
 * once from the request and shape both the query and the links.
 */
#include "modules/core/entities/unGatherers.h"
#include "modules/core/text/unDates.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unPager.h"
#include "modules/core/text/unText.h"
#include "modules/web/panels/unSitePanels.h"
#include "pages/common/unOrderLine.h"
#include "pages/community/forums/unForumProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Sets both the rows that are queried and the number of pages in the pager; the two must agree.
constexpr int TopicsPerPage = 20;

// One page of a forum's topics, each with its first post, and the form that opens a new one.
class TForumPR final : public TForumProducer {
 public:
  using TForumProducer::TForumProducer;
  static constexpr auto Accepts = IsForumPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    const bool loaded =
        ReadId("fid", Forum.FID) && LoadForum(Forum.FID) && LoadTopics() && LoadOwnWatches(Topics) && LoadPosts();
    if (!loaded) return ReportPageError(*this);
    Render(PageTemplate, TTab::Forums);
  }

  bool LoadTopics() {
    const TRows rows = PageRows(PageNumber, TopicsPerPage);
    // Every order but TopicsByCreation ends in the query by last post.
    return Step(Order == TListContext::TopicsByCreation ? Executor.TopicSelectByFIDSortFCD_R(Forum.FID, rows, Topics)
                                                        : Executor.TopicSelectByFIDSortLCD_R(Forum.FID, rows, Topics));
  }

  bool LoadPosts() {
    const TTopicRepliesPack& posts = CollectTopicReplies(Topics);
    // Authors are fetched second, because their ids are known only once the posts are loaded.
    return Step(Executor.TopicReplyGetByID_NX(posts)) && Step(Executor.UserGetByID_NX(CollectReplyAuthors(posts)));
  }

  void WriteTitle() override { WriteSiteTitle(Forum.GetName(Language)); }
  void WriteCapBox() override { WriteHeading(Forum.GetName(Language), {ForumListLink()}); }

  void WriteSideBox() override {
    if (Silence) WriteContestNoticeBox(*this);
  }

  void WriteMainBox() override {
    Topics.Empty() ? WriteParagraph(Text({"Нет тем", "No topics"})) : WriteTopics();
    if (LoggedOn) WriteForm();
  }

  void WriteTopics() {
    // A single topic on the page leaves nothing to sort.
    if (Topics.Count() > 1) WriteOrders();
    TTable table;
    for (const TTopic& topic : Topics) AddTopic(table, topic);
    // The page count comes from the forum's stored total, as Topics holds this page alone: 45
    // topics make 3 pages.
    WritePaged(table, ForumUrl(Forum, Order, AnyPage, Language), PageNumber,
               CountPages(Forum.FTOPICSCOUNT, TopicsPerPage));
  }

  void WriteOrders() {
    // Each choice leads to page 1, since the current page number would mean other topics under
    // another order.
    const auto order = [&](TListContext context, TText name) {
      return TOrderChoice{context, name, ForumUrl(Forum, context, 1, Language)};
    };
    WriteParagraph(OrderLine(*this, {"Темы упорядочены по:", "Topics are sorted by:"}, Order,
                             {order(TListContext::TopicsByCreation, {"времени создания", "creation date"}),
                              order(TListContext::TopicsByLastPost, {"времени последней реплики", "last post time"})}));
  }

  void AddTopic(TTable& table, const TTopic& topic) const {
    const bool visited = topic.Watch->Loaded;
    const TTopicReply& first = *topic.FirstReply;
    // A discussion that was opened but never written to has no time of its own.
    const std::string opened = topic.HasPosts() ? FormatMomentText(Language, topic.FFIRSTCREATED, CreatedAt) : "";
    const std::string name = Tag("b", topic.GetName(Language), TextIf(visited, VisitedClass));
    table.Row(
        {LabelCell(Join(LineBreak,
                        {first.Author->Loaded ? AuthorLink(*first.Author, visited) : "", Visited(opened, visited)}))
             .Width(30),
         TCell(Join(LineBreak, {TopicLink(topic, Order, name), TopicPager(topic)})).Class("dark").Width(55),
         TCell(Visited(FormatPostCount(topic.FREPLIESCOUNT, Language), visited)).Class("dark").Center().Width(15)});
    // Without posts there is no first reply to preview, so the topic takes one row instead of two.
    if (!topic.HasPosts()) return;

    // A hidden first post is replaced here for everyone but administrators, its author included.
    // The topic page is more lenient and shows authors their own hidden posts.
    const std::string preview =
        first.FVANISH != 0 && !IsAdmin ? std::string(HiddenPostText) : PostHtml(first, Language, visited);
    // The wide cell covers the two columns above it, 55 and 15, which make 70.
    table.Row({LabelCell("").Width(30), TCell(Visited(preview, visited).append(BlankLine)).Width(70).Columns(2)});
  }

  std::string TopicPager(const TTopic& topic) const {
    const int pageCount = CountPages(topic.FREPLIESCOUNT, PostsPerPage);
    if (pageCount < 2) return {};
    // The page before the first unread one is passed as the last page read: with 45 posts and 25
    // read, post 26 is on page 2, which gives 1.
    return FormatPager(TopicUrl(topic, Order, AnyPage, Language), 0, pageCount, FirstUnreadPage(topic) - 1,
                       topic.Watch->Loaded, Language);
  }

  void WriteForm() override {
    TForm form = NewForm(TopicCreateUrl(Forum, Language));
    form.Title({"Новая тема", "New topic"});
    // A silenced visitor gets a notice without fields or button. The page that creates topics
    // tests the same condition again, since a request can reach it without this form.
    if (IsSilenced()) {
      form.Row(SilenceLabel, "Нельзя создавать темы во время турнира.");
    } else {
      form.Row({"Форум", "Forum"}, Forum.GetName(Language));
      form.TextRow({"Название темы*", "Topic name*"}, "tname", "");
      form.AreaRow({"Первая реплика*", "First post*"}, "trinfo", "", TypedPostLimit, {.Class = "edit400"});
      form.Buttons({"Создать", "Create"});
    }
    Write(form);
  }

  const TListContext Order = ReadContext("ts", UsualTopicOrder);
  const int PageNumber = ReadPageNumber();
  TTopicsPack Topics{Recycle};
};

}  // namespace

const TProducerClassObject ForumPage = PageClass<TForumPR>;

}  // namespace velmarion
