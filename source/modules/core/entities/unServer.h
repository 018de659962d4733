// Rows that belong to the server as a whole.
#pragma once

#include <string>

#include "modules/core/entities/unEntity.h"
#include "platform/unDateTime.h"

namespace velmarion {

// The ids of the directives.
enum TDirectiveNumber : int { SILENCE = 0, SIGNUPALLOW = 10, SIGNUPMESSAGE = 11, SIGNUPAUTOBAN = 12, PRINTALLOW = 13 };

// A server-wide setting.
class TDirective : public TAdditionedObject {
 public:
  using TAdditionedObject::TAdditionedObject;

  bool IsOn() const { return Loaded && FVALUE != "0"; }

  std::string FNAME;
  std::string FVALUE;
};

// The code of one sign-up picture.
class TNumber : public TAdditionedObject {
 public:
  using TAdditionedObject::TAdditionedObject;

  TDateTime FCREATED;
  int FTRIESCOUNT = 0;     // how often the picture was shown
  std::string FIPADDRESS;  // whom it was made for
  std::string FVALUE;
};

// A picture is answered within this time or not at all, and the keeper deletes the older ones: a person reads the
// digits with the rest of a form, while nothing should keep rows that a guest can make at will.
constexpr TTimeSpan NumberLifetime = std::chrono::minutes(30);

// A listing in the print queue.
class TPrint : public TAdditionedObject {
 public:
  using TAdditionedObject::TAdditionedObject;

  int FAUTHORID = 0;
  TDateTime FCREATED;
  int FSTATUS = 0;

  TLink<TUser> Author{Recycle};
};

}  // namespace velmarion
