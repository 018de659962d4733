/*
 * Answers GET with a bitmap of a number's digits. Serve loads the row, checks it and stores the
 * raised count of drawings; only then does it render, and WriteMainBox draws the digits into the
 * response.
 */
#include "modules/core/graphics/unGraphics.h"
#include "modules/database/unEngine.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/session/unNumberPicture.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

constexpr int PictureWidth = 154;
constexpr int PictureHeight = 50;

// The picture of a sign-up number, drawn anew each time, for the address that asked for the form.
class TNumberContentPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsNumberContentPath;

 private:
  bool IsAnonymous() const override { return true; }

  void Serve() override {
    if (!IsGet()) return;

    // The order matters: the address is compared before the count is raised, so requests from
    // other addresses use up no drawings. The old count is compared: with MostShowings at 3,
    // counts 0, 1 and 2 pass and are stored as 1, 2 and 3, and the fourth request is refused.
    const bool allowed = ReadId("nid", Number.FID) && Step(StreamEofToNotFound(Executor.NumberGetByID(Number))) &&
                         Require(Number.FIPADDRESS == Request.RemoteIP, OwnerToQuiet(TStatus::err_must_be_owner)) &&
                         Require(Number.FTRIESCOUNT++ < MostShowings, TStatus::err_use_limit) &&
                         Step(Executor.NumberSetTriesCount(Number));
    if (!allowed) return ReportPageError(*this);
    Render(BareTemplate, TTab::None, "image/bmp");
  }

  void WriteMainBox() override {
    Executor.Engine.Graphics.DrawNumber(Number.FVALUE, Response.Content, PictureWidth, PictureHeight);
  }

  // Filled by Serve and read by WriteMainBox.
  TNumber Number{Recycle};
};

}  // namespace

const TProducerClassObject NumberContentPage = PageClass<TNumberContentPR>;

}  // namespace velmarion
