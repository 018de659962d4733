#pragma once

#include <string>

#include "modules/core/entities/unEntity.h"
#include "modules/core/unLanguage.h"
#include "platform/unDateTime.h"

namespace velmarion {

// The forms set only Participant and Administrator; a Deputy has an administrator's rights.
enum class TUserKind : int { Participant = 0, Deputy = 5, Administrator = 6 };

struct TUserRow {
  TUserKind FKIND = TUserKind::Participant;
  int FMODE = 0;
  int FTIMESHIFT = 0;
  int FMODERATED = 0;  // the name has been changed once; only an administrator may change it again
  int FBANNED = 0;
  std::string FBANREASON;
  int FATTEMPTSCOUNT = 0;
  int FACCEPTSCOUNT = 0;
  int FREJECTSCOUNT = 0;
  int FPERCENTAGE = 0;
  int FPARTSCOUNT = 0;
  int FWINSCOUNT = 0;
  int FGOLDSCOUNT = 0;
  int FSILVERSCOUNT = 0;
  int FBRONZESCOUNT = 0;
  TDateTime FREGISTERED;
  std::string FNAMEHSH;  // equal for names that look alike
  std::string FNAMEUNQ;  // the name in upper case, for sorting
  std::string FNAME;
  std::string FLOGIN;
  std::string FPASSCRYPT;
  std::string FIPADDRESS;
  std::string FROOM;
  std::string FEMAILUNQ;
  std::string FEMAILOWN;  // for administrators
  std::string FEMAILCODE;
  std::string FEMAILPUB;  // for everybody
  std::string FUINUNQ;
  std::string FUINOWN;
  std::string FUINCODE;
  std::string FUINPUB;
  std::string FHOMEPAGE;
  std::string FCITYRU;
  std::string FCITYEN;
  std::string FSTUDYPLACERU;
  std::string FSTUDYPLACEEN;
  std::string FBIRTHDATE;  // as typed
  std::string FSESSION;
  std::string FANCHOR;
};

// An account, of a participant or an administrator.
class TUser : public TAdditionedObject, public TUserRow {
 public:
  using TAdditionedObject::TAdditionedObject;

  bool IsAdmin() const { return Loaded && (FKIND == TUserKind::Deputy || FKIND == TUserKind::Administrator); }
  std::string_view GetCity(TLanguage language) const { return ChooseText(FCITYRU, FCITYEN, language); }
  std::string_view GetStudyPlace(TLanguage language) const {
    return ChooseText(FSTUDYPLACERU, FSTUDYPLACEEN, language);
  }
  void CopyTo(TUser& dest) const;

  // The user's line in the scoreboard being built.
  int ScoreAccepts = 0;
  int ScoreRejects = 0;
  TTimeSpan ScorePenalty{};
  bool ScoreActive = false;
};

// More solved problems first, then the smaller penalty, then the lower id.
std::weak_ordering CompareUsersByScore(const TUser& left, const TUser& right);

}  // namespace velmarion
