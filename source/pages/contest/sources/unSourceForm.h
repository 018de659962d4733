// What the forms for a submission, a checker and a print job share, both to write them and to read what they send.
// For the thread of the page that is passed in.
#pragma once

#include <string_view>

#include "modules/web/markup/unForm.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {

constexpr int SourceFormColumns = 3;

// A source that is either typed or uploaded.
struct TSourceField {
  std::string_view TextName;
  std::string_view FileName;
  TText TextLabel;
  TText FileLabel;
  TText TypedName;  // stands for the file name of a typed source

  void AddTo(TForm& form, const TLocalMarkup& markup) const;
  // Also adds the form's other fields to the page's parameters.
  TFormPart Read(TProducer& page) const;
};

// The form's last two rows, with `help` beside them. The button sends nothing until a compiler is chosen.
void AddCompilerAndButton(TForm& form, const TLocalMarkup& markup, std::string_view name, std::string_view help,
                          TText caption);
// Null unless the field names an enabled compiler.
const TCompiler* ReadCompiler(const TProducer& page, std::string_view name);

// The source becomes that of the watch's user, for the watch's problem.
void FillNewSource(TJudgedSource& source, const TProblemWatch& watch, const TCompiler& compiler, TDateTime now);

}  // namespace velmarion
