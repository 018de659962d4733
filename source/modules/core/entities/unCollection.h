#pragma once

#include <cstdint>
#include <string>

#include "modules/core/entities/unEntity.h"
#include "modules/core/unLanguage.h"
#include "platform/unDateTime.h"

namespace velmarion {

// What contests, sections and volumes have in common. Row 0 of each kind holds the problems that belong to no other.
class TCollection : public TAdditionedObject {
 public:
  using TAdditionedObject::TAdditionedObject;

  std::string_view GetName(TLanguage language) const { return ChooseText(FNAMERU, FNAMEEN, language); }
  std::string_view GetText(TLanguage language) const { return ChooseText(FTEXTRU, FTEXTEN, language); }

  int FDISCUSSID = 0;
  int FPROBLEMSCOUNT = 0;
  std::string FNAMERU;
  std::string FNAMEEN;
  std::string FTEXTRU;
  std::string FTEXTEN;

  TLink<TProblemsPack> Problems{Recycle};
  TLink<TTopic> DiscussTopic{Recycle};
};

class TSection : public TCollection {
 public:
  using TCollection::TCollection;
};

class TVolume : public TCollection {
 public:
  using TCollection::TCollection;
};

enum class TContestPhase { NotStarted, Running, Frozen, Finished };

class TContest : public TCollection {
 public:
  using TCollection::TCollection;

  // A boundary belongs to the later phase.
  TContestPhase GetPhase(TDateTime time) const;
  // Whole minutes since the start, cut toward zero.
  int64_t GetElapsedMinutes(TDateTime time) const;

  TDateTime FSTARTED;
  TDateTime FFREEZED;
  TDateTime FFINISHED;
  int FWARMFINISH = 0;  // the scoreboard thaws at the finish
  int FREMARKER = 0;    // changes that the scoreboard snapshots do not hold yet
};

}  // namespace velmarion
