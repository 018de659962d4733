// A statement as its author sees it: its text, the values of its "?" marks, and the variables that receive its columns.
// Texts and variables are referred to, not copied, so they must outlive the statement.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/unDateTime.h"

namespace velmarion {

// The content of a blob column.
struct TBlob {
  std::string_view Bytes;
};

// Never NULL. A text ends at its first zero byte; a time loses its fraction of a second.
using TParameter = std::variant<int, std::string_view, TDateTime, TBlob>;

// Any enumeration is stored as its number.
template <class T>
concept TIntegerField = std::is_same_v<T, int> ||(std::is_enum_v<T> && sizeof(T) == sizeof(int));

class TParameters : public std::vector<TParameter> {
 public:
  void Append(TIntegerField auto value) { emplace_back(static_cast<int>(value)); }
  void Append(const TParameter& value) { push_back(value); }
  void Append(const TParameters& values) { insert(end(), values.begin(), values.end()); }
};

// A group of parameters may stand among the single values.
TParameters Parameters(const auto&... values) {
  TParameters parameters;
  parameters.reserve(sizeof...(values));
  (parameters.Append(values), ...);
  return parameters;
}

struct TIntegerColumn {
  void* Field;
};

// A string receives a text or the content of a blob. NULL reads as zero or as empty.
using TColumn = std::variant<TIntegerColumn, std::string*, TDateTime*>;
using TColumns = std::vector<TColumn>;

template <class T>
TColumn ColumnOf(T& field) {
  if constexpr (TIntegerField<T>) {
    return TIntegerColumn{&field};
  } else {
    return &field;
  }
}

// In the order of the select list.
TColumns Columns(auto&... fields) { return {ColumnOf(fields)...}; }

struct TSql {
  std::string Text;
  TParameters Values;
};

TSql Sql(std::string text, const auto&... values) { return {std::move(text), Parameters(values...)}; }

TSql ProcedureCall(std::string_view name, TParameters values);
// "execute procedure NAME(?, ...)", with one mark for each value.
TSql Procedure(std::string_view name, const auto&... values) { return ProcedureCall(name, Parameters(values...)); }

}  // namespace velmarion
