// What the names and the first bytes of uploaded files tell about them. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unSyntax.h"

namespace velmarion {

// Some browsers send a file's whole Windows path: this is what follows its last backslash or ":".
std::string_view ExtractFileName(std::string_view path);

// By the picture's content; "application/octet-stream" and ".raw" for what is not recognised.
std::string_view GetImageMimeType(std::string_view bytes);
std::string_view GetImageExtension(std::string_view bytes);

// For the checkers of problem packages. An unknown extension is Pascal; a language without one gets ".raw".
TSyntaxNumber SyntaxFromFileName(std::string_view fileName);
std::string_view SyntaxToExtension(TSyntaxNumber syntax);

// 12 for test12.in; 0 when there is no number or it is too large.
int ExtractLastNumber(std::string_view text);
// test*.in for test12.in; empty when there is no number.
std::string MaskLastNumber(std::string_view text);
// Puts `value` in place of the first "*"; empty when there is none.
std::string FillNumberMask(std::string_view pattern, std::string_view value);

}  // namespace velmarion
