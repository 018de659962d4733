/*
 * Turns the built-in SQL scripts into lists of single statements. Splitting cuts at "^" and drops
 * comments at the head of each piece; the current schema is all scripts in their order, with the
 * procedures moved behind the rest. Looking up one definition by name and expanding upgrade
 * scripts both rest on that list.
 */
#include "modules/database/schema/unSchemaScript.h"

#include <algorithm>
#include <stdexcept>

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

// Goes by this exact phrase, in lower case with single spaces; a procedure written otherwise would
// stay among the tables.
bool IsProcedure(const TSql& statement) {
  return statement.Text.find("create or alter procedure") != std::string::npos;
}

std::string_view SkipLeadingComments(std::string_view text) {
  // Blank text gives npos, which min turns into the full length, so nothing remains and
  // SplitScript drops the piece. Removing more than the length would be undefined.
  text.remove_prefix(std::min(text.find_first_not_of(" \n"), text.size()));
  // The cut leaves the line break in place for the next round to skip. From "-- a\n-- b\ncreate"
  // two rounds take a comment each and the third returns "create".
  return text.starts_with("--") ? SkipLeadingComments(text.substr(std::min(text.find('\n'), text.size()))) : text;
}

// Keywords are written in lower case and names in upper case, so the first name is the one being defined.
std::string_view DefinedName(std::string_view text) {
  // "create table DTEST (" loses "create table " and then ends at the next space, which gives
  // "DTEST". The text must contain such a name, as npos is not caught here.
  text.remove_prefix(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz "));
  return text.substr(0, text.find(' '));
}

}  // namespace

std::vector<TSql> SplitScript(std::string_view script) {
  std::vector<TSql> statements;
  for (const std::string_view text : Split(script, '^')) {
    const std::string_view statement = SkipLeadingComments(text);
    if (!statement.empty()) statements.push_back({std::string(statement)});
  }
  return statements;
}

std::vector<TSql> CurrentSchema() {
  std::vector<TSql> statements;
  for (const std::string_view script : Scripts) {
    for (TSql& statement : SplitScript(script)) statements.push_back(std::move(statement));
  }
  // Has to be stable: procedures may call only earlier ones, and a plain partition could reorder
  // them.
  std::stable_partition(statements.begin(), statements.end(), [](const TSql& each) { return !IsProcedure(each); });
  return statements;
}

std::vector<TSql> CurrentProcedures() {
  std::vector<TSql> procedures = CurrentSchema();
  std::erase_if(procedures, [](const TSql& each) { return !IsProcedure(each); });
  return procedures;
}

const TSql& CurrentDefinition(std::string_view name) {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. C++ runs this initialization once even when threads arrive together.
  static const std::vector<TSql> schema = CurrentSchema();
  const auto found = std::ranges::find(schema, name, [](const TSql& each) { return DefinedName(each.Text); });
  if (found == schema.end()) throw std::logic_error("The schema does not define " + std::string(name));
  return *found;
}

std::vector<TSql> ExpandScript(std::string_view script) {
  std::vector<TSql> statements = SplitScript(script);
  for (TSql& statement : statements) {
    // "current" is lower case too, so DefinedName finds the name after it. Its result points into
    // statement.Text, which is replaced only after the lookup is done.
    if (statement.Text.starts_with("current ")) statement = CurrentDefinition(DefinedName(statement.Text));
  }
  return statements;
}

}  // namespace velmarion
