/*
 * Reads and writes contests, sections and volumes. Three constant tables pair the columns of a
 * select with the fields that receive them, and the reads pass their entity or pack to one of
 * these. Creation goes through Create, which draws the id before the row is stored; other changes
 * go to Write as a procedure or as an update by id. Those changes take a const entity, so the
 * object in memory is left as the caller filled it.
 */
#include "modules/core/entities/unCollection.h"
#include "modules/database/operations/unEntityTable.h"

namespace velmarion {
namespace {

// The names and the fields are matched by position alone, so a column added to one list must be
// added at the same place in the other. FACTUALDATA and FFROZENDATA are not listed, so selecting
// contests does not fetch the snapshots.
constexpr TEntityTable<TContest> Contests{
    "DCONTEST",
    "FID, FDISCUSSID, FSTARTED, FFREEZED, FFINISHED, FPROBLEMSCOUNT, FWARMFINISH, FREMARKER, FNAMERU, FNAMEEN, "
    "FTEXTRU, FTEXTEN",
    [](TContest& row) {
      return Columns(row.FID, row.FDISCUSSID, row.FSTARTED, row.FFREEZED, row.FFINISHED, row.FPROBLEMSCOUNT,
                     row.FWARMFINISH, row.FREMARKER, row.FNAMERU, row.FNAMEEN, row.FTEXTRU, row.FTEXTEN);
    }};

// Sections and volumes share the same seven columns, so one template serves both and just the
// table's name differs.
template <class TEntity>
constexpr TEntityTable<TEntity> CollectionTable(std::string_view name) {
  return {name, "FID, FDISCUSSID, FPROBLEMSCOUNT, FNAMERU, FNAMEEN, FTEXTRU, FTEXTEN", [](TEntity& row) {
            return Columns(row.FID, row.FDISCUSSID, row.FPROBLEMSCOUNT, row.FNAMERU, row.FNAMEEN, row.FTEXTRU,
                           row.FTEXTEN);
          }};
}

constexpr auto Sections = CollectionTable<TSection>("DSECTION");
constexpr auto Volumes = CollectionTable<TVolume>("DVOLUME");

// The row with FID 0 is left out unless asked for: with ids 0, 1 and 2 in the table, false gives 1
// and 2.
TClause AllByID(bool withRowZero) { return Sql(withRowZero ? "order by FID" : "where FID <> 0 order by FID"); }

// These are the last four arguments of the create and props procedures of all three tables, so a
// change of order here reaches six calls.
TParameters Texts(const TCollection& collection) {
  return Parameters(collection.FNAMERU, collection.FNAMEEN, collection.FTEXTRU, collection.FTEXTEN);
}

TParameters Schedule(const TContest& contest) {
  return Parameters(contest.FSTARTED, contest.FFREEZED, contest.FFINISHED, contest.FWARMFINISH);
}

}  // namespace

TStatus TExecutor::ContestSelect(TContestsPack& contests, bool withRowZero) {
  return Contests.Select(Engine, contests, AllByID(withRowZero));
}

TStatus TExecutor::ContestGetByID(TContest& contest) { return Contests.GetByID(Engine, contest); }

// The name sought is the one already in contest. A name longer than NameWidth, say 81 bytes, gives
// ISC_STREAM_EOF without a query.
TStatus TExecutor::ContestGetByNMR(TContest& contest) {
  return Contests.GetByName(Engine, contest, "FNAMERU", contest.FNAMERU);
}

TStatus TExecutor::ContestGetByNME(TContest& contest) {
  return Contests.GetByName(Engine, contest, "FNAMEEN", contest.FNAMEEN);
}

// Only the blob is read. Success marks the contest as loaded, but its other fields keep what they
// held before.
TStatus TExecutor::ContestGetActualDataByID(TContest& contest, std::string& snapshot) {
  return Contests.GetBlob(Engine, contest, "FACTUALDATA", snapshot);
}

TStatus TExecutor::ContestGetFrozenDataByID(TContest& contest, std::string& snapshot) {
  return Contests.GetBlob(Engine, contest, "FFROZENDATA", snapshot);
}

// The lambda runs after Create has put the generated id into contest.FID; arguments built earlier
// would carry the old one. FDISCUSSID is not sent here, but ContestProps and ContestSetDiscussID
// do send it.
TStatus TExecutor::ContestCreate(TContest& contest) {
  return Create(Engine, contest, "GCONTEST_GENID",
                [&] { return Procedure("DCONTEST_CREATE", contest.FID, Schedule(contest), Texts(contest)); });
}

TStatus TExecutor::ContestProps(const TContest& contest) {
  return Write(Engine, Procedure("DCONTEST_PROPS", contest.FID, contest.FDISCUSSID, Schedule(contest), Texts(contest)));
}

TStatus TExecutor::ContestSetDiscussID(const TContest& contest) {
  return Write(Engine, Sql("update DCONTEST set FDISCUSSID = ? where FID = ?", contest.FDISCUSSID, contest.FID));
}

TStatus TExecutor::ContestSetActualData(const TContest& contest, std::string_view snapshot) {
  return Write(Engine, Sql("update DCONTEST set FACTUALDATA = ? where FID = ?", TBlob{snapshot}, contest.FID));
}

TStatus TExecutor::ContestSetFrozenData(const TContest& contest, std::string_view snapshot) {
  return Write(Engine, Sql("update DCONTEST set FFROZENDATA = ? where FID = ?", TBlob{snapshot}, contest.FID));
}

// Passes the delta as given. FREMARKER is neither sent nor updated, so the object keeps its old
// value until it is read again.
TStatus TExecutor::ContestRemark(const TContest& contest, int remarkerDelta) {
  return Write(Engine, Procedure("DCONTEST_REMARK", contest.FID, remarkerDelta));
}

TStatus TExecutor::ContestDelete(const TContest& contest) {
  return Write(Engine, Procedure("DCONTEST_DELETE", contest.FID));
}

TStatus TExecutor::SectionSelect(TSectionsPack& sections, bool withRowZero) {
  return Sections.Select(Engine, sections, AllByID(withRowZero));
}

TStatus TExecutor::SectionGetByID(TSection& section) { return Sections.GetByID(Engine, section); }

TStatus TExecutor::SectionGetByNMR(TSection& section) {
  return Sections.GetByName(Engine, section, "FNAMERU", section.FNAMERU);
}

TStatus TExecutor::SectionGetByNME(TSection& section) {
  return Sections.GetByName(Engine, section, "FNAMEEN", section.FNAMEEN);
}

TStatus TExecutor::SectionCreate(TSection& section) {
  return Create(Engine, section, "GSECTION_GENID",
                [&] { return Procedure("DSECTION_CREATE", section.FID, Texts(section)); });
}

TStatus TExecutor::SectionProps(const TSection& section) {
  return Write(Engine, Procedure("DSECTION_PROPS", section.FID, section.FDISCUSSID, Texts(section)));
}

// Touches this one column, where SectionProps would also send the names and texts held in the
// object.
TStatus TExecutor::SectionSetDiscussID(const TSection& section) {
  return Write(Engine, Sql("update DSECTION set FDISCUSSID = ? where FID = ?", section.FDISCUSSID, section.FID));
}

TStatus TExecutor::SectionDelete(const TSection& section) {
  return Write(Engine, Procedure("DSECTION_DELETE", section.FID));
}

TStatus TExecutor::VolumeSelect(TVolumesPack& volumes, bool withRowZero) {
  return Volumes.Select(Engine, volumes, AllByID(withRowZero));
}

TStatus TExecutor::VolumeGetByID(TVolume& volume) { return Volumes.GetByID(Engine, volume); }

TStatus TExecutor::VolumeGetByNMR(TVolume& volume) {
  return Volumes.GetByName(Engine, volume, "FNAMERU", volume.FNAMERU);
}

TStatus TExecutor::VolumeGetByNME(TVolume& volume) {
  return Volumes.GetByName(Engine, volume, "FNAMEEN", volume.FNAMEEN);
}

TStatus TExecutor::VolumeCreate(TVolume& volume) {
  return Create(Engine, volume, "GVOLUME_GENID",
                [&] { return Procedure("DVOLUME_CREATE", volume.FID, Texts(volume)); });
}

// Volumes, like sections, have no schedule: the discussion id is followed directly by the texts.
TStatus TExecutor::VolumeProps(const TVolume& volume) {
  return Write(Engine, Procedure("DVOLUME_PROPS", volume.FID, volume.FDISCUSSID, Texts(volume)));
}

TStatus TExecutor::VolumeSetDiscussID(const TVolume& volume) {
  return Write(Engine, Sql("update DVOLUME set FDISCUSSID = ? where FID = ?", volume.FDISCUSSID, volume.FID));
}

TStatus TExecutor::VolumeDelete(const TVolume& volume) {
  return Write(Engine, Procedure("DVOLUME_DELETE", volume.FID));
}

}  // namespace velmarion
