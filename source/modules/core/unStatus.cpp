/*
 * Names status codes for the logs, tells which failures are quiet, and rewrites single codes for
 * callers that see them differently. The filters keep no state and both take and return a status,
 * so they can be wrapped around a call or around one another.
 */
#include "modules/core/unStatus.h"

namespace velmarion {
namespace {

using enum TStatus;

// Compares for equality only, so success and every other failure come through unchanged.
TStatus Replace(TStatus status, TStatus from, TStatus to) { return status == from ? to : status; }

}  // namespace

// The codes that get a number include Ok, err_not_found and the three quiet variants:
// err_not_found, 0x14000212, is shown as 335544850. A new enumerator needs a case here to be shown
// by name.
std::string ErrorCodeName(TStatus status) {
  switch (status) {
    case ISC_ARITH_EXCEPT: return "ISC_ARITH_EXCEPT";
    case ISC_BAD_DB_HANDLE: return "ISC_BAD_DB_HANDLE";
    case ISC_BAD_TRANS_HANDLE: return "ISC_BAD_TRANS_HANDLE";
    case ISC_IO_ERROR: return "ISC_IO_ERROR";
    case ISC_NOT_VALID: return "ISC_NOT_VALID";
    case ISC_NO_DUP: return "ISC_NO_DUP";
    case ISC_NO_PRIV: return "ISC_NO_PRIV";
    case ISC_READ_ONLY_TRANS: return "ISC_READ_ONLY_TRANS";
    case ISC_STREAM_EOF: return "ISC_STREAM_EOF";
    case ISC_UNAVAILABLE: return "ISC_UNAVAILABLE";
    case ISC_WRONG_ODS: return "ISC_WRONG_ODS";
    case ISC_REC_IN_LIMBO: return "ISC_REC_IN_LIMBO";
    case ISC_LOGIN: return "ISC_LOGIN";
    case ISC_DSQL_ERROR: return "ISC_DSQL_ERROR";
    case ISC_SING_SELECT_ERR: return "ISC_SING_SELECT_ERR";
    case ISC_UNIQUE_KEY_VIOLATION: return "ISC_UNIQUE_KEY_VIOLATION";
    case ISC_NETWORK_ERROR: return "ISC_NETWORK_ERROR";
    case ISC_NET_READ_ERR: return "ISC_NET_READ_ERR";
    case ISC_NET_WRITE_ERR: return "ISC_NET_WRITE_ERR";
    case ERR_EXCEPTION: return "ERR_EXCEPTION";
    case err_not_initialized: return "err_not_initialized";
    case err_parse_error: return "err_parse_error";
    case err_ids_mismatch: return "err_ids_mismatch";
    case err_must_be_logged_on: return "err_must_be_logged_on";
    case err_must_be_logged_on_download: return "err_must_be_logged_on_download";
    case err_must_be_owner: return "err_must_be_owner";
    case err_must_be_admin: return "err_must_be_admin";
    case err_invalid_session: return "err_invalid_session";
    case err_use_limit: return "err_use_limit";
    case err_no_javascript: return "err_no_javascript";
    case err_no_cookies: return "err_no_cookies";
    case err_overload_limit: return "err_overload_limit";
    case err_topic_not_empty: return "err_topic_not_empty";
    case err_no_file_included: return "err_no_file_included";
    case err_no_compiler_set: return "err_no_compiler_set";
    case ERR_NO_FIREBIRD_LIB: return "ERR_NO_FIREBIRD_LIB";
    case ERR_NO_ZLIBWAPI_LIB: return "ERR_NO_ZLIBWAPI_LIB";
    default: return std::to_string(static_cast<int32_t>(status));
  }
}

// Signing in, ownership and cookies have a loud code and a quiet one, and only the quiet one
// counts here. A caller that wants err_must_be_owner kept out of the log passes it through
// OwnerToQuiet first.
bool IsQuietCode(TStatus status) {
  return status == err_parse_error || status == err_must_be_logged_on_quiet || status == err_must_be_owner_quiet ||
         status == err_no_cookies_quiet || status == err_not_found;
}

// Afterwards a missing row looks like success, so the caller must not take Ok as proof that a row
// was read.
TStatus IgnoreStreamEof(TStatus status) { return Replace(status, ISC_STREAM_EOF, Ok); }
// Duplicates have two codes, and this filter and the next take one each; a caller that tolerates
// either needs both.
TStatus IgnoreNoDup(TStatus status) { return Replace(status, ISC_NO_DUP, Ok); }
TStatus IgnoreUniqueKeyViolation(TStatus status) { return Replace(status, ISC_UNIQUE_KEY_VIOLATION, Ok); }
// Makes a missing row a quiet failure, which ISC_STREAM_EOF itself is not. Combined with
// IgnoreStreamEof, whichever runs first decides, as the other no longer sees the code.
TStatus StreamEofToNotFound(TStatus status) { return Replace(status, ISC_STREAM_EOF, err_not_found); }
TStatus OwnerToQuiet(TStatus status) { return Replace(status, err_must_be_owner, err_must_be_owner_quiet); }
TStatus NoCookiesToQuiet(TStatus status) { return Replace(status, err_no_cookies, err_no_cookies_quiet); }

// Two codes become one, so whether a download was asked for can't be told afterwards: 0x14000205
// and 0x14000206 both give 0x14000207.
TStatus LoggedOnToQuiet(TStatus status) {
  const bool asksToSignIn = status == err_must_be_logged_on || status == err_must_be_logged_on_download;
  return asksToSignIn ? err_must_be_logged_on_quiet : status;
}

}  // namespace velmarion
