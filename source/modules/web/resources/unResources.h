// What every page is drawn from: the built-in templates, script and style sheet, and the installation's pictures.
// Loaded before the first request and cleared after the last; in between any thread may read them.
#pragma once

#include <string>
#include <string_view>

#include "modules/web/resources/unResourceList.h"
#include "modules/web/resources/unTemplate.h"

namespace velmarion {

extern TTemplate PageTemplate;      // tab bar, side column, main column and bottom bar
extern TTemplate FrameTemplate;     // a whole page of the main box alone
extern TTemplate FragmentTemplate;  // what the script loads into a part of a page
extern TTemplate BareTemplate;      // the main box and nothing else

extern TImageList ImageList;  // named by their paths in the images directory, such as "flags/ru.gif"
extern TScriptList ScriptList;
extern TStyleList StyleList;

struct TMimeTable {
  // The type of a picture by its extension; "application/octet-stream" for any other file.
  std::string_view GetFileMIMEType(std::string_view fileName) const;
};

inline constexpr TMimeTable MimeTable;

// `imagesDirectory` ends in "/". When it is missing there are no pictures.
void LoadResources(const std::string& imagesDirectory);
void ClearResources();

}  // namespace velmarion
