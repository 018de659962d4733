#pragma once

namespace velmarion {

// The list that a page was reached from, and its order. Links carry it as "ps", "ts" or "us", so that the way back
// leads to the same list. The other codes of a group are accepted, and list nothing.
enum class TListContext : int {
  ContestByPrefix = 1,
  SectionByPrefix = 21,
  SectionByDifficulty = 23,
  VolumeByPrefix = 41,
  VolumeByDifficulty = 43,
  TopicsByCreation = 60,
  TopicsByLastPost = 61,
  UsersByAccepts = 80,
  UsersByRegistration = 81,
  UsersByName = 82,
};

enum class TContextGroup { Contests = 10, Sections = 30, Volumes = 50, Topics = 70, Users = 90, None = 199 };

constexpr TContextGroup GetContextGroup(TListContext context) {
  const int code = static_cast<int>(context);
  if (code >= 0 && code <= 3) return TContextGroup::Contests;
  if (code >= 20 && code <= 23) return TContextGroup::Sections;
  if (code >= 40 && code <= 43) return TContextGroup::Volumes;
  if (code >= 60 && code <= 61) return TContextGroup::Topics;
  if (code >= 80 && code <= 82) return TContextGroup::Users;
  return TContextGroup::None;
}

}  // namespace velmarion
