// What the executor's methods are made of: the reads and the creation of an entity, said once for all tables.
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "modules/database/unExecutor.h"
#include "modules/database/unProtocol.h"

namespace velmarion {

// The columns by which rows are looked up by name are this wide.
constexpr size_t NameWidth = 80;

// A condition or an order, with the values of its marks. Where it selects rows by another column and orders them by id,
// it says "order by FID + 0": plain FID would make the server walk the whole primary key instead of sorting a few rows.
using TClause = TSql;

constexpr const char* ByID = "where FID = ?";
inline int IdOf(const TAdditionedObject& entity) { return entity.FID; }

inline TStatus MarkLoaded(TAdditionedObject& entity, TStatus status) {
  if (Succeeded(status)) entity.Loaded = true;
  return status;
}

// One table's columns, blobs aside, and the fields that receive them.
template <class TEntity>
struct TEntityTable {
  using TPack = TObjectsPack<TEntity>;

  std::string_view Name;
  std::string_view ColumnNames;
  TColumns (*ColumnsOf)(TEntity&);  // in the same order

  TStatus Get(TEngine& engine, TEntity& entity, const TClause& where) const {
    return MarkLoaded(entity, ReadOne(engine, {SelectText(where.Text), where.Values}, ColumnsOf(entity)));
  }

  TStatus GetByID(TEngine& engine, TEntity& entity) const { return Get(engine, entity, Sql(ByID, entity.FID)); }

  // The server would refuse a name that is longer than the column, though it only means that no row has it.
  TStatus GetByName(TEngine& engine, TEntity& entity, std::string_view column, std::string_view name) const {
    if (name.size() > NameWidth) return TStatus::ISC_STREAM_EOF;
    return Get(engine, entity, Sql(fmt::format("where {} = ?", column), name));
  }

  TStatus GetBlob(TEngine& engine, TEntity& entity, std::string_view column, std::string& bytes) const {
    const TSql sql = Sql(fmt::format("select {} from {} {}", column, Name, ByID), entity.FID);
    return MarkLoaded(entity, ReadOne(engine, sql, Columns(bytes)));
  }

  TStatus Select(TEngine& engine, TPack& pack, const TClause& clause) const {
    return Append(engine, pack, {SelectText(clause.Text), clause.Values});
  }

  TStatus Select(TEngine& engine, TPack& pack, TRows rows, const TClause& clause) const {
    return Append(engine, pack, Sql(SelectText(clause.Text, "first ? skip ? "), rows.Count, rows.Skip, clause.Values));
  }

  // `keyOf(item)` gives the values of the marks in `where`.
  TStatus GetEach(TEngine& engine, const TPack& pack, std::string_view where, const auto& keyOf) const {
    return ReadBatch(
        engine, SelectText(where), pack.Count(), [&](int index) { return keyOf(pack.Items(index)); },
        [&](int index) { return LoadedColumnsOf(pack.Items(index)); });
  }

  // Reads only the first item of each key, which is an id or a pair of ids, and copies that item to the others.
  TStatus GetDistinct(TEngine& engine, const TPack& pack, std::string_view where, const auto& keyOf,
                      TStatus (*copy)(const TEntity*, TEntity&)) const {
    std::map<std::invoke_result_t<decltype(keyOf), TEntity&>, TEntity*> firstOfKey;
    TPack distinct(pack.Recycle);
    std::vector<std::pair<const TEntity*, TEntity*>> repeats;
    for (TEntity& item : pack) {
      const auto [first, isNew] = firstOfKey.try_emplace(keyOf(item), &item);
      if (isNew) {
        distinct.Add(item);
      } else if (first->second != &item) {
        repeats.emplace_back(first->second, &item);
      }
    }

    const TStatus status = GetEach(engine, distinct, where, [&](TEntity& item) { return KeyValues(keyOf(item)); });
    for (const auto& [source, dest] : repeats) static_cast<void>(copy(source, *dest));
    return status;
  }

 private:
  static TParameters KeyValues(int id) { return Parameters(id); }
  static TParameters KeyValues(std::pair<int, int> ids) { return Parameters(ids.first, ids.second); }

  TColumns LoadedColumnsOf(TEntity& entity) const {
    entity.Loaded = true;
    return ColumnsOf(entity);
  }

  std::string SelectText(std::string_view clause, std::string_view paging = {}) const {
    return fmt::format("select {}{} from {} {}", paging, ColumnNames, Name, clause);
  }

  TStatus Append(TEngine& engine, TPack& pack, const TSql& sql) const {
    return ReadList(engine, sql, [&] { return LoadedColumnsOf(pack.AddNew()); });
  }
};

template <class TEntity>
TStatus CopyIfLoaded(const TEntity* source, TEntity& dest, const auto& keyOf) {
  if (source == nullptr || !source->Loaded || keyOf(*source) != keyOf(dest)) return TStatus::ISC_STREAM_EOF;
  source->CopyTo(dest);
  return TStatus::Ok;
}

// Draws the entity's FID from its table's generator; `statements()` then gives what stores the row.
TStatus Create(TEngine& engine, TAdditionedObject& entity, std::string_view idProcedure, const auto& statements) {
  const TStatus status = ReadOne(engine, Sql(fmt::format("select FID from {}", idProcedure)), Columns(entity.FID));
  return Succeeded(status) ? MarkLoaded(entity, WriteTogether(engine, {statements()})) : status;
}

}  // namespace velmarion
