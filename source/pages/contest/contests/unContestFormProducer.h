#pragma once

#include "pages/common/collections/unCollectionFormProducer.h"

namespace velmarion {

// The times that a contest created `now` gets unless told otherwise.
void SetDefaultTimes(TContest& contest, TDateTime now);

// The form of a contest: that of any collection, then its times and what becomes of its scoreboard.
class TContestFormProducer : public TCollectionFormProducer {
 public:
  TContestFormProducer(const TPageCall& call, TPurpose purpose);

 private:
  std::optional<TComplaint> ReadFields() final;
  std::optional<TComplaint> ReadTimes(TContest& contest) const;
  bool Store() final;
  bool ClearSubmissions();

  void WriteTitle() final;
  void WriteSideBox() final;
  void AddRows(TForm& form) final;
  void AddTimeRow(TForm& form, TText label, std::string_view name, TDateTime stored, std::string quickLinks) const;
  std::string QuickLink(TText caption, std::string_view field, std::string_view expression) const;
};

}  // namespace velmarion
