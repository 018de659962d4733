/*
 * Builds the three tables that let pages handle contests, sections and volumes without knowing
 * their classes. The templates New, Call and Select turn typed executor methods into plain
 * functions over TCollection, and the tables fill their slots with these. A row made by a table's
 * New goes back into the operations of that same table. SelectProblems picks the query for a
 * collection's problems in a similar way, by context.
 */
#include "pages/common/collections/unCollectionTable.h"

#include "modules/core/entities/unGatherers.h"

namespace velmarion {
namespace {

template <class T>
TCollection& New(TRecycle& recycle) {
  return recycle.New<T>();
}

// Method is a template argument, so each instance is an ordinary function that fits TOperation.
// The cast is not checked at run time: a row made by another table's New would be treated as the
// wrong class, which is undefined behaviour.
template <class T, auto Method>
TStatus Call(TExecutor& executor, TCollection& collection) {
  return (executor.*Method)(static_cast<T&>(collection));
}

template <class T, auto Method, auto CollectTopics>
TStatus Select(TExecutor& executor, TCollectionsPack& collections) {
  // Method and CollectTopics work on a pack of the exact type, so the rows are read into one and
  // then added to the general pack. Both packs are given the same Recycle.
  TObjectsPack<T> rows(collections.Recycle);
  const TStatus status = (executor.*Method)(rows, /*withRowZero=*/false);
  for (T& row : rows) collections.Add(row);
  // The topics are fetched only after a successful select; otherwise the caller gets the select's
  // own status.
  return Succeeded(status) ? executor.TopicGetByID_NX(CollectTopics(rows)) : status;
}

}  // namespace

// New and the operations must name the same class within one table, because of the cast in Call.
// The extern declaration in the header gives this const object external linkage.
const TCollectionTable ContestTable = {
    .Kind = ContestKind,
    .FieldPrefix = "c",
    .Texts = {.None = {"Нет турниров", "No contests"},
              .Create = {"Создать турнир", "Create contest"},
              .Properties = {"Настройки турнира", "Contest properties"},
              .EnterName = {"Введите название турнира.", "Enter contest name."},
              .TopicPrefix = {"Турнир", "Contest"}},
    .New = New<TContest>,
    .Select = Select<TContest, &TExecutor::ContestSelect, CollectContestTopics>,
    .GetByID = Call<TContest, &TExecutor::ContestGetByID>,
    .Create = Call<TContest, &TExecutor::ContestCreate>,
    .Props = Call<TContest, &TExecutor::ContestProps>,
    .SetDiscussID = Call<TContest, &TExecutor::ContestSetDiscussID>,
    .Delete = Call<TContest, &TExecutor::ContestDelete>,
};

const TCollectionTable SectionTable = {
    .Kind = SectionKind,
    .FieldPrefix = "s",
    .Texts = {.None = {"Нет разделов", "No sections"},
              .Create = {"Создать раздел", "Create section"},
              .Properties = {"Настройки раздела", "Section properties"},
              .EnterName = {"Введите название раздела.", "Enter section name."},
              .TopicPrefix = {"Раздел", "Section"}},
    .New = New<TSection>,
    .Select = Select<TSection, &TExecutor::SectionSelect, CollectSectionTopics>,
    .GetByID = Call<TSection, &TExecutor::SectionGetByID>,
    .Create = Call<TSection, &TExecutor::SectionCreate>,
    .Props = Call<TSection, &TExecutor::SectionProps>,
    .SetDiscussID = Call<TSection, &TExecutor::SectionSetDiscussID>,
    .Delete = Call<TSection, &TExecutor::SectionDelete>,
};

const TCollectionTable VolumeTable = {
    .Kind = VolumeKind,
    .FieldPrefix = "v",
    .Texts = {.None = {"Нет сборников", "No volumes"},
              .Create = {"Создать сборник", "Create volume"},
              .Properties = {"Настройки сборника", "Volume properties"},
              .EnterName = {"Введите название сборника.", "Enter volume name."},
              .TopicPrefix = {"Сборник", "Volume"}},
    .New = New<TVolume>,
    .Select = Select<TVolume, &TExecutor::VolumeSelect, CollectVolumeTopics>,
    .GetByID = Call<TVolume, &TExecutor::VolumeGetByID>,
    .Create = Call<TVolume, &TExecutor::VolumeCreate>,
    .Props = Call<TVolume, &TExecutor::VolumeProps>,
    .SetDiscussID = Call<TVolume, &TExecutor::VolumeSetDiscussID>,
    .Delete = Call<TVolume, &TExecutor::VolumeDelete>,
};

TStatus SelectProblems(TExecutor& executor, TListContext context, int id, TRows rows, TProblemsPack& problems) {
  using enum TListContext;
  // The context decides what the id means: 5 is section 5 under SectionByPrefix and volume 5 under
  // VolumeByPrefix.
  switch (context) {
    case ContestByPrefix: return executor.ProblemSelectByCIDSortPCA_R(executor.NewContest(id), rows, problems);
    case SectionByPrefix: return executor.ProblemSelectBySIDSortPSA_R(executor.NewSection(id), rows, problems);
    case SectionByDifficulty: return executor.ProblemSelectBySIDSortDSA_R(executor.NewSection(id), rows, problems);
    case VolumeByPrefix: return executor.ProblemSelectByVIDSortPVA_R(executor.NewVolume(id), rows, problems);
    case VolumeByDifficulty: return executor.ProblemSelectByVIDSortDVA_R(executor.NewVolume(id), rows, problems);
    // Leaves the pack as it was and reports success, so a caller with an empty pack shows an empty
    // list and no error.
    default: return TStatus::Ok;
  }
}

}  // namespace velmarion
