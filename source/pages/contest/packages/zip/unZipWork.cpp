/*
 * Adds, lists and extracts zip entries by letting minizip work on memory in place of files. Each
 * archive call makes a TZipStream over the bytes and passes its address with a set of callbacks,
 * which get that address back and keep the position in it. The stream lives on the stack of the
 * call, so the archive handle must be closed before the stream goes; the reading functions declare
 * the handle after the stream for that reason. The calls share only the bound library, and fail at
 * once when it is not loaded.
 */
#include "pages/contest/packages/zip/unZipWork.h"

#include <array>
#include <limits>
#include <memory>
#include <new>

#include "pages/contest/packages/zip/zlibwapi.h"

namespace velmarion {
namespace {

constexpr size_t MaxEntryName = 255;
// Must fit both the unsigned size that the library takes and the int count that it returns.
constexpr unsigned ChunkSize = 65536;
constexpr uLong StoredMethod = 0;
// Leaves the choice to the library, which follows the platform: case matters on Unix and not on
// Windows.
constexpr int DefaultCaseSensitivity = 0;

// What the library takes for a file.
struct TZipStream {
  std::string_view Bytes;
  std::string* Target = nullptr;  // the owner of Bytes, when they may be written
  // Never beyond the end of Bytes: seeking refuses that, and reading and writing move only over
  // bytes that exist. The copy and replace calls below would otherwise throw std::out_of_range.
  size_t Position = 0;
};

TZipStream& StreamOf(voidpf opaque) { return *static_cast<TZipStream*>(opaque); }

// The library takes a null handle for a failed open, so the stream itself serves as the handle.
// The name is unused, and null is passed for it.
voidpf ZipStreamOpen(voidpf opaque, const char* /*name*/, int /*mode*/) { return opaque; }

uLong ZipStreamRead(voidpf opaque, voidpf /*handle*/, void* buffer, uLong size) {
  TZipStream& stream = StreamOf(opaque);
  // Copies what is left when less than size remains, and nothing at the end, so a short count
  // tells the library that the data ran out.
  const size_t count = stream.Bytes.copy(static_cast<char*>(buffer), size, stream.Position);
  stream.Position += count;
  return count;
}

uLong ZipStreamWrite(voidpf opaque, voidpf /*handle*/, const void* buffer, uLong size) {
  TZipStream& stream = StreamOf(opaque);
  try {
    // Overwrites what lies under the position and grows the archive past its end: with 10 bytes,
    // position 8 and size 5, the last 2 bytes give way to 5, and the length is 13. The view is
    // renewed each time, since growing may move the bytes.
    stream.Bytes = stream.Target->replace(stream.Position, size, static_cast<const char*>(buffer), size);
  } catch (const std::bad_alloc&) {
    return 0;  // no exception may pass through the library
  }
  stream.Position += size;
  return size;
}

long ZipStreamTell(voidpf opaque, voidpf /*handle*/) { return static_cast<long>(StreamOf(opaque).Position); }

// The offsets come from the archive, and a damaged one points anywhere.
long ZipStreamSeek(voidpf opaque, voidpf /*handle*/, uLong offset, int origin) {
  TZipStream& stream = StreamOf(opaque);
  // ZLIB_FILEFUNC_SEEK_SET needs no addition. In an archive of 100 bytes, offset 0 from the end
  // gives 100, which is allowed and lets the library measure the length; offset 1 gives 101, is
  // refused, and leaves the position alone.
  size_t position = offset;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) position += stream.Position;
  if (origin == ZLIB_FILEFUNC_SEEK_END) position += stream.Bytes.size();
  if (position > stream.Bytes.size()) return -1;
  stream.Position = position;
  return 0;
}

// Nothing to release, as the stream belongs to the call that made it.
int ZipStreamClose(voidpf /*opaque*/, voidpf /*handle*/) { return 0; }

int ZipStreamError(voidpf /*opaque*/, voidpf /*handle*/) { return 0; }

zlib_filefunc_def FillZipStreamFuncs(TZipStream& stream) {
  return {ZipStreamOpen, ZipStreamRead,  ZipStreamWrite, ZipStreamTell,
          ZipStreamSeek, ZipStreamClose, ZipStreamError, &stream};
}

using TUnzipHandle = std::unique_ptr<void, decltype(TZlibwapiLibrary::unzClose)>;

TUnzipHandle OpenForReading(const TZlibwapiLibrary& library, TZipStream& stream) {
  zlib_filefunc_def functions = FillZipStreamFuncs(stream);
  // The library copies the function table, so that may be local, but the stream is kept by
  // address. When opening fails the pointer is null, and its deleter is not run.
  return {library.unzOpen2(nullptr, &functions), library.unzClose};
}

bool WriteEntry(const TZlibwapiLibrary& library, zipFile zip, const std::string& name, std::string_view data) {
  const zip_fileinfo info{};
  // The library takes the length as unsigned, so larger data is refused before an entry is begun,
  // not cut.
  return data.size() <= std::numeric_limits<unsigned>::max() &&
         library.zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_BEST_COMPRESSION) == ZIP_OK &&
         library.zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK &&
         library.zipCloseFileInZip(zip) == ZIP_OK;
}

// The library never gives more than `size`. It gives less for a cut entry, and then does not test the checksum.
std::optional<std::string> ReadCurrentEntry(const TZlibwapiLibrary& library, unzFile zip, size_t size) {
  if (library.unzOpenCurrentFile(zip) != UNZ_OK) return std::nullopt;
  std::string content;
  std::string chunk(ChunkSize, '\0');
  int count = 0;
  while ((count = library.unzReadCurrentFile(zip, chunk.data(), ChunkSize)) > 0) content.append(chunk, 0, count);
  // The entry is closed first, however the reading went. Closing reports a wrong checksum, a
  // negative count reports a failed read, and the size comparison finds the cut entry.
  if (library.unzCloseCurrentFile(zip) != UNZ_OK || count < 0 || content.size() != size) return std::nullopt;
  return content;
}

}  // namespace

bool ZipAddEntry(std::string& archive, const std::string& entryName, std::string_view data,
                 const std::string& comment) {
  if (!ZlibLibrary) return false;
  const TZlibwapiLibrary& library = *ZlibLibrary;
  TZipStream stream{archive, &archive};
  zlib_filefunc_def functions = FillZipStreamFuncs(stream);
  // Adding reads the directory of entries already there, which an empty string does not have.
  const int mode = archive.empty() ? APPEND_STATUS_CREATE : APPEND_STATUS_ADDINZIP;
  zipFile zip = library.zipOpen2(nullptr, mode, nullptr, &functions);
  if (zip == nullptr) return false;

  const bool written = WriteEntry(library, zip, entryName, data);
  // Done even after a failed write, since it frees the handle. It also writes the directory of
  // entries and the comment, without which the archive could not be opened.
  const bool closed = library.zipClose(zip, comment.c_str()) == ZIP_OK;
  // Closing writes the tail last, so the position is the new length. If the old archive had 500
  // bytes and the new one ends at 350, the leftover 150 are cut off.
  archive.resize(stream.Position);  // a long comment may have reached further than the new end
  return written && closed;
}

std::optional<std::vector<std::string>> ZipListEntries(std::string_view archive) {
  if (!ZlibLibrary) return std::nullopt;
  const TZlibwapiLibrary& library = *ZlibLibrary;
  TZipStream stream{archive};
  const TUnzipHandle zip = OpenForReading(library, stream);
  unz_global_info info{};
  if (!zip || library.unzGetGlobalInfo(zip.get(), &info) != UNZ_OK || info.number_entry == 0) return std::nullopt;

  std::vector<std::string> names;
  // Opening already stands at the first entry, so the first round does not move. If the archive
  // claims more entries than it has, the move fails and the whole list is given up.
  while (names.size() < info.number_entry) {
    unz_file_info entry{};  // not needed here, but the library writes it without asking
    // A name that fills the buffer gets no closing zero from the library; the extra byte, zeroed
    // here and not offered to it, ends the text.
    std::array<char, MaxEntryName + 1> name{};
    const bool found =
        (names.empty() || library.unzGoToNextFile(zip.get()) == UNZ_OK) &&
        library.unzGetCurrentFileInfo(zip.get(), &entry, name.data(), MaxEntryName, nullptr, 0, nullptr, 0) == UNZ_OK;
    if (!found) return std::nullopt;
    names.emplace_back(name.data());
  }
  return names;
}

std::optional<std::string> ZipExtractEntry(std::string_view archive, const std::string& entryName, size_t maxSize) {
  if (!ZlibLibrary) return std::nullopt;
  const TZlibwapiLibrary& library = *ZlibLibrary;
  TZipStream stream{archive};
  const TUnzipHandle zip = OpenForReading(library, stream);
  unz_file_info info{};
  const bool found = zip && library.unzLocateFile(zip.get(), entryName.c_str(), DefaultCaseSensitivity) == UNZ_OK &&
                     library.unzGetCurrentFileInfo(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
  // The library would hand over a bzip2 entry still packed.
  const bool knownMethod = info.compression_method == StoredMethod || info.compression_method == Z_DEFLATED;
  // The declared size is compared before anything is unpacked, so an entry that is too large costs
  // no memory. When the entry was not found, info is still zero and the first condition decides.
  if (!found || !knownMethod || info.uncompressed_size > maxSize) return std::nullopt;
  return ReadCurrentEntry(library, zip.get(), info.uncompressed_size);
}

std::string_view ZipBaseName(std::string_view name) {
  const size_t separator = name.find_last_of("/:");
  // "a/b:c.txt" gives "c.txt", and a name that ends with a separator gives an empty one.
  return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

}  // namespace velmarion
