/*
 * Translates between the program's values and the descriptor structures of the Firebird client.
 * TInputArea::Place fills one variable for each parameter; these point into Values or at the
 * caller's texts, so both must outlive the statement's execution. For results the order is fixed:
 * the statement is described into the area, AllocateRow gives each column its buffer, a fetch
 * fills the buffers, and Store converts the row into the caller's variables.
 */
#include "modules/database/client/unDescriptorArea.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "modules/database/client/unBlob.h"

namespace velmarion {
namespace {

constexpr int TmBaseYear = 1900;
constexpr short NullableFlag = 1;  // the lowest bit of a type code

// std::tm counts months from 0 and years from 1900: March 2024 becomes tm_mon 2 and tm_year 124.
// ISCTimestampToDateTime undoes this.
ISC_TIMESTAMP DateTimeToISCTimestamp(TDateTime dateTime) {
  const TCalendarTime time = dateTime.ToCalendar();
  const std::tm fields{.tm_sec = time.Second,
                       .tm_min = time.Minute,
                       .tm_hour = time.Hour,
                       .tm_mday = time.Day,
                       .tm_mon = time.Month - 1,
                       .tm_year = time.Year - TmBaseYear};
  ISC_TIMESTAMP timestamp{};
  Firebird->isc_encode_timestamp(&fields, &timestamp);
  return timestamp;
}

TDateTime ISCTimestampToDateTime(ISC_TIMESTAMP timestamp) {
  std::tm time{};
  Firebird->isc_decode_timestamp(&timestamp, &time);
  return TDateTime::FromCalendar(
      {time.tm_year + TmBaseYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec});
}

// The structure serves both directions and so wants a non-const pointer. No null indicator is set,
// as the types passed here have the null bit clear.
XSQLVAR InputVariable(short type, const void* data, size_t length) {
  return {
      .sqltype = type, .sqllen = static_cast<short>(length), .sqldata = static_cast<char*>(const_cast<void*>(data))};
}

// The length has 16 bits: one that wrapped round would store the beginning of a text that must be refused.
// The library also refuses the null pointer that an empty view may hold.
XSQLVAR TextVariable(std::string_view text) {
  // A zero byte ends the text. For 65540 bytes a plain cast would give 4; the cut gives 32767.
  text = text.substr(0, std::min<size_t>(text.find('\0'), SHRT_MAX));
  return InputVariable(SQL_TEXT, text.empty() ? "" : text.data(), text.size());
}

int TypeOf(const XSQLVAR& column) { return column.sqltype & ~NullableFlag; }

bool IsNull(const XSQLVAR& column) { return (column.sqltype & NullableFlag) != 0 && *column.sqlind != 0; }

// Enough for the length that stands before a varying text, too.
size_t WordsOf(const XSQLVAR& column) { return (column.sqllen + sizeof(short)) / sizeof(int64_t) + 1; }

template <class T>
T ValueOf(const XSQLVAR& column) {
  T value;
  std::memcpy(&value, column.sqldata, sizeof value);
  return value;
}

[[noreturn]] void ThrowWrongType(const XSQLVAR& column) {
  throw std::logic_error(
      fmt::format("Column {} does not suit its variable", std::string_view(column.aliasname, column.aliasname_length)));
}

int IntegerOf(const XSQLVAR& column) {
  if (TypeOf(column) == SQL_LONG) return ValueOf<ISC_LONG>(column);
  if (TypeOf(column) == SQL_SHORT) return ValueOf<ISC_SHORT>(column);
  if (TypeOf(column) == SQL_INT64) return static_cast<int>(ValueOf<ISC_INT64>(column));
  ThrowWrongType(column);
}

TDateTime DateTimeOf(const XSQLVAR& column) {
  if (TypeOf(column) == SQL_TIMESTAMP) return ISCTimestampToDateTime(ValueOf<ISC_TIMESTAMP>(column));
  ThrowWrongType(column);
}

std::string_view TextOf(const XSQLVAR& column) {
  // A varying text starts with its 16-bit length, while a fixed one fills the whole column,
  // trailing blanks included.
  if (TypeOf(column) == SQL_VARYING) return {column.sqldata + sizeof(ISC_USHORT), ValueOf<ISC_USHORT>(column)};
  if (TypeOf(column) == SQL_TEXT) return {column.sqldata, static_cast<size_t>(column.sqllen)};
  ThrowWrongType(column);
}

TStatus StoreColumn(const XSQLVAR& column, const TColumn& target, TTransaction& transaction) {
  // Null becomes 0, a default time or an empty text, so the caller can't tell it from such a
  // value.
  const bool isNull = IsNull(column);
  if (const auto* integer = std::get_if<TIntegerColumn>(&target)) {
    const int value = isNull ? 0 : IntegerOf(column);
    std::memcpy(integer->Field, &value, sizeof value);
  } else if (const auto* time = std::get_if<TDateTime*>(&target)) {
    **time = isNull ? TDateTime() : DateTimeOf(column);
  } else if (TypeOf(column) == SQL_BLOB && !isNull) {
    return ReadBlob(transaction, ValueOf<ISC_QUAD>(column), *std::get<std::string*>(target));
  } else {
    *std::get<std::string*>(target) = isNull ? std::string_view() : TextOf(column);
  }
  return TStatus::Ok;
}

}  // namespace

TDescriptorArea::TDescriptorArea() {
  Get()->version = SQLDA_VERSION1;
  Get()->sqln = Capacity;
}

void TDescriptorArea::SetCount(size_t count) {
  if (count > Capacity) throw std::logic_error(fmt::format("A statement has {} variables", count));
  Get()->sqln = Get()->sqld = static_cast<short>(count);
}

TStatus TInputArea::Place(const TParameters& values, TTransaction& transaction) {
  SetCount(values.size());
  TStatus status = TStatus::Ok;
  for (size_t index = 0; index < values.size() && Succeeded(status); ++index) {
    // The variable keeps the address of this slot, so the slot must be in the member array and not
    // a local copy.
    TValue& value = Values[index];
    if (const auto* integer = std::get_if<int>(&values[index])) {
      value.Integer = *integer;
      Variable(index) = InputVariable(SQL_LONG, &value, sizeof value.Integer);
    } else if (const auto* time = std::get_if<TDateTime>(&values[index])) {
      value.Time = DateTimeToISCTimestamp(*time);
      Variable(index) = InputVariable(SQL_TIMESTAMP, &value, sizeof value.Time);
    } else if (const auto* blob = std::get_if<TBlob>(&values[index])) {
      // Runs before the variable is filled, as it writes the new blob's id into the slot; a
      // failure ends the loop.
      status = WriteBlob(transaction, blob->Bytes, value.BlobId);
      Variable(index) = InputVariable(SQL_BLOB, &value, sizeof value.BlobId);
    } else {
      Variable(index) = TextVariable(std::get<std::string_view>(values[index]));
    }
  }
  return status;
}

void TOutputArea::AllocateRow() {
  const size_t count = Get()->sqld;
  // Describing a statement reports its column count in sqld even if that exceeds sqln, so a count
  // above Capacity must be refused before the variables are touched.
  SetCount(count);
  size_t words = 0;
  // A varying column of 20 bytes takes (20 + 2) / 8 + 1 = 3 words, which is 24 bytes for the 22
  // needed.
  for (size_t index = 0; index < count; ++index) words += WordsOf(Variable(index));
  Row.resize(words);

  // Taken after the resize, which may move the buffer; a later resize could leave the columns
  // pointing at freed memory.
  int64_t* next = Row.data();
  for (size_t index = 0; index < count; ++index) {
    XSQLVAR& column = Variable(index);
    column.sqldata = reinterpret_cast<char*>(next);
    column.sqlind = &NullFlags[index];
    next += WordsOf(column);
  }
}

TStatus TOutputArea::Store(const TColumns& columns, TTransaction& transaction) {
  if (std::ssize(columns) != Get()->sqld) {
    throw std::logic_error(fmt::format("{} variables for {} columns", columns.size(), Get()->sqld));
  }
  TStatus status = TStatus::Ok;
  // Stops at the first failure; the targets before it have their new values by then.
  for (size_t index = 0; index < columns.size() && Succeeded(status); ++index) {
    status = StoreColumn(Variable(index), columns[index], transaction);
  }
  return status;
}

}  // namespace velmarion
