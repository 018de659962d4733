/*
 * Copies a blob between the database and a string, in pieces of at most SegmentSize bytes. Reading
 * asks for the total length first and fills a buffer of that size; writing cuts the bytes into
 * segments. Once a blob is open, both functions go on to close it even if a step in between has
 * failed.
 */
#include "modules/database/client/unBlob.h"

#include <algorithm>
#include <utility>

namespace velmarion {
namespace {

constexpr size_t SegmentSize = 16384;

// The answer is the item asked for, two bytes that give the size of its value, and the value.
TStatus GetBlobLength(isc_blob_handle& blob, size_t& length) {
  const char item = isc_info_blob_total_length;
  char answer[32] = {};
  const TStatus status = Firebird->isc_blob_info(&blob, sizeof item, &item, sizeof answer, answer);
  if (Succeeded(status)) length = Firebird->isc_vax_integer(answer + 3, Firebird->isc_vax_integer(answer + 1, 2));
  return status;
}

TStatus GetSegments(isc_blob_handle& blob, std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    unsigned short received = 0;
    const TStatus status =
        Firebird->isc_get_segment(&blob, &received, std::min(SegmentSize, bytes.size() - done), &bytes[done]);
    // isc_segment only means that the segment is longer than the room offered; the next call
    // brings more of it.
    const bool segmentGoesOn = status == static_cast<TStatus>(isc_segment);
    if (Failed(status) && !segmentGoesOn) return status;
    done += received;
  }
  return TStatus::Ok;
}

}  // namespace

TStatus ReadBlob(TTransaction& transaction, ISC_QUAD id, std::string& bytes) {
  isc_blob_handle blob = 0;
  TStatus status = Firebird->isc_open_blob2(&transaction.Database, &transaction.Handle, &blob, &id, 0, nullptr);
  if (Failed(status)) return status;

  size_t length = 0;
  status = GetBlobLength(blob, length);
  std::string content(length, '\0');
  // After a failed length query the length is still 0, so this makes no library calls.
  KeepFirstStatus(status, GetSegments(blob, content));
  KeepFirstStatus(status, Firebird->isc_close_blob(&blob));
  if (Succeeded(status)) bytes = std::move(content);
  return status;
}

TStatus WriteBlob(TTransaction& transaction, std::string_view bytes, ISC_QUAD& id) {
  isc_blob_handle blob = 0;
  TStatus status = Firebird->isc_create_blob2(&transaction.Database, &transaction.Handle, &blob, &id, 0, nullptr);
  if (Failed(status)) return status;

  // 40000 bytes go out as 16384, 16384 and 7232; empty input makes a blob without segments.
  for (size_t done = 0; done < bytes.size() && Succeeded(status); done += SegmentSize) {
    const std::string_view segment = bytes.substr(done, SegmentSize);
    status = Firebird->isc_put_segment(&blob, segment.size(), segment.data());
  }
  KeepFirstStatus(status, Firebird->isc_close_blob(&blob));
  return status;
}

}  // namespace velmarion
