/*
 * Gathers files, lines and scoreboard snapshots in Data, and turns a snapshot back into watches.
 * WritePack and ReadPack copy TCellRecord byte for byte, so its layout is the stored format, and a
 * change to it makes existing snapshots unreadable.
 */
#include "modules/core/unRecycleMemoryStream.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "modules/core/entities/unAttempt.h"
#include "platform/unCodePage.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

// A snapshot is this signature, padded with zero bytes, and then one record per cell up to its end.
constexpr std::string_view Signature = "ProblemWatchesPack";
constexpr size_t HeaderSize = 32;

// Packed, since the seven leading integers take 28 bytes: with the usual alignment Reserved2 would
// move to offset 32 and the record would grow from 52 to 56 bytes.
struct [[gnu::packed]] TCellRecord {
  int32_t Loaded;
  int32_t Id;
  int32_t ProblemId;
  int32_t AuthorId;
  // Both reserved fields are written as zero, because WritePack does not name them, and ReadPack
  // ignores them.
  int32_t Reserved1;
  int32_t Accepted;
  int32_t Rejects;
  int64_t Reserved2;
  double AcceptTime;
  double RejectTime;
};
static_assert(sizeof(TCellRecord) == 52 && std::endian::native == std::endian::little);

// A full header is required, and ReadPack relies on that: its unsigned subtraction would wrap with
// less than 32 bytes. The name ends at the first zero byte.
bool IsSnapshot(std::string_view bytes) {
  const std::string_view header = bytes.substr(0, HeaderSize);
  return header.size() == HeaderSize && SameText(header.substr(0, header.find('\0')), Signature);
}

}  // namespace

bool TRecycleMemoryStream::AppendFile(const std::string& fileName, size_t limit) {
  if (!FileExists(fileName)) return true;
  // The extra byte tells a file that just fits from a longer one: with a limit of 100, 101 bytes
  // read mean that 100 are appended and the result is false.
  const auto bytes = ReadFile(fileName, limit + 1);
  if (!bytes) throw std::runtime_error("Can't read " + fileName);
  Data.append(*bytes, 0, limit);
  return bytes->size() <= limit;
}

void TRecycleMemoryStream::AppendLine(std::string_view text) { Data.append(text).append("\r\n"); }

// This appends, while ReadPack expects the header at the very start of Data, so a snapshot that is
// to be read back must go into an empty stream.
void TRecycleMemoryStream::WritePack(const TProblemWatchesPack& watches) {
  Data.append(Signature).append(HeaderSize - Signature.size(), '\0');
  for (const TProblemWatch& watch : watches) {
    const TCellRecord record{.Loaded = watch.Loaded,
                             .Id = watch.FID,
                             .ProblemId = watch.FPROBLEMID,
                             .AuthorId = watch.FAUTHORID,
                             .Accepted = watch.ScoreAccepted,
                             .Rejects = watch.ScoreRejects,
                             .AcceptTime = watch.ScoreAcceptTime.ToDays(),
                             .RejectTime = watch.ScoreRejectTime.ToDays()};
    Data.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
}

void TRecycleMemoryStream::ReadPack(TProblemWatchesPack& watches) const {
  if (!IsSnapshot(Data)) return;
  watches.Clear();
  TCellRecord record{};
  // A tail shorter than a record is skipped: 140 bytes give the header, two cells and 4 bytes left
  // over.
  for (size_t offset = HeaderSize; Data.size() - offset >= sizeof record; offset += sizeof record) {
    std::memcpy(&record, Data.data() + offset, sizeof record);
    TProblemWatch& watch = watches.AddNew();
    watch.Loaded = record.Loaded != 0;
    watch.FID = record.Id;
    watch.FPROBLEMID = record.ProblemId;
    watch.FAUTHORID = record.AuthorId;
    watch.ScoreAccepted = record.Accepted;
    watch.ScoreRejects = record.Rejects;
    watch.ScoreAcceptTime = TDateTime::FromDays(record.AcceptTime);
    watch.ScoreRejectTime = TDateTime::FromDays(record.RejectTime);
  }
}

}  // namespace velmarion
