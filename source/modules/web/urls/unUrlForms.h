// The shapes that links take. A builder is a value, so that twin pages can keep theirs in a table.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unData.h"
#include "modules/core/unLanguage.h"
#include "modules/core/unListContext.h"

namespace velmarion {

// The fragment that a contest, problem or user page shows, and that an action returns to; "smt" in links.
enum class TSubView : int {
  Contest = 1,
  ContestAccepted = 2,
  ContestAll = 3,
  Section = 4,
  Volume = 5,
  Problem = 6,
  Own = 7,
  ProblemAccepted = 8,
  ProblemAll = 9,
  ProblemParticipants = 10,
  User = 11,
  UserAccepted = 12,
  UserAll = 13,
};

std::string_view LanguagePrefix(TLanguage language);

// Puts a URL together from left to right; numbers are written in hexadecimal.
class TUrl {
 public:
  TUrl(TLanguage language, std::string_view path) : Text(LanguagePrefix(language)) { Text += path; }

  TUrl& With(std::string_view name, std::string_view value);
  TUrl& With(std::string_view name, int value);
  TUrl& Query(std::string_view name, std::string_view value);
  TUrl& Query(std::string_view name, int value);
  TUrl& Query(std::string_view name, TListContext context) { return Query(name, static_cast<int>(context)); }
  TUrl& Query(std::string_view name, TSubView view) { return Query(name, static_cast<int>(view)); }
  TUrl& QueryIf(bool wanted, std::string_view name, auto value) { return wanted ? Query(name, value) : *this; }

  operator std::string() { return std::move(Text); }

 private:
  std::string Text;
  bool HasQuery = false;
};

// Where the pager puts each page's number.
constexpr std::string_view AnyPage = "%s";

// The parameter of an action's link that carries the anchor of the user that the link was written for.
constexpr std::string_view AnchorParam = "an";

// Appends the user's anchor to a link that changes data when it is followed; a guest has none to append.
std::string WithAnchor(std::string url, const TUser& actor);

// The link of an action: what `Form` writes, with the anchor of the signed-in user who is offered it. The anchor is a
// secret that only the site's own pages hand out, so an address that somebody else writes and a user follows does
// nothing.
template <class TForm>
struct TActionUrl {
  TForm Form;

  std::string operator()(const TUser& actor, const auto&... arguments) const {
    return WithAnchor(Form(arguments...), actor);
  }
};

struct TPlainUrl {
  std::string_view Path;

  std::string operator()(TLanguage language) const { return TUrl(language, Path); }
};

// Carries its language as a parameter instead of a prefix.
struct TSignUrl {
  std::string_view Path;

  std::string operator()(TLanguage language) const {
    return TUrl(TLanguage::None, Path).With("lang", static_cast<int>(language));
  }
};

template <class TEntity>
struct TIdUrl {
  std::string_view Path;
  std::string_view IdName;

  std::string operator()(const TEntity& entity, TLanguage language) const {
    return TUrl(language, Path).With(IdName, entity.FID);
  }
};

template <class TEntity>
struct TContextUrl {
  std::string_view Path;
  std::string_view IdName;

  std::string operator()(const TEntity& entity, TListContext context, TLanguage language) const {
    return TUrl(language, Path).With(IdName, entity.FID).Query("ps", context);
  }
};

// Asks a text view for a fragment of the page instead of plain text.
constexpr std::string_view InPlace = "yes";

template <class TEntity>
struct TTextViewUrl {
  std::string_view Path;
  std::string_view IdName;

  std::string operator()(const TEntity& entity, std::string_view inPlace, TLanguage language) const {
    return TUrl(language, Path).With(IdName, entity.FID).QueryIf(!inPlace.empty(), "inplace", inPlace);
  }
};

struct TCollectionUrl {
  std::string_view Path;
  std::string_view IdName;

  // `page` is a number or AnyPage.
  std::string operator()(const TCollection& collection, TListContext context, auto page, TSubView view,
                         TLanguage language) const {
    return TUrl(language, Path).With(IdName, collection.FID).With("sh", page).Query("ps", context).Query("smt", view);
  }
};

template <class TEntity>
struct TDiscussionUrl {
  std::string_view Path;
  std::string_view IdName;

  // `page` is a number or AnyPage.
  std::string operator()(const TEntity& entity, TListContext order, auto page, TLanguage language) const {
    const bool unusual = order != TListContext::TopicsByLastPost;
    return TUrl(language, Path).With(IdName, entity.FID).With("sh", page).QueryIf(unusual, "ts", order);
  }
};

struct TScoreboardUrl {
  std::string_view Path;

  std::string operator()(const TContest& contest, bool printable, TLanguage language) const {
    return TUrl(language, Path).With("cid", contest.FID).Query("p", printable ? 1 : 0);
  }
};

struct TAttemptActionUrl {
  std::string_view Path;

  std::string operator()(const TAttempt& attempt, TListContext context, TListContext userOrder, TSubView view,
                         TLanguage language) const {
    return TUrl(language, Path).With("aid", attempt.FID).Query("ps", context).Query("us", userOrder).Query("smt", view);
  }
};

struct TUserAttemptsUrl {
  std::string_view Path;

  std::string operator()(const TUser& user, TListContext order, TLanguage language) const {
    return TUrl(language, Path).With("aid", user.FID).Query("us", order);
  }
};

}  // namespace velmarion
