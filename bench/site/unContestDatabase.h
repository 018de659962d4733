// A database in the third hour of a contest in which every participant has tried every problem. It belongs to the
// thread that made it.
#pragma once

#include <string>
#include <vector>

#include "support/unTestDatabase.h"

namespace velmarion {

// A request, as from the browser of one who has signed in.
struct TVisit {
  std::string Url;
  std::string Cookies;
};

struct TParticipant {
  TVisit ContestPage() const;
  TVisit Grid() const;
  // These are of the one problem that the participant is working on.
  TVisit ProblemPage() const;
  TVisit SubmissionForm() const;
  TVisit OwnTable() const;

  int UserId;
  int ContestId;
  int ProblemId;
  int WatchId;
};

class TContestDatabase : public TTestDatabase {
 public:
  // An archive brings the database up to 1,000 users, 500 problems and 100,000 submissions.
  enum TPast { NoArchive, WithArchive };

  TContestDatabase(int participantCount, TPast past);

  std::vector<TParticipant> Participants;
};

}  // namespace velmarion
