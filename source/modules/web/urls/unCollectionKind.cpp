/*
 * Fills the tables that let pages treat contests, sections and volumes alike, and picks between
 * them. CollectionKindOf goes from a list context to a table; the table's Of then goes from a
 * problem to its collection of that kind, with the id that the table's link builders write.
 */
#include "modules/web/urls/unCollectionKind.h"

namespace velmarion {
namespace {

// Writes into the caller's object and hands the same one back, so the id stays set after the call.
TCollection& WithId(TCollection& collection, int id) {
  collection.FID = id;
  return collection;
}

}  // namespace

// The initialisers must keep the order of the fields in TCollectionKind. A field left out would
// still compile, and GetProblemName would then be null.
const TCollectionKind ContestKind = {
    .Group = TContextGroup::Contests,
    .Tab = TTab::Contests,
    .ListTitle = {"Турниры", "Contests"},
    .DefaultContext = TListContext::ContestByPrefix,
    .PlainView = TSubView::Contest,
    .Url = ContestUrl,
    .ListUrl = ContestListUrl,
    .CreateUrl = ContestCreateUrl,
    .PropsUrl = ContestPropsUrl,
    .DeleteUrl = ContestDeleteUrl,
    .DiscussUrl = ContestDiscussUrl,
    .GetProblemName = &TProblem::GetNameInContest,
};

const TCollectionKind SectionKind = {
    .Group = TContextGroup::Sections,
    .Tab = TTab::Sections,
    .ListTitle = {"Разделы", "Sections"},
    .DefaultContext = TListContext::SectionByPrefix,
    .PlainView = TSubView::Section,
    .Url = SectionUrl,
    .ListUrl = SectionListUrl,
    .CreateUrl = SectionCreateUrl,
    .PropsUrl = SectionPropsUrl,
    .DeleteUrl = SectionDeleteUrl,
    .DiscussUrl = SectionDiscussUrl,
    .GetProblemName = &TProblem::GetNameInSection,
};

const TCollectionKind VolumeKind = {
    .Group = TContextGroup::Volumes,
    .Tab = TTab::Volumes,
    .ListTitle = {"Сборники", "Volumes"},
    .DefaultContext = TListContext::VolumeByPrefix,
    .PlainView = TSubView::Volume,
    .Url = VolumeUrl,
    .ListUrl = VolumeListUrl,
    .CreateUrl = VolumeCreateUrl,
    .PropsUrl = VolumePropsUrl,
    .DeleteUrl = VolumeDeleteUrl,
    .DiscussUrl = VolumeDiscussUrl,
    .GetProblemName = &TProblem::GetNameInVolume,
};

// The problem is const but the collection it points to is not: each call overwrites that object's
// id. The pointer of the chosen kind must be set, as it is dereferenced here.
TCollection& TCollectionKind::Of(const TProblem& problem) const {
  switch (Group) {
    case TContextGroup::Contests: return WithId(*problem.Contest, problem.FCONTESTID);
    case TContextGroup::Volumes: return WithId(*problem.Volume, problem.FVOLUMEID);
    // Falls back to the section as CollectionKindOf does, so the two must change together.
    default: return WithId(*problem.Section, problem.FSECTIONID);
  }
}

const TCollectionKind& CollectionKindOf(TListContext context) {
  switch (GetContextGroup(context)) {
    case TContextGroup::Contests: return ContestKind;
    case TContextGroup::Volumes: return VolumeKind;
    default: return SectionKind;
  }
}

}  // namespace velmarion
