#pragma once

#include <string>

#include "modules/web/urls/unUrls.h"

namespace velmarion {

enum class TTab { None, Home, Contests, Sections, Volumes, Forums, Users, Print, Help, About };

// How contests, sections and volumes differ wherever the site links to one.
struct TCollectionKind {
  TContextGroup Group;
  TTab Tab;
  TText ListTitle;
  TListContext DefaultContext;
  TSubView PlainView;
  TCollectionUrl Url;
  TPlainUrl ListUrl;
  TPlainUrl CreateUrl;
  TIdUrl<TCollection> PropsUrl;
  TActionUrl<TIdUrl<TCollection>> DeleteUrl;
  TActionUrl<TIdUrl<TCollection>> DiscussUrl;  // opening it may start the discussion
  std::string (TProblem::*GetProblemName)(TLanguage) const;

  std::string FirstPageUrl(const TCollection& collection, TListContext context, TLanguage language) const {
    return Url(collection, context, 1, PlainView, language);
  }
  std::string FirstPageUrl(const TCollection& collection, TLanguage language) const {
    return FirstPageUrl(collection, DefaultContext, language);
  }
  // With the prefix that the problem has in this kind of list.
  std::string ProblemName(const TProblem& problem, TLanguage language) const {
    return (problem.*GetProblemName)(language);
  }
  // The problem's link of this kind, with its id set.
  TCollection& Of(const TProblem& problem) const;
};

extern const TCollectionKind ContestKind;
extern const TCollectionKind SectionKind;
extern const TCollectionKind VolumeKind;

// Sections for every context that is neither a contest's nor a volume's.
const TCollectionKind& CollectionKindOf(TListContext context);

inline TTab ProblemTabByContext(TListContext context) { return CollectionKindOf(context).Tab; }

}  // namespace velmarion
