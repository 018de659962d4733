/*
 * Shows an upload form on GET, and on POST stores two files under a number and redirects, so that
 * a reload does not send them again. The field names and addresses come from Upload, and the
 * derived class's Store does the saving.
 */
#include "pages/contest/problems/unNumberedUploadProducer.h"

#include "modules/core/text/unText.h"
#include "modules/core/unFileNames.h"

namespace velmarion {

void TNumberedUploadProducer::Serve() {
  if (!IsGet() && !IsPost()) return;
  if (!RequireAdmin()) return ReportPageError(*this);

  const TFormPart first = ParseMultipartFile(Upload.FirstField);
  if (IsPost() && first.Value.empty()) return Refuse(TStatus::err_no_file_included);
  if (!LoadProblemWithDiscussion()) return ReportPageError(*this);
  // Holds for both methods, so a post to a ready problem stores nothing either.
  if (Problem.IsReady()) return RenderUncheckReady(Upload.Purpose);
  if (IsGet()) return Render(PageTemplate, Tab());

  // A number that is missing or unreadable is taken from the first file's name: "input12.txt"
  // gives 12.
  const int number = TextToIntDef(Trim(ParseMultipartFile(Upload.NumberField).Value),
                                  ExtractLastNumber(ExtractFileName(first.FileName)));
  if (!Step(Store(number, first, ParseMultipartFile(Upload.SecondField)))) return ReportPageError(*this);
  Redirect(Url(Upload.Page));
}

void TNumberedUploadProducer::WriteMainBox() {
  TProblemProducer::WriteMainBox();
  Write(Fragment(Upload.ListId, Url(Upload.List)));
}

}  // namespace velmarion
