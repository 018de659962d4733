/*
 * Serves the page about the system, in answer to GET alone. Serve starts the rendering, and the
 * Write overrides supply the title, the heading, the feedback box and the body. Both bodies are
 * kept scrambled in constants.
 */
#include "modules/web/panels/unSitePanels.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/help/unScrambledText.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

constexpr TText Heading = {"О системе Velmarion", "About Velmarion"};

constexpr TScrambledText RussianBody{
#include "pages/community/help/about/about.ru.html.inc"
};
constexpr TScrambledText EnglishBody{
#include "pages/community/help/about/about.en.html.inc"
};

// Presents the system.
class TAboutPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsAboutPath;

 private:
  void Serve() override {
    if (IsGet()) Render(PageTemplate, TTab::About);
  }

  void WriteTitle() override { Write(Tag("title", Text(Heading))); }
  void WriteCapBox() override { WriteHeading(Text(Heading)); }
  void WriteSideBox() override { WriteFeedbackBox(*this); }
  void WriteMainBox() override {
    // Plain builds a new readable string at each view. Every language but Russian gets the English
    // body.
    WriteLine(Language == TLanguage::Russian ? RussianBody.Plain() : EnglishBody.Plain());
  }
};

}  // namespace

const TProducerClassObject AboutPage = PageClass<TAboutPR>;

}  // namespace velmarion
