// The body that the seven tables of submissions share. It is a member of its page, which decides who may read it,
// selects the rows into Attempts and then lets it load and write the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modules/web/producers/unPageProducer.h"
#include "pages/common/attempts/unDetailRows.h"

namespace velmarion {

// Where an administrator's three actions on one submission, or on many, lead.
struct TJudgingUrls {
  std::string Rejudge;
  std::string Suspend;
  std::string Delete;
};

class TAttemptTable {
 public:
  // `view` tells which of the tables this is, and where the actions return to.
  TAttemptTable(TPageProducer& page, TSubView view);

  bool IsAcceptedOnly() const { return AcceptedOnly; }

  // Drops the rows that the table does not show, and loads what the others refer to.
  [[nodiscard]] bool LoadLinks();
  // A first row of actions on all the submissions; `subject` ends their questions.
  void OfferBulkActions(std::string_view subject, const TJudgingUrls& urls);
  void Write() const;

  TAttemptsPack Attempts;
  std::string Title;
  // What the links pass on.
  TListContext ListContext = TListContext::SectionByPrefix;
  TListContext UserOrder = TListContext::UsersByAccepts;

 private:
  enum class TScope { Watch, Contest, Problem, User };
  // A value by which a click marks rows; the number is that of the row's attribute.
  struct TMark {
    int Number = 0;
    int Value = 0;
  };

  static TScope ScopeOf(TSubView view);
  bool ShowsAuthors() const { return Scope == TScope::Contest || Scope == TScope::Problem; }
  bool ShowsProblems() const { return Scope == TScope::Contest || Scope == TScope::User; }
  int Columns() const;

  void KeepAccepted();
  bool LoadTest(int id);
  bool LoadProblem(int id);

  void AddAttempt(TTable& table, const TAttempt& attempt, bool awaitsVerdict) const;
  std::vector<TCell> OwnCells(const TAttempt& attempt) const;
  std::vector<TCell> MarkingCells(const TAttempt& attempt) const;
  std::string MarkAttributes(const TAttempt& attempt) const;
  TMark ProblemMark(const TAttempt& attempt) const;
  std::string MarkLink(std::string_view html, TMark mark, std::string_view attributes = {}) const;
  std::string WatchLink(std::string_view html, TMark mark, const TAttempt& attempt) const;
  std::string Moment(const TAttempt& attempt) const;
  std::string TestName(const TAttempt& attempt) const;
  std::string Actions(const TAttempt& attempt) const;
  std::string ActionLinks(std::string_view noun, std::string_view subject, const TJudgingUrls& urls) const;

  TPageProducer& Page;
  const TSubView View;
  const TScope Scope;
  const bool AcceptedOnly;
  std::string BulkActions;
  std::unordered_map<int, std::optional<int>> TestNumbers;  // by id; none for a deleted test
  std::unordered_map<int, TProblem> Problems;
};

}  // namespace velmarion
