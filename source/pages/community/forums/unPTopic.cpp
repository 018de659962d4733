/*
 * Shows one page of a topic's posts with links to quote them and a reply form, and records how far
 * a visitor who is logged on has read. Serve loads the topic, forum, posts and watch, and
 * MarkAsRead updates the watch before anything is rendered. ReadBefore keeps the earlier count, so
 * the page can still tell old posts from new ones. Posts are numbered through the whole topic,
 * from Rows.Skip on each page, and these numbers are what ReadBefore is compared with.
 */
#include "modules/core/entities/unGatherers.h"
#include "modules/core/text/unDates.h"
#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unPager.h"
#include "modules/core/text/unText.h"
#include "modules/web/panels/unSitePanels.h"
#include "pages/community/forums/unForumProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Stands in for the name, both on the page and in quotes, when the author's record was not loaded.
constexpr std::string_view DeletedAuthor = "участник удалён";

// One page of a topic's posts and the form for a reply. Showing them marks them as read.
class TTopicPR final : public TForumProducer {
 public:
  using TForumProducer::TForumProducer;
  static constexpr auto Accepts = IsTopicPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    // The topic comes first because it names the forum. The watch must be loaded before
    // MarkAsRead, which decides by it between creating and updating, and authors come last as
    // their ids are taken from Posts.
    const bool loaded = ReadId("tid", Topic.FID) && Step(StreamEofToNotFound(Executor.TopicGetByID(Topic))) &&
                        LoadForum(Topic.FFORUMID) &&
                        Step(Executor.TopicReplySelectByTIDSortCRA_R(Topic.FID, Rows, Posts)) && LoadOwnWatch(Topic) &&
                        MarkAsRead() && Step(Executor.UserGetByID_NX(CollectReplyAuthors(Posts)));
    if (!loaded) return ReportPageError(*this);
    Render(PageTemplate, TTab::Forums);
  }

  // The count only grows.
  bool MarkAsRead() {
    if (!LoggedOn) return true;
    TTopicWatch& watch = *Topic.Watch;
    // Opening a page counts all posts before it as read too. With 45 posts, page 2 gives min(45,
    // 40) = 40 and page 3 gives min(45, 60) = 45.
    const int read = std::min(Topic.FREPLIESCOUNT, Rows.Skip + Rows.Count);
    // On a first visit ReadBefore stays 0, so every post appears as new.
    if (!watch.Loaded) return CreateOwnWatch(Topic, read);

    // Must be saved before the watch is overwritten, or posts that are new to the visitor would be
    // coloured as read.
    ReadBefore = watch.FREPLIESCOUNT;
    // Going back to page 1 with 40 posts read gives 20 here, and the watch is left as it is.
    if (ReadBefore >= read) return true;
    watch.FCHECKED = CreatedAt;
    watch.FREPLIESCOUNT = read;
    return Step(Executor.TopicWatchSetChecked(watch));
  }

  void WriteTitle() override { WriteSiteTitle(Topic.GetName(Language)); }

  void WriteCapBox() override {
    WriteHeading(Topic.GetName(Language), {ForumListLink(), ForumLink(Forum, Order, Forum.GetName(Language))},
                 Text({"тема:", "topic:"}));
  }

  void WriteSideBox() override {
    if (IsAdmin) WriteTopicAdminBox(*this, Topic);
    if (Silence) WriteContestNoticeBox(*this);
  }

  void WriteMainBox() override {
    Posts.Empty() ? WriteParagraph(Text({"Нет реплик", "No posts"})) : WritePosts();
    if (LoggedOn) WriteForm();
  }

  void WritePosts() {
    TTable table;
    // On page 3 the first post gets number 40, not 0.
    for (int number = Rows.Skip; const TTopicReply& post : Posts) AddPost(table, post, number++);
    WritePaged(table, TopicUrl(Topic, Order, AnyPage, Language), PageNumber,
               CountPages(Topic.FREPLIESCOUNT, PostsPerPage));
  }

  // The ids of the second row let a quote that names the post light it up.
  void AddPost(TTable& table, const TTopicReply& post, int number) const {
    // Numbers start at 0: with 20 posts read before, 0 to 19 are read and 20 is the first new one.
    const bool read = number < ReadBefore;
    // Administrators and the author still see a hidden post. LoggedOn is tested first so that no
    // guest is compared with an author by id.
    const bool shown = post.FVANISH == 0 || IsAdmin || (LoggedOn && post.FAUTHORID == User.FID);
    const TCell author = LabelCell(post.Author->Loaded ? AuthorLink(*post.Author, read) : DeletedAuthor).Width(30);
    TCell time = TCell(Visited(FormatMomentText(Language, post.FCREATED, CreatedAt), read)).Class("dark");
    if (shown) {
      table.Row({author, std::move(time).Width(28), LabelCell(LoggedOn ? Actions(post, number, read) : "").Width(42)});
    } else {
      // A hidden post gets no action links, since the quoting link carries the text of the post.
      table.Row({author, std::move(time).Columns(2)});
    }

    const std::string text = shown ? PostHtml(post, Language, read) : std::string(HiddenPostText);
    table.Row(
        {LabelCell(Visited(std::to_string(number), read)).Width(30).With(Id(fmt::format("ms_{}x", number))),
         TCell(Visited(text, read).append(BlankLine)).Width(70).Columns(2).With(Id(fmt::format("ms_{}y", number)))});
  }

  std::string Actions(const TTopicReply& post, int number, bool read) const {
    const std::string attributes = fmt::format(R"({} tabindex="-1"{})", NewWindow, TextIf(read, VisitedClass));
    // Each link runs its quoting script, then applies the typing limit to the reply field and adds
    // the post's id in hex to m_qrids, followed by a semicolon like the form's initial value.
    const auto answer = [&](TText caption, std::string_view quoting) {
      return ScriptLink(
          Text(caption),
          fmt::format("{} keepLengthEx('m_trinfo', {}, 'm_trinfo_counter'); appendValue('m_qrids', '{};');", quoting,
                      TypedPostLimit, IntToHexText(post.FID)),
          attributes);
    };
    // The text stands inside a quoted script string, which an unescaped quote or line break would
    // cut short.
    const auto quote = [](std::string_view text) { return fmt::format("quote('m_trinfo', '{}');", JsEncode(text)); };
    // The name and the post are decoded because they go into a text field, where entities would
    // show as raw characters.
    const std::string source =
        fmt::format("({}: {})", number, HtmlDecode(post.Author->Loaded ? post.Author->FNAME : DeletedAuthor));
    const std::string deletion =
        ConfirmLink(Text({"удалить", "delete"}), Text({"Удалить реплику?", "Sure to delete post?"}),
                    TopicStuffDelete1Url(User, post, Language), attributes);
    return Join(" / ",
                {answer({"ответить", "reply"}, quote(source)),
                 answer({"цитировать", "quote"}, quote(Join(CrLf, {source, HtmlDecode(post.GetInfo(Language))}))),
                 answer({"выделенное", "selected"}, "quoteSelected('m_trinfo');"), TextIf(IsAdmin, deletion)});
  }

  void WriteForm() override {
    TForm form = NewForm(TopicStuffCreateUrl(Topic, Language));
    form.Title({"Ваша реплика", "Your post"});
    // Once the reply is shorter than 20 characters the collected post ids are dropped, so a text
    // that was wiped and rewritten no longer refers to posts quoted earlier.
    form.AreaRow(
        {"Реплика", "Post"}, "trinfo", "", TypedPostLimit,
        {.Class = "edit400", .Rows = 16, .OnKeyUp = "if (this.value.length < 20) {obj('m_qrids').value = ''};"});
    // Unlike the form for new topics, this one stays usable during a contest: ReadPost marks the
    // post as hidden.
    if (IsSilenced()) form.Row(SilenceLabel, "Ваше сообщение увидит только администратор.");
    form.Buttons({"Отправить", "Submit"});
    form.HiddenField("qrids", "0;");
    Write(form);
  }

  const TListContext Order = ReadContext("ts", UsualTopicOrder);
  const int PageNumber = ReadPageNumber();
  // Must be declared after PageNumber, as members are initialised in the order of declaration.
  const TRows Rows = PageRows(PageNumber, PostsPerPage);
  TTopic Topic{Recycle};
  TTopicRepliesPack Posts{Recycle};
  int ReadBefore = 0;  // how many posts the visitor had read when this request came
};

}  // namespace

const TProducerClassObject TopicPage = PageClass<TTopicPR>;

}  // namespace velmarion
