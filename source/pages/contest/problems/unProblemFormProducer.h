#pragma once

#include "pages/common/unProblemProducer.h"

namespace velmarion {

// What the form that creates a problem shares with the one that changes it: its texts, the lists that hold it and its
// difficulty.
class TProblemFormProducer : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;

 protected:
  [[nodiscard]] bool LoadChoices();
  // Changes only what the form carries, apart from the three lists.
  void ReadFields(TProblem& edited) const;
  // Renders the form with a message if something that must be there is not.
  [[nodiscard]] bool ComplainAbout(const TProblem& edited);
  void RenderEditor(std::string message = {});

  void AddTextRows(TForm& form, const TProblem& edited) const;
  // A problem that is stored already is offered a move to each list that it is not in.
  void AddPlaceRows(TForm& form, const TProblem& edited, TText sectionLabel) const;

 private:
  template <class TPack>
  std::vector<TOption> Choices(const TPack& collections, int TProblemRow::*column, const TProblem& edited) const;

  TContestsPack Contests{Recycle};
  TSectionsPack Sections{Recycle};
  TVolumesPack Volumes{Recycle};
};

}  // namespace velmarion
