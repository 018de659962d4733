#pragma once

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <optional>
#include <string>

#include "platform/unLibrary.h"

namespace velmarion {

// minizip, bound by name at run time: whole, or not at all. Any thread may call it, each with its own archive handles.
class TZlibwapiLibrary {
 public:
  // Throws std::runtime_error.
  explicit TZlibwapiLibrary(const std::string& libraryName);

  decltype(::zipOpen2)* zipOpen2 = nullptr;
  decltype(::zipOpenNewFileInZip)* zipOpenNewFileInZip = nullptr;
  decltype(::zipWriteInFileInZip)* zipWriteInFileInZip = nullptr;
  decltype(::zipCloseFileInZip)* zipCloseFileInZip = nullptr;
  decltype(::zipClose)* zipClose = nullptr;

  decltype(::unzOpen2)* unzOpen2 = nullptr;
  decltype(::unzGetGlobalInfo)* unzGetGlobalInfo = nullptr;
  decltype(::unzGetCurrentFileInfo)* unzGetCurrentFileInfo = nullptr;
  decltype(::unzGoToNextFile)* unzGoToNextFile = nullptr;
  decltype(::unzLocateFile)* unzLocateFile = nullptr;
  decltype(::unzOpenCurrentFile)* unzOpenCurrentFile = nullptr;
  decltype(::unzReadCurrentFile)* unzReadCurrentFile = nullptr;
  decltype(::unzCloseCurrentFile)* unzCloseCurrentFile = nullptr;
  decltype(::unzClose)* unzClose = nullptr;

 private:
  TDynamicLibrary Library;
};

// Empty while the library is not loaded.
extern std::optional<TZlibwapiLibrary> ZlibLibrary;

}  // namespace velmarion
