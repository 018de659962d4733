#pragma once

#include <string>
#include <vector>

#include "modules/web/markup/unTable.h"
#include "modules/web/producers/unProducer.h"
#include "pages/contest/scoreboard/unStandings.h"

namespace velmarion {

// The table of the standings, for the screen or for paper. It refers to its arguments, which must outlive it.
class TScoreGrid {
 public:
  TScoreGrid(const TProducer& page, const TContest& contest, const TStandings& standings, bool printable);

  void AppendTo(std::string& html) const;

  std::string UserLink(const TUser& user) const;
  std::string ProblemLink(const TProblem& problem, std::string_view html) const;
  // What has just happened blinks.
  bool IsFresh(TDateTime time) const;

 private:
  void AddHeader(TTable& table) const;
  void AddRow(TTable& table, const TStandingsRow& row, std::string_view shade) const;
  void AddTotals(TTable& table, std::string_view shade) const;

  TCell Cell(std::string html, std::string_view shade) const;
  TCell ResultCell(const TProblem& problem, const TProblemWatch* cell, std::string_view shade) const;
  std::string ScreenResult(const TProblem& problem, const TProblemWatch& cell, std::string_view mark,
                           TDateTime time) const;

  const TProducer& Page;
  const TContest& Contest;
  const TProblemsPack& Problems;
  const TStandings& Standings;
  const bool Printable;
  const int ProblemWidth;  // percent
  const int UserWidth;
};

}  // namespace velmarion
