// The hidden rows under an entry of a table of sources: its actions, its listing and its report.
// Values of one request's thread; the prefixes that name their elements must outlive them.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/entities/unAttempt.h"
#include "modules/core/text/unNumbers.h"
#include "modules/web/markup/unLocalMarkup.h"
#include "modules/web/markup/unTable.h"
#include "modules/web/urls/unUrlForms.h"

namespace velmarion {

constexpr TText CodeCaption = {"код", "code"};

// How often a table asks for itself again while one of its sources awaits a verdict.
constexpr TTimeSpan VerdictPollDelay = std::chrono::seconds(2);

// The element that a text view is loaded into, which is named after the view.
struct TTextPlace {
  std::string Id;
  std::string Url;
};

template <class TEntity>
TTextPlace PlaceOf(const TTextViewUrl<TEntity>& view, const TEntity& entity, TLanguage language) {
  return {fmt::format("ajax_{}_{}", view.Path.substr(1), IntToHexText(entity.FID)), view(entity, InPlace, language)};
}

// A row that loads a stored text each time it is opened, a source with its line numbers beside it.
struct TTextRow {
  std::string_view Prefix;
  int Id = 0;
  TTextPlace Text;
  TTextPlace LineNumbers;

  TToggle Toggle() const;
  void AddTo(TTable& table, int tableColumns) const;
};

// What the toggle "info" opens: a row of actions with two more toggles, for the source and for the report.
struct TDetailRows {
  std::string_view Prefix;
  TTextRow Source;
  TTextRow Report;
  std::string Label;
  std::string Actions;
  bool OffersSource = false;  // without it the rows cannot be opened at all
  bool OffersReport = false;

  // The last cell of the entry's own row, two columns wide.
  TCell InfoCell(const TLocalMarkup& markup) const;
  void AddTo(TTable& table, int tableColumns, const TLocalMarkup& markup) const;

 private:
  TToggle Toggle() const;
};

// The language's icon, which names the compiler, and the source's file name.
std::string SourceLabel(const TLocalMarkup& markup, const TJudgedSource& source, std::string_view storedFileName);

}  // namespace velmarion
