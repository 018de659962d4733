/*
 * Builds the statement that calls a stored procedure: P with three values gives "execute procedure
 * P(?, ?, ?)".
 */
#include "modules/database/unSql.h"

#include <fmt/core.h>

#include <utility>

namespace velmarion {

TSql ProcedureCall(std::string_view name, TParameters values) {
  std::string marks = "?";
  for (size_t count = 1; count < values.size(); ++count) marks += ", ?";
  return {fmt::format("execute procedure {}({})", name, marks), std::move(values)};
}

}  // namespace velmarion
