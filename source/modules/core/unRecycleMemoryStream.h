#pragma once

#include <string>
#include <string_view>

#include "modules/core/entities/unEntity.h"

namespace velmarion {

// Bytes being put together for a blob, or taken from one: a judging report or a scoreboard snapshot.
class TRecycleMemoryStream : public TRecycleObject {
 public:
  using TRecycleObject::TRecycleObject;

  // Appends at most `limit` bytes and returns whether that was all. A file that does not exist adds nothing;
  // one that cannot be read throws std::runtime_error.
  bool AppendFile(const std::string& fileName, size_t limit);
  void AppendLine(std::string_view text);

  // Appends the snapshot of the watches' scoreboard cells.
  void WritePack(const TProblemWatchesPack& watches);
  // Replaces the pack's items with the snapshot's cells; leaves it alone when Data is no snapshot.
  void ReadPack(TProblemWatchesPack& watches) const;

  std::string Data;
};

}  // namespace velmarion
