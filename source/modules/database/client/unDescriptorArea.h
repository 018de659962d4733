// The two structures through which the client library takes a statement's parameters and returns its rows.
// More variables than there is room for, or a column that does not suit its variable, throw std::logic_error.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modules/database/client/unTransaction.h"
#include "modules/database/unSql.h"

namespace velmarion {

class TDescriptorArea {
 public:
  static constexpr size_t Capacity = 64;

  TDescriptorArea(const TDescriptorArea&) = delete;
  TDescriptorArea& operator=(const TDescriptorArea&) = delete;

  XSQLDA* Get() { return reinterpret_cast<XSQLDA*>(Storage); }

 protected:
  TDescriptorArea();
  ~TDescriptorArea() = default;

  void SetCount(size_t count);
  XSQLVAR& Variable(size_t index) { return static_cast<XSQLVAR*>(Get()->sqlvar)[index]; }

 private:
  alignas(XSQLDA) std::byte Storage[XSQLDA_LENGTH(Capacity)] = {};
};

class TInputArea : public TDescriptorArea {
 public:
  // Blobs are created in the transaction; texts are only pointed at.
  TStatus Place(const TParameters& values, TTransaction& transaction);

 private:
  union TValue {
    ISC_LONG Integer;
    ISC_TIMESTAMP Time;
    ISC_QUAD BlobId;
  };

  std::array<TValue, Capacity> Values{};
};

class TOutputArea : public TDescriptorArea {
 public:
  // Makes room for one row of the columns that preparing a statement has described.
  void AllocateRow();
  // Hands on the row received last; blobs are read in the transaction.
  TStatus Store(const TColumns& columns, TTransaction& transaction);

 private:
  std::vector<int64_t> Row;  // every column starts on a word of its own
  std::array<short, Capacity> NullFlags{};
};

}  // namespace velmarion
