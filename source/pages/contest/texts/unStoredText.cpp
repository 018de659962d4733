/*
 * Loads stored texts and sends them either as plain text or as HTML to be put into an open page.
 * Each loader checks the user's rights, reads the id and fills a TStoredText; Serve runs the
 * loader, passes the text to one of two writers and sets the headers. The "inplace" parameter
 * decides both the form of the text and the content type, so the two have to be tested in the same
 * way.
 */
#include "pages/contest/texts/unStoredText.h"

#include "modules/core/text/unEscape.h"
#include "modules/web/producers/unPageProducer.h"

namespace velmarion {
namespace {

// The largest text, in bytes, that is shown in place: 2048 bytes are still written out, 2049 give
// a link instead.
constexpr size_t MaxListedSize = 2048;
constexpr std::string_view PlainContentType = "text/plain; charset=windows-1251";

template <class TEntity>
using TTextGetter = TStatus (TExecutor::*)(TEntity&, std::string&);

// The entity's FID must be set already, as both the address and the executor's call are made from
// the entity. The address is kept for the link that replaces a text too large to show.
template <class TEntity>
bool Read(TProducer& page, TEntity& entity, const TTextViewUrl<TEntity>& view, TTextGetter<TEntity> get,
          TStoredText& text) {
  text.PlainUrl = view(entity, {}, page.Language);
  return page.Step((page.Executor.*get)(entity, text.Content));
}

template <class TEntity>
bool ReadAsAdmin(TProducer& page, const TTextViewUrl<TEntity>& view, TTextGetter<TEntity> get, TStoredText& text) {
  TEntity entity(page.Recycle);
  return page.RequireAdmin() && page.ReadId(view.IdName, entity.FID) && Read(page, entity, view, get, text);
}

// Ownership can be checked only after the record is fetched, since FAUTHORID comes from it. The
// text itself is read later, by the caller, so nothing of it is loaded for a user who fails here.
template <class TEntity>
bool LoadOwned(TProducer& page, TEntity& entity, TStatus (TExecutor::*get)(TEntity&)) {
  return page.RequireSignIn() && page.ReadId("aid", entity.FID) && page.Step((page.Executor.*get)(entity)) &&
         page.RequireOwner(entity.FAUTHORID);
}

bool IsAskedInPlace(const TProducer& page) { return page.Param("inplace") == InPlace; }

// Outside a page the text goes out unencoded, which suits the plain content type. In place it
// becomes part of an HTML page and must be encoded.
void WriteText(TProducer& page, const TStoredText& text) {
  if (!IsAskedInPlace(page)) return page.Write(text.Content);
  if (text.Content.size() <= MaxListedSize) return page.Write(HtmlEncodeNobr(text.Content));
  page.WriteLine(Join(LineBreak, {HtmlEncodeNobr("Файл слишком велик."),
                                  Link(text.PlainUrl, HtmlEncodeNobr("Открыть в новом окне"), NewWindow) + "."}));
}

// Writes nothing for a text over the limit, so that no numbers stand beside the link shown in its
// stead.
void WriteLineNumbers(TProducer& page, const TStoredText& text) {
  if (IsAskedInPlace(page) && text.Content.size() <= MaxListedSize) page.Write(MakeLineNumbers(text.Content));
}

void Serve(TProducer& page, TTextLoader& load, void (&write)(TProducer&, const TStoredText&)) {
  if (!page.IsGet()) return;
  TStoredText text;
  if (!load(page, text)) return ReportPageError(page);
  write(page, text);
  page.Send(IsAskedInPlace(page) ? HtmlContentType : PlainContentType);
  // Reached only after a successful load, so an error answer does not get the year-long expiry.
  page.Response.Expires = page.CreatedAt.PlusYears(1);
}

}  // namespace

bool LoadAttemptSource(TProducer& page, TStoredText& text) {
  TAttempt attempt(page.Recycle);
  return LoadOwned(page, attempt, &TExecutor::AttemptGetByID) &&
         Read(page, attempt, AttemptSolverSrcUrl, &TExecutor::AttemptGetSolverSrcByID, text);
}

bool LoadAttemptReport(TProducer& page, TStoredText& text) {
  TAttempt attempt(page.Recycle);
  // An administrator may read the report at any time, an author only when it is open. The test
  // follows LoadOwned because it needs the loaded attempt.
  return LoadOwned(page, attempt, &TExecutor::AttemptGetByID) &&
         page.Require(page.IsAdmin || attempt.IsReportOpenToAuthor(), TStatus::err_must_be_owner) &&
         Read(page, attempt, AttemptReportTxtUrl, &TExecutor::AttemptGetReportTxtByID, text);
}

bool LoadPrintSource(TProducer& page, TStoredText& text) {
  TPrint job(page.Recycle);
  return LoadOwned(page, job, &TExecutor::PrintGetByID) &&
         Read(page, job, PrintSolverSrcUrl, &TExecutor::PrintGetSolverSrcByID, text);
}

bool LoadCheckerSource(TProducer& page, TStoredText& text) {
  return ReadAsAdmin(page, JudgeCheckerSrcUrl, &TExecutor::JudgeGetCheckerSrcByID, text);
}

bool LoadCheckerReport(TProducer& page, TStoredText& text) {
  return ReadAsAdmin(page, JudgeReportTxtUrl, &TExecutor::JudgeGetReportTxtByID, text);
}

bool LoadTestInput(TProducer& page, TStoredText& text) {
  return ReadAsAdmin(page, TestInputTxtUrl, &TExecutor::TestGetInputTxtByID, text);
}

bool LoadTestPattern(TProducer& page, TStoredText& text) {
  return ReadAsAdmin(page, TestPatternTxtUrl, &TExecutor::TestGetPatternTxtByID, text);
}

void ServeText(TProducer& page, TTextLoader& load) { Serve(page, load, WriteText); }

void ServeLineNumbers(TProducer& page, TTextLoader& load) { Serve(page, load, WriteLineNumbers); }

}  // namespace velmarion
