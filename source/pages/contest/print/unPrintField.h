#pragma once

#include "pages/contest/sources/unSourceForm.h"

namespace velmarion {

// What the print page's form sends and the print action reads.
constexpr TSourceField PrintField = {.TextName = "psolversrctext",
                                     .FileName = "psolversrcfile",
                                     .TextLabel = {"Текст для печати", "Text to print"},
                                     .FileLabel = {"Файл для печати", "File to print"}};

}  // namespace velmarion
