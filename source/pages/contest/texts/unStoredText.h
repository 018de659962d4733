// The views of stored texts: who may read each text, and the two ways to send it. For the page's own thread.
#pragma once

#include <string>

#include "modules/web/producers/unProducer.h"

namespace velmarion {

struct TStoredText {
  std::string Content;
  std::string PlainUrl;  // where it is shown whole
};

// Steps that check the reader's right to the text that the request names, and read it.
using TTextLoader = bool(TProducer& page, TStoredText& text);

// For their authors and for administrators; an author gets only the report of a compilation error.
[[nodiscard]] bool LoadAttemptSource(TProducer& page, TStoredText& text);
[[nodiscard]] bool LoadAttemptReport(TProducer& page, TStoredText& text);
[[nodiscard]] bool LoadPrintSource(TProducer& page, TStoredText& text);

// For administrators.
[[nodiscard]] bool LoadCheckerSource(TProducer& page, TStoredText& text);
[[nodiscard]] bool LoadCheckerReport(TProducer& page, TStoredText& text);
[[nodiscard]] bool LoadTestInput(TProducer& page, TStoredText& text);
[[nodiscard]] bool LoadTestPattern(TProducer& page, TStoredText& text);

// The bytes as they are stored or, asked for in place, a listing; a long text then gives way to a link.
void ServeText(TProducer& page, TTextLoader& load);
// The column that stands beside such a listing, and nothing where there is none.
void ServeLineNumbers(TProducer& page, TTextLoader& load);

}  // namespace velmarion
