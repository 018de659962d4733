#pragma once

#include <ibase.h>

#include <cerrno>
#include <optional>
#include <string>

#include "modules/core/unStatus.h"
#include "platform/unLibrary.h"

namespace velmarion {

// A function of the client library that reports through a status vector, called without that first argument.
template <class TFunction>
struct TEntryPoint {
  TStatus operator()(auto... arguments) const {
    ISC_STATUS_ARRAY statusVector{};
    errno = 0;  // the library takes an EINTR left by somebody else for its own, and repeats the call for ever
    return static_cast<TStatus>(Address(statusVector, arguments...));
  }

  TFunction* Address = nullptr;
};

// The Firebird client library, bound by name at run time: whole, or not at all. Any thread may call it.
class TFBClientLibrary {
 public:
  // Throws std::runtime_error.
  explicit TFBClientLibrary(const std::string& libraryName);

  TEntryPoint<decltype(::isc_create_database)> isc_create_database;
  TEntryPoint<decltype(::isc_attach_database)> isc_attach_database;
  TEntryPoint<decltype(::isc_detach_database)> isc_detach_database;

  TEntryPoint<decltype(::isc_start_transaction)> isc_start_transaction;
  TEntryPoint<decltype(::isc_commit_transaction)> isc_commit_transaction;
  TEntryPoint<decltype(::isc_rollback_transaction)> isc_rollback_transaction;

  TEntryPoint<decltype(::isc_dsql_alloc_statement2)> isc_dsql_alloc_statement2;
  TEntryPoint<decltype(::isc_dsql_prepare)> isc_dsql_prepare;
  TEntryPoint<decltype(::isc_dsql_execute)> isc_dsql_execute;
  TEntryPoint<decltype(::isc_dsql_execute2)> isc_dsql_execute2;
  TEntryPoint<decltype(::isc_dsql_fetch)> isc_dsql_fetch;
  TEntryPoint<decltype(::isc_dsql_free_statement)> isc_dsql_free_statement;

  TEntryPoint<decltype(::isc_create_blob2)> isc_create_blob2;
  TEntryPoint<decltype(::isc_open_blob2)> isc_open_blob2;
  TEntryPoint<decltype(::isc_blob_info)> isc_blob_info;
  TEntryPoint<decltype(::isc_get_segment)> isc_get_segment;
  TEntryPoint<decltype(::isc_put_segment)> isc_put_segment;
  TEntryPoint<decltype(::isc_close_blob)> isc_close_blob;

  decltype(::isc_encode_timestamp)* isc_encode_timestamp = nullptr;
  decltype(::isc_decode_timestamp)* isc_decode_timestamp = nullptr;
  decltype(::isc_vax_integer)* isc_vax_integer = nullptr;

 private:
  TDynamicLibrary Library;
};

// Empty while the library is not loaded; only a connection that is attached may count on it.
extern std::optional<TFBClientLibrary> Firebird;

// A later step that runs whatever came before, such as closing a handle, never hides an earlier failure.
inline void KeepFirstStatus(TStatus& status, TStatus next) {
  if (Succeeded(status)) status = next;
}

}  // namespace velmarion
