/*
 * Attaches to a Firebird database and detaches again, keeping one read transaction beside the
 * attachment. Connect is cheap to repeat, as it returns at once while a handle exists. DropIfLost
 * clears the handle when a status shows that the connection is gone, so the next Connect attaches
 * afresh.
 */
#include "modules/database/client/unConnection.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "modules/database/unEngine.h"

namespace velmarion {
namespace {

// The last two are not a wrong password: they come from a server that goes away in the middle of the handshake.
constexpr ISC_STATUS LostConnectionCodes[] = {
    isc_unavailable,           isc_network_error,        isc_net_connect_err, isc_net_connect_listen_err,
    isc_net_event_connect_err, isc_net_event_listen_err, isc_net_read_err,    isc_net_write_err,
    isc_lost_db_connection,    isc_att_shutdown,         isc_shutdown,        isc_login_error,
    isc_connect_reject};

// One byte holds the length of an item, its final zero included.
constexpr size_t LongestItem = UCHAR_MAX - 1;

// "abc" becomes the tag, the length 4, the three letters and a zero.
std::string AttachItem(char tag, const std::string& value) {
  return std::string{tag, static_cast<char>(value.size() + 1)} + value + '\0';
}

}  // namespace

bool IsLostConnection(TStatus status) {
  return std::ranges::count(LostConnectionCodes, static_cast<ISC_STATUS>(status)) != 0;
}

TFirebirdConnection::TFirebirdConnection(std::string databaseFile, std::string userName, std::string password)
    : DatabaseFile(std::move(databaseFile)), UserName(std::move(userName)), Password(std::move(password)) {}

TStatus TFirebirdConnection::Connect() {
  if (DatabaseHandle != 0) return TStatus::Ok;
  if (!Firebird) return TStatus::ERR_NO_FIREBIRD_LIB;

  TStatus status = Attach();
  if (Succeeded(status)) status = ReadTransaction.Start(TAccess::Read);
  // Without this an attachment with no read transaction could remain, and the next Connect would
  // take it for complete.
  if (Failed(status)) Drop();
  return status;
}

TStatus TFirebirdConnection::Create() {
  if (!Firebird) return TStatus::ERR_NO_FIREBIRD_LIB;
  // The dialect is a single byte with the length 1, so it does not go through AttachItem, which
  // adds a zero.
  const std::string options = AttachOptions() + std::string{isc_dpb_sql_dialect, 1, SQL_DIALECT_V6};
  return Firebird->isc_create_database(DatabaseFile.size(), DatabaseFile.c_str(), &DatabaseHandle, options.size(),
                                       options.data(), 0);
}

void TFirebirdConnection::DropIfLost(TStatus status) {
  if (IsLostConnection(status)) Drop();
}

void TFirebirdConnection::Disconnect() {
  if (ReadTransaction.Handle != 0) static_cast<void>(ReadTransaction.Commit());
  Drop();
}

TStatus TFirebirdConnection::Attach() {
  // A value of 255 bytes would need the length 256, which wraps to 0 in one byte.
  if (UserName.size() > LongestItem || Password.size() > LongestItem) return TStatus::ISC_LOGIN;
  const std::string options = AttachOptions();
  return Firebird->isc_attach_database(DatabaseFile.size(), DatabaseFile.c_str(), &DatabaseHandle, options.size(),
                                       options.data());
}

std::string TFirebirdConnection::AttachOptions() const {
  return char{isc_dpb_version1} + AttachItem(isc_dpb_user_name, UserName) + AttachItem(isc_dpb_password, Password);
}

void TFirebirdConnection::Drop() {
  // The transaction belongs to the attachment, so it has to end first.
  ReadTransaction.Rollback();
  if (DatabaseHandle != 0) static_cast<void>(Firebird->isc_detach_database(&DatabaseHandle));
  // Cleared by hand, since a detach that fails may leave the handle set, and Connect would then do
  // nothing.
  DatabaseHandle = 0;
}

}  // namespace velmarion
