#include "modules/database/schema/unUpgrader.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>
#include <span>

#include "modules/core/text/unNames.h"
#include "modules/core/text/unText.h"
#include "modules/core/unLog.h"
#include "modules/database/client/unConnection.h"
#include "modules/database/client/unStatement.h"
#include "modules/database/schema/unSchemaScript.h"
#include "modules/database/unEngine.h"
#include "modules/database/unProtocol.h"

namespace velmarion {
namespace {

constexpr std::string_view CurrentVersion = "2.3";
constexpr std::string_view PreviousVersion = "2.2";

struct TUpgrade {
  std::string_view From;
  std::string_view To;
  std::string_view Label;  // in the log
  std::string_view Script;
};

constexpr TUpgrade EarlyUpgrades[] = {
    {
        "2",
        "2008.1",
        "DatabaseUpgradeFrom0To1",
#include "modules/database/schema/upgrades/2008.1.sql.inc"
    },
    {
        "2008.1",
        "2008.6",
        "DatabaseUpgradeFrom1To6",
#include "modules/database/schema/upgrades/2008.6.sql.inc"
    },
    {
        "2008.6",
        "2008.7",
        "DatabaseUpgradeFrom6To7",
#include "modules/database/schema/upgrades/2008.7.sql.inc"
    },
    {
        "2008.7",
        "2.0",
        "DatabaseUpgradeFrom7To20",
#include "modules/database/schema/upgrades/2.0.sql.inc"
    },
    {
        "2.0",
        "2.1",
        "DatabaseUpgradeFrom20To21",
#include "modules/database/schema/upgrades/2.1.sql.inc"
    },
    {
        "2.1",
        "2.2",
        "DatabaseUpgradeFrom21To22",
#include "modules/database/schema/upgrades/2.2.sql.inc"
    },
};

// The last upgrade, in its four stages.
constexpr std::string_view CountersScript =
#include "modules/database/schema/upgrades/2.3-counters.sql.inc"
    ;
constexpr std::string_view FinishScript =
#include "modules/database/schema/upgrades/2.3-finish.sql.inc"
    ;
constexpr std::string_view CleanupScript =
#include "modules/database/schema/upgrades/2.3-cleanup.sql.inc"
    ;
constexpr std::string_view TuningScript =
#include "modules/database/schema/upgrades/2.3-tuning.sql.inc"
    ;

constexpr size_t LogRuleWidth = 60;

// Whether the probe finds any row. `T` receives its one column.
template <class T = int>
bool HasRow(TEngine& engine, const TSql& probe) {
  T value{};
  bool found = false;
  const TStatus status = ReadList(engine, probe, [&] {
    found = true;
    return Columns(value);
  });
  return Succeeded(status) && found;
}

// Old stamps may tell more than the version, in rows of their own.
bool IsAt(TEngine& engine, std::string_view version) {
  const std::string_view field = version == "2" ? "DATAABASE_VERSION" : "DATABASE_VERSION";  // so spelt at the time
  return HasRow<std::string>(
      engine, Sql(fmt::format("select OUT_VALUE from GDATABASE_INFO where OUT_FIELD = '{}' and OUT_VALUE = '{}'", field,
                              version)));
}

// For a database stamped with the current version: whether the upgrade to it stopped half-way.
bool IsUnfinished(TEngine& engine) { return !HasRow(engine, Sql("select FID from DDIRECTIVE where FID = 13")); }

bool AreCountersCopied(TEngine& engine) { return HasRow(engine, Sql("select count(FREMARKER) from DCONTEST")); }

bool NeedsUpgrade(TEngine& engine) {
  if (IsAt(engine, CurrentVersion)) return IsUnfinished(engine);
  return IsAt(engine, PreviousVersion) ||
         std::ranges::any_of(EarlyUpgrades, [&](const TUpgrade& upgrade) { return IsAt(engine, upgrade.From); });
}

// An attachment keeps what it has read from being dropped, and may go on using procedures that have been replaced.
void Disconnect(TEngine& engine) {
  engine.LockConnection().Disconnect();
  engine.UnlockConnection();
}

// Locks a row of the catalogue that no upgrade touches, by a change that is never committed: a sequence's, as every
// procedure gets its current body. All machines see that lock and wait for it, and it ends with its holder, however
// that ends.
TStatus WaitForTurn(TTransaction& turn) {
  const TStatus status = turn.Start(TAccess::Write);
  return Succeeded(status) ? TStatement::Run(turn, Sql("comment on sequence GUSER_ID is 'upgrading'")) : status;
}

bool Stamp(TEngine& engine, std::string_view version) {
  Disconnect(engine);
  return Succeeded(Write(engine, Sql(ReplaceAll(CurrentDefinition("GDATABASE_INFO").Text, CurrentVersion, version))));
}

// A change of the schema takes effect only when it is committed, so each statement has a transaction of its own.
bool RunUntilFailure(TEngine& engine, const std::vector<TSql>& steps) {
  Disconnect(engine);
  return std::ranges::all_of(steps, [&](const TSql& step) { return Succeeded(Write(engine, step)); });
}

bool RunUntilFailure(TEngine& engine, std::string_view script) { return RunUntilFailure(engine, ExpandScript(script)); }

bool RunDespiteFailures(TEngine& engine, std::string_view script) {
  Disconnect(engine);
  return std::ranges::count_if(ExpandScript(script), [&](const TSql& step) { return Failed(Write(engine, step)); }) ==
         0;
}

void LogLine(std::string_view line) {
  WriteProduceLog(std::string(LogRuleWidth, '-'));
  WriteProduceLog("");
  WriteProduceLog(line);
}

// "ERROR" marks a step of the upgrade that failed; what a successful upgrade has to tell is written without it.
void LogFailure(std::string_view label, std::string_view part = {}) {
  LogLine(fmt::format("ERROR Upgrader.{}{}", label, part));
}

bool AddCounters(TEngine& engine) {
  if (!Stamp(engine, CurrentVersion) || !RunUntilFailure(engine, CountersScript)) return false;
  static_cast<void>(Write(engine, Sql("drop procedure ZUTIL_CLEARBASE")));  // not every database has it
  return true;
}

// No upgrade rewrote some procedures, which thus kept the bodies of the oldest versions and the faults mended since;
// and a database whose upgrade stopped near its end may lack the helpers that the current bodies call. So every
// procedure gets its current body, and those that the database lacks are made. In this order none calls one that is
// not there yet, and Firebird lets a procedure change whatever calls it, so one pass does it. A procedure that needs
// what the finish script makes first (GPRINT_GENID its sequence) waits for the script, which makes it too.
bool RenewProcedures(TEngine& engine) {
  const std::vector<TSql> finish = ExpandScript(FinishScript);
  Disconnect(engine);
  return std::ranges::all_of(CurrentProcedures(), [&](const TSql& each) {
    return Succeeded(Write(engine, each)) || std::ranges::count(finish, each.Text, &TSql::Text) > 0;
  });
}

struct TNamedUser {
  int Id = 0;
  std::string Name, NameHsh, NameUnq;
};

// Old keys let names that look alike coexist, as "Bob0" and "BobO". With the new ones they share a key, and a lookup
// by it then fails, finding more than one; an administrator renames all of them but one.
void LogSharedNameKeys(const std::deque<TNamedUser>& users) {
  std::map<std::string_view, std::vector<int>> sharing;
  for (const TNamedUser& user : users) sharing[user.NameHsh].push_back(user.Id);
  for (const auto& [key, ids] : sharing) {
    if (ids.size() < 2) continue;
    std::string list = std::to_string(ids.front());
    for (const int id : std::span(ids).subspan(1)) list += fmt::format(", {}", id);
    LogLine(fmt::format("Upgrader.RecountNameKeys: users {} share the name key \"{}\"; rename all but one", list, key));
  }
}

// The upgrade to 2.0 could only upper-case the names in SQL, which leaves Cyrillic letters as they are and knows
// nothing of letters that look alike. Sign-up and the user list compare the keys that the program makes.
bool RecountNameKeys(TEngine& engine) {
  constexpr size_t UpdatesTogether = 500;
  std::deque<TNamedUser> users;
  const TStatus status = ReadList(engine, Sql("select FID, FNAME, FNAMEHSH, FNAMEUNQ from DUSER order by FID"), [&] {
    TNamedUser& user = users.emplace_back();
    return Columns(user.Id, user.Name, user.NameHsh, user.NameUnq);
  });
  if (Failed(status)) return false;

  std::vector<TSql> updates;
  for (TNamedUser& user : users) {
    std::string hsh = MakeNameHsh(user.Name);
    std::string unq = MakeNameUnq(user.Name);
    if (hsh == user.NameHsh && unq == user.NameUnq) continue;
    user.NameHsh = std::move(hsh);
    user.NameUnq = std::move(unq);
    updates.push_back(Sql("update DUSER set FNAMEHSH = ?, FNAMEUNQ = ? where FID = ?", std::string_view(user.NameHsh),
                          std::string_view(user.NameUnq), user.Id));
  }
  for (size_t first = 0; first < updates.size(); first += UpdatesTogether) {
    const auto slice = std::span(updates).subspan(first, std::min(UpdatesTogether, updates.size() - first));
    if (Failed(WriteTogether(engine, {slice.begin(), slice.end()}))) return false;
  }
  LogSharedNameKeys(users);
  return true;
}

// The end of the upgrade to 2.3, and the repair of one that stopped before it. All up to the statement of the script
// that cannot run twice may run again, so a start that dies meanwhile leaves the next one all of it to do.
bool Finish(TEngine& engine) {
  return RenewProcedures(engine) && RecountNameKeys(engine) && RunUntilFailure(engine, FinishScript);
}

// What follows the first half of the last upgrade, or of its repair.
void Conclude(TEngine& engine, std::string_view label, bool firstHalfDone) {
  if (!firstHalfDone) LogFailure(label, ".Part1");
  if (!AreCountersCopied(engine) || !RunDespiteFailures(engine, CleanupScript)) LogFailure(label, ".Part2");
  if (firstHalfDone && !RunDespiteFailures(engine, TuningScript)) LogFailure(label, ".Part3");
  Disconnect(engine);
}

void RunUpgrades(TEngine& engine) {
  for (const TUpgrade& upgrade : EarlyUpgrades) {
    if (!IsAt(engine, upgrade.From)) continue;
    if (!Stamp(engine, upgrade.To) || !RunUntilFailure(engine, upgrade.Script)) LogFailure(upgrade.Label);
    Disconnect(engine);
  }
  if (IsAt(engine, PreviousVersion)) {
    Conclude(engine, "DatabaseUpgradeFrom22To23", AddCounters(engine) && Finish(engine));
  }
  if (IsAt(engine, CurrentVersion) && IsUnfinished(engine)) {
    Conclude(engine, "DatabaseUpgradeFrom22To23Unbreak", Finish(engine));
  }
}

}  // namespace

void UpgradeDatabase(TEngine& engine) {
  if (!NeedsUpgrade(engine)) return;
  Disconnect(engine);

  // Some statements move data and must not run twice. A machine that has waited here finds nothing left to do.
  TFirebirdConnection connection = engine.LockConnection().Twin();
  engine.UnlockConnection();
  TTransaction turn(connection.DatabaseHandle);
  if (Succeeded(connection.Connect()) && Succeeded(WaitForTurn(turn))) {
    RunUpgrades(engine);
  } else {
    LogFailure("WaitForTurn");
  }
}

}  // namespace velmarion
