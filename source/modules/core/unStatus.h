#pragma once

#include <cstdint>
#include <string>

namespace velmarion {

// The outcome of a database operation or a page step. Any code of the Firebird client may occur besides those named
// here; the system's own follow them in the same numbering.
// clang-format off
enum class [[nodiscard]] TStatus : int32_t {
  Ok = 0,

  ISC_ARITH_EXCEPT               = 0x14000001,
  ISC_BAD_DB_HANDLE              = 0x14000004,
  ISC_BAD_TRANS_HANDLE           = 0x1400000C,
  ISC_IO_ERROR                   = 0x14000018,
  ISC_NOT_VALID                  = 0x1400001B,
  ISC_NO_DUP                     = 0x1400001D,
  ISC_NO_PRIV                    = 0x14000020,
  ISC_READ_ONLY_TRANS            = 0x14000029,
  ISC_STREAM_EOF                 = 0x14000036,  // no such row
  ISC_UNAVAILABLE                = 0x14000037,
  ISC_WRONG_ODS                  = 0x1400003B,
  ISC_REC_IN_LIMBO               = 0x1400008B,
  ISC_LOGIN                      = 0x14000098,
  ISC_DSQL_ERROR                 = 0x140000F9,
  ISC_SING_SELECT_ERR            = 0x1400014C,  // several rows where one was expected
  ISC_UNIQUE_KEY_VIOLATION       = 0x14000159,
  ISC_NETWORK_ERROR              = 0x14000191,
  ISC_NET_READ_ERR               = 0x14000196,
  ISC_NET_WRITE_ERR              = 0x14000197,

  ERR_EXCEPTION                  = 0x14000200,
  err_not_initialized            = 0x14000201,
  err_parse_error                = 0x14000202,
  err_ids_mismatch               = 0x14000204,
  err_must_be_logged_on          = 0x14000205,
  err_must_be_logged_on_download = 0x14000206,
  err_must_be_logged_on_quiet    = 0x14000207,
  err_must_be_owner              = 0x14000208,
  err_must_be_owner_quiet        = 0x14000209,
  err_must_be_admin              = 0x1400020A,
  err_invalid_session            = 0x1400020B,
  err_use_limit                  = 0x1400020C,
  err_no_javascript              = 0x1400020D,
  err_no_cookies                 = 0x1400020E,
  err_no_cookies_quiet           = 0x1400020F,
  err_overload_limit             = 0x14000210,
  err_topic_not_empty            = 0x14000211,
  err_not_found                  = 0x14000212,
  err_no_file_included           = 0x14000214,
  err_no_compiler_set            = 0x14000215,
  ERR_NO_FIREBIRD_LIB            = 0x14000300,
  ERR_NO_ZLIBWAPI_LIB            = 0x14000301,
};
// clang-format on

constexpr bool Succeeded(TStatus status) { return status == TStatus::Ok; }
constexpr bool Failed(TStatus status) { return status != TStatus::Ok; }

// The name that the logs give a code; its decimal number when it has none.
std::string ErrorCodeName(TStatus status);

// Failures that visitors cause in the ordinary course of things: they reach the error page, but not the log.
bool IsQuietCode(TStatus status);

// Each filter changes the one code that its name says and passes on any other.
TStatus IgnoreStreamEof(TStatus status);
TStatus IgnoreNoDup(TStatus status);
TStatus IgnoreUniqueKeyViolation(TStatus status);
TStatus StreamEofToNotFound(TStatus status);
TStatus LoggedOnToQuiet(TStatus status);
TStatus OwnerToQuiet(TStatus status);
TStatus NoCookiesToQuiet(TStatus status);

}  // namespace velmarion
