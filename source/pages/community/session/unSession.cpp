/*
 * Makes the tokens of a session, stores them with the user's row and hands them to the browser as
 * cookies; EnterSite sends what the user object holds, so the tokens must be in it first.
 */
#include "pages/community/session/unSession.h"

#include "modules/core/text/unNumbers.h"
#include "modules/core/unTokens.h"
#include "modules/web/unPersons.h"

namespace velmarion {

void RenewTokens(TUser& user) {
  user.FSESSION = MakeSessionToken();
  user.FANCHOR = MakeAnchor(user.FID);
}

bool RenewSession(TProducer& page, TUser& user) {
  user.FIPADDRESS = page.Request.RemoteIP;
  RenewTokens(user);
  if (!page.Step(page.Executor.UserSetSession(user))) return false;
  // Noted only once the row is stored, so a failed step leaves no note of tokens that the database
  // lacks.
  NoteSession(user.FID, user.FSESSION, user.FBANNED != 0);
  return true;
}

void SetUserIdCookie(TProducer& page, const TUser& user) { page.SetCookie(UserIdCookie, IntToHexText(user.FID)); }

void EnterSite(TProducer& page, const TUser& user) {
  SetUserIdCookie(page, user);
  page.SetCookie(SessionCookie, user.FSESSION);
  page.SetCookie(AnchorCookie, user.FANCHOR);
  page.Redirect(IndexUrl(page.Language));
}

}  // namespace velmarion
