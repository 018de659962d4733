/*
 * Loads minizip at run time and keeps the bound functions in one global optional, whose having a
 * value is the sign that zip work is possible. Loading and unloading take no lock, so neither may
 * run while another thread uses the library.
 */
#include "pages/contest/packages/zip/zlibwapi.h"

#include <stdexcept>

#include "pages/contest/packages/zip/unZipWork.h"

namespace velmarion {

std::optional<TZlibwapiLibrary> ZlibLibrary;

void LoadZipLibrary(const std::string& libraryName) {
  try {
    // Destroys an instance that was there before building the new one, so a failed second load
    // does not bring back the first.
    ZlibLibrary.emplace(libraryName);
  } catch (const std::runtime_error&) {
    ZlibLibrary.reset();  // packages are optional, and their pages say what is missing
  }
}

void UnloadZipLibrary() { ZlibLibrary.reset(); }

bool IsZipLibraryLoaded() { return ZlibLibrary.has_value(); }

// Library is built before this body runs, so when a binding throws, it is destroyed with the
// unfinished object and no half-bound instance is left.
TZlibwapiLibrary::TZlibwapiLibrary(const std::string& libraryName) : Library(libraryName) {
  Library.Bind(zipOpen2, "zipOpen2");
  Library.Bind(zipOpenNewFileInZip, "zipOpenNewFileInZip");
  Library.Bind(zipWriteInFileInZip, "zipWriteInFileInZip");
  Library.Bind(zipCloseFileInZip, "zipCloseFileInZip");
  Library.Bind(zipClose, "zipClose");
  Library.Bind(unzOpen2, "unzOpen2");
  Library.Bind(unzGetGlobalInfo, "unzGetGlobalInfo");
  Library.Bind(unzGetCurrentFileInfo, "unzGetCurrentFileInfo");
  Library.Bind(unzGoToNextFile, "unzGoToNextFile");
  Library.Bind(unzLocateFile, "unzLocateFile");
  Library.Bind(unzOpenCurrentFile, "unzOpenCurrentFile");
  Library.Bind(unzReadCurrentFile, "unzReadCurrentFile");
  Library.Bind(unzCloseCurrentFile, "unzCloseCurrentFile");
  Library.Bind(unzClose, "unzClose");

  // Never called from here, but a library without them is not a whole minizip with its zlib.
  for (const char* name : {"zipOpen", "unzOpen", "unzGoToFirstFile", "inflateInit2_", "inflate", "inflateEnd"}) {
    // The address is thrown away, as only finding the name matters.
    void (*address)() = nullptr;
    Library.Bind(address, name);
  }
}

}  // namespace velmarion
