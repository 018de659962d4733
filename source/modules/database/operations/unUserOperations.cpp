/*
 * Stores user accounts: finds them by FID or by name hash, lists them in three orders, and
 * creates, edits and deletes them. One descriptor reads the row, while creation and editing share
 * two parameter groups, so both procedures receive those fields in the same order. Session values
 * stay out of editing and have their own update. Replacing a password hash is conditional on the
 * old one, so that it cannot undo a change made in between.
 */
#include "modules/core/entities/unUser.h"
#include "modules/database/operations/unEntityTable.h"

namespace velmarion {
namespace {

// The text and Columns must keep the same order. Neighbours such as FEMAILUNQ, FEMAILOWN and
// FEMAILCODE are easy to mix up, and a swap inside the text is not noticed when compiling.
constexpr TEntityTable<TUser> Users{
    "DUSER",
    "FID, FKIND, FMODE, FTIMESHIFT, FMODERATED, FBANNED, FBANREASON, FATTEMPTSCOUNT, FACCEPTSCOUNT, FREJECTSCOUNT, "
    "FPERCENTAGE, FPARTSCOUNT, FWINSCOUNT, FGOLDSCOUNT, FSILVERSCOUNT, FBRONZESCOUNT, FREGISTERED, FNAMEHSH, "
    "FNAMEUNQ, FNAME, FLOGIN, FPASSCRYPT, FIPADDRESS, FROOM, FEMAILUNQ, FEMAILOWN, FEMAILCODE, FEMAILPUB, FUINUNQ, "
    "FUINOWN, FUINCODE, FUINPUB, FHOMEPAGE, FCITYRU, FCITYEN, FSTUDYPLACERU, FSTUDYPLACEEN, FBIRTHDATE, FSESSION, "
    "FANCHOR",
    [](TUser& row) {
      return Columns(row.FID, row.FKIND, row.FMODE, row.FTIMESHIFT, row.FMODERATED, row.FBANNED, row.FBANREASON,
                     row.FATTEMPTSCOUNT, row.FACCEPTSCOUNT, row.FREJECTSCOUNT, row.FPERCENTAGE, row.FPARTSCOUNT,
                     row.FWINSCOUNT, row.FGOLDSCOUNT, row.FSILVERSCOUNT, row.FBRONZESCOUNT, row.FREGISTERED,
                     row.FNAMEHSH, row.FNAMEUNQ, row.FNAME, row.FLOGIN, row.FPASSCRYPT, row.FIPADDRESS, row.FROOM,
                     row.FEMAILUNQ, row.FEMAILOWN, row.FEMAILCODE, row.FEMAILPUB, row.FUINUNQ, row.FUINOWN,
                     row.FUINCODE, row.FUINPUB, row.FHOMEPAGE, row.FCITYRU, row.FCITYEN, row.FSTUDYPLACERU,
                     row.FSTUDYPLACEEN, row.FBIRTHDATE, row.FSESSION, row.FANCHOR);
    }};

// Follows FID in both DUSER_CREATE and DUSER_PROPS. The counts are in neither this group nor
// Profile, so editing a user from an older copy does not send old counts.
TParameters Standing(const TUser& user) {
  return Parameters(user.FKIND, user.FMODE, user.FTIMESHIFT, user.FMODERATED, user.FBANNED, user.FBANREASON);
}

// Leaves out FSESSION and FANCHOR, so UserProps cannot bring back an earlier session from an
// object loaded before a new one began. FIPADDRESS and FPASSCRYPT are included and go out as the
// object has them.
TParameters Profile(const TUser& user) {
  return Parameters(user.FNAMEHSH, user.FNAMEUNQ, user.FNAME, user.FLOGIN, user.FPASSCRYPT, user.FIPADDRESS, user.FROOM,
                    user.FEMAILUNQ, user.FEMAILOWN, user.FEMAILCODE, user.FEMAILPUB, user.FUINUNQ, user.FUINOWN,
                    user.FUINCODE, user.FUINPUB, user.FHOMEPAGE, user.FCITYRU, user.FCITYEN, user.FSTUDYPLACERU,
                    user.FSTUDYPLACEEN, user.FBIRTHDATE);
}

}  // namespace

TStatus TExecutor::UserCopyByID(const TUser* source, TUser& dest) { return CopyIfLoaded(source, dest, IdOf); }

TStatus TExecutor::UserGetCount(int& count) {
  // The count is a stored value in the row with FID 0, which spares Firebird from visiting all
  // users to count them.
  return ReadOne(Engine, Sql("select FVALUE from DZEED where FID = 0"), Columns(count));
}

TStatus TExecutor::UserSelectSortACC_R(TRows rows, TUsersPack& users) {
  // Among users with equally many accepts the higher percentage leads: 10 at 50 comes before 10 at
  // 40.
  return Users.Select(Engine, users, rows, Sql("order by FACCEPTSCOUNT desc, FPERCENTAGE desc"));
}

TStatus TExecutor::UserSelectSortRGD_R(TRows rows, TUsersPack& users) {
  return Users.Select(Engine, users, rows, Sql("order by FREGISTERED desc"));
}

TStatus TExecutor::UserSelectSortNMQ_R(TRows rows, TUsersPack& users) {
  return Users.Select(Engine, users, rows, Sql("order by FNAMEUNQ"));
}

TStatus TExecutor::UserGetByID(TUser& user) { return Users.GetByID(Engine, user); }

TStatus TExecutor::UserGetByID_NX(const TUsersPack& users) {
  return Users.GetDistinct(Engine, users, ByID, IdOf, UserCopyByID);
}

// FNAMEHSH must be filled in first, made from the name by MakeNameHsh as for a new account.
TStatus TExecutor::UserGetByNMH(TUser& user) { return Users.GetByName(Engine, user, "FNAMEHSH", user.FNAMEHSH); }

TStatus TExecutor::UserCreate(TUser& user) {
  return Create(Engine, user, "GUSER_GENID", [&] {
    // FREGISTERED and the two session values are passed outside the groups because UserProps,
    // which shares those groups, does not send them.
    return Procedure("DUSER_CREATE", user.FID, Standing(user), user.FREGISTERED, Profile(user), user.FSESSION,
                     user.FANCHOR);
  });
}

TStatus TExecutor::UserProps(const TUser& user) {
  return Write(Engine, Procedure("DUSER_PROPS", user.FID, Standing(user), Profile(user)));
}

TStatus TExecutor::UserSetSession(const TUser& user) {
  // Writes just these columns, so a new session does not overwrite profile fields that were edited
  // since the user was loaded.
  return Write(Engine, Sql("update DUSER set FIPADDRESS = ?, FSESSION = ?, FANCHOR = ? where FID = ?", user.FIPADDRESS,
                           user.FSESSION, user.FANCHOR, user.FID));
}

TStatus TExecutor::UserReplacePassCrypt(const TUser& user, std::string_view old) {
  // The old hash in the condition guards against a change in between. If the caller read A and
  // someone has since stored B, the row no longer matches A and B stays.
  return Write(Engine,
               Sql("update DUSER set FPASSCRYPT = ? where FID = ? and FPASSCRYPT = ?", user.FPASSCRYPT, user.FID, old));
}

TStatus TExecutor::UserDelete(const TUser& user, int ancestorId, std::string_view textRu, std::string_view textEn) {
  return Write(Engine, Procedure("DUSER_DELETE", user.FID, ancestorId, textRu, textEn));
}

}  // namespace velmarion
