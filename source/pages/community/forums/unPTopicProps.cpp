/*
 * Lets an administrator rename or move a topic: GET shows the form and POST stores it. Topic keeps
 * the stored state for links and headings, while Edited starts as its copy and takes the submitted
 * values. When the name is missing, Store renders the form again from Edited, so the chosen forum
 * is not lost.
 */
#include "modules/core/text/unNumbers.h"
#include "pages/community/forums/unForumProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Renames a topic in the page's language, or moves it to another forum.
class TTopicPropsPR final : public TForumProducer {
 public:
  using TForumProducer::TForumProducer;
  static constexpr auto Accepts = IsTopicPropsPath;

 private:
  void Serve() override {
    // A GET has to name just the topic; the target forum is required on POST alone.
    const bool understood =
        (IsGet() || IsPost()) && RequireAdmin() && ReadId("tid", Topic.FID) && (IsGet() || ReadId("fid", Target.FID));
    if (!understood) return;  // silent: Apache answers

    // Forums is loaded for POST as well, because a rejected form needs its list of choices again.
    const bool loaded = Step(Executor.ForumSelect(Forums)) && Step(StreamEofToNotFound(Executor.TopicGetByID(Topic))) &&
                        LoadForum(Topic.FFORUMID) && (IsGet() || Step(Executor.ForumGetByID(Target)));
    if (!loaded) return ReportPageError(*this);

    Topic.CopyTo(Edited);
    IsGet() ? RenderForm(PageTemplate, TTab::Forums, "tname") : Store();
  }

  void Store() {
    Edited.FFORUMID = Target.FID;
    // Just the column of the page's language is replaced; the other name keeps the value copied
    // from Topic.
    InPageLanguage(Edited.FNAMERU, Edited.FNAMEEN) = ReadText("tname");
    if (Edited.GetNameStrict(Language).empty()) {
      return RenderForm(
          PageTemplate, TTab::Forums, "tname",
          Text({"Вы не ввели название темы. Название обязательно.", "You did not enter topic name. It is necessary."}));
    }
    if (!Step(Executor.TopicProps(Edited))) return ReportPageError(*this);
    Redirect(Url());
  }

  std::string Url() const { return TopicUrl(Topic, UsualTopicOrder, 1, Language); }

  void WriteTitle() override {
    WriteSiteTitle(Text({"Настройки темы {}", "Topic properties {}"}, Topic.GetName(Language)));
  }

  void WriteCapBox() override {
    WriteHeading(
        Text({"&quot;{}&quot; - настройки темы", "&quot;{}&quot; - topic properties"}, Topic.GetName(Language)),
        {ForumListLink(), ForumLink(Forum, UsualTopicOrder, Forum.GetName(Language))});
  }

  void WriteForm() override {
    std::vector<TOption> options;
    for (const TForum& forum : Forums) {
      const std::string name(forum.GetName(Language));
      // The stored forum decides the wording and the edited one the selection. After a rejected
      // move from forum 1 to forum 2, forum 1 has its plain name, while forum 2 reads as a move
      // and is selected.
      options.push_back({IntToHexText(forum.FID), forum.FID == Topic.FFORUMID ? name : MoveToText(name),
                         forum.FID == Edited.FFORUMID});
    }
    TForm form = NewForm(TopicPropsUrl(Topic, Language));
    // Never the other language's name: saved unchanged, it would become this language's.
    form.TextRow({"Название темы*", "Topic name*"}, "tname", Edited.GetNameStrict(Language));
    form.SelectRow({"Форум*", "Forum*"}, "fid", options);
    form.Buttons({"Сохранить", "Save"}, Url());
    Write(form);
  }

  TForumsPack Forums{Recycle};
  TTopic Topic{Recycle};
  TTopic Edited{Recycle};
  TForum Target{Recycle};
};

}  // namespace

const TProducerClassObject TopicPropsPage = PageClass<TTopicPropsPR>;

}  // namespace velmarion
