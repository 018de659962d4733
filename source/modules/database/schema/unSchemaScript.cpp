#include "modules/database/schema/unSchemaScript.h"

#include <algorithm>

#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

// A procedure may call only those before it.
constexpr std::string_view Scripts[] = {
#include "modules/database/schema/current/users.sql.inc"
    ,
#include "modules/database/schema/current/collections.sql.inc"
    ,
#include "modules/database/schema/current/problems.sql.inc"
    ,
#include "modules/database/schema/current/watches.sql.inc"
    ,
#include "modules/database/schema/current/attempts.sql.inc"
    ,
#include "modules/database/schema/current/checkers.sql.inc"
    ,
#include "modules/database/schema/current/forum.sql.inc"
    ,
#include "modules/database/schema/current/server.sql.inc"
    ,
#include "modules/database/schema/current/version.sql.inc"
    ,
};

bool IsProcedure(const TSql& statement) {
  return statement.Text.find("create or alter procedure") != std::string::npos;
}

}  // namespace

std::vector<TSql> SplitScript(std::string_view script) {
  std::vector<TSql> statements;
  for (const std::string_view text : Split(script, '^')) {
    if (!Trim(text).empty()) statements.push_back({Trim(text)});
  }
  return statements;
}

std::vector<TSql> CurrentSchema() {
  std::vector<TSql> statements;
  for (const std::string_view script : Scripts) {
    for (TSql& statement : SplitScript(script)) statements.push_back(std::move(statement));
  }
  std::stable_partition(statements.begin(), statements.end(), [](const TSql& each) { return !IsProcedure(each); });
  return statements;
}

}  // namespace velmarion
