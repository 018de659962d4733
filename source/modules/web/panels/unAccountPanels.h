// Side boxes about the visitor and about accounts. Like all side boxes, they show only what the page has loaded.
#pragma once

#include <vector>

#include "modules/web/markup/unForm.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {

void WriteLanguageBox(TProducer& page);
void WriteFirstRunBox(TProducer& page);
// The visitor's account, or the sign-in form with `users` to choose from.
void WriteAccountBox(TProducer& page, const TUsersPack& users);
// Only for a guest.
void WriteSignUpBox(TProducer& page);
// Only while the signed-in user may still change the name.
void WriteChangeNameBox(TProducer& page);

void WriteUserListAdminBox(TProducer& page);
void WriteUserAdminBox(TProducer& page, const TUser& user);
void WriteUserOwnBox(TProducer& page, const TUser& user);

// The choices of a sign-in form: participants, then administrators.
std::vector<TOption> UserOptions(const TUsersPack& users, int selectedId);

}  // namespace velmarion
