/*
 * Holds the one shared binding to the Firebird client library. Loading constructs Firebird, whose
 * constructor looks up each function by name and stores its address in the matching member;
 * unloading destroys the object. TStatement and TTransaction reach the server through those
 * members, so the library has to be loaded before their first call and stay loaded until their
 * last.
 */
#include "modules/database/client/unFBClientLibrary.h"

#include "modules/database/unFirebird.h"

namespace velmarion {

std::optional<TFBClientLibrary> Firebird;

// An earlier binding is destroyed before the new one is built, and if the constructor throws,
// Firebird stays empty.
void LoadFirebirdLibrary(const std::string& libraryName) { Firebird.emplace(libraryName); }

void UnloadFirebirdLibrary() { Firebird.reset(); }

TFBClientLibrary::TFBClientLibrary(const std::string& libraryName) : Library(libraryName) {
  Library.Bind(isc_attach_database.Address, "isc_attach_database");
  Library.Bind(isc_blob_info.Address, "isc_blob_info");
  Library.Bind(isc_close_blob.Address, "isc_close_blob");
  Library.Bind(isc_commit_transaction.Address, "isc_commit_transaction");
  Library.Bind(isc_create_blob2.Address, "isc_create_blob2");
  Library.Bind(isc_create_database.Address, "isc_create_database");
  // Bound without .Address because the member is a plain function pointer: this function takes no
  // status vector, so no TEntryPoint wraps it.
  Library.Bind(isc_decode_timestamp, "isc_decode_timestamp");
  Library.Bind(isc_detach_database.Address, "isc_detach_database");
  Library.Bind(isc_dsql_alloc_statement2.Address, "isc_dsql_alloc_statement2");
  Library.Bind(isc_dsql_execute.Address, "isc_dsql_execute");
  Library.Bind(isc_dsql_execute2.Address, "isc_dsql_execute2");
  Library.Bind(isc_dsql_fetch.Address, "isc_dsql_fetch");
  Library.Bind(isc_dsql_free_statement.Address, "isc_dsql_free_statement");
  Library.Bind(isc_dsql_prepare.Address, "isc_dsql_prepare");
  Library.Bind(isc_encode_timestamp, "isc_encode_timestamp");
  Library.Bind(isc_get_segment.Address, "isc_get_segment");
  Library.Bind(isc_open_blob2.Address, "isc_open_blob2");
  Library.Bind(isc_put_segment.Address, "isc_put_segment");
  Library.Bind(isc_rollback_transaction.Address, "isc_rollback_transaction");
  Library.Bind(isc_start_transaction.Address, "isc_start_transaction");
  Library.Bind(isc_vax_integer, "isc_vax_integer");

  // Never called, but a library without them is too old to be trusted with the rest.
  for (const char* name : {"isc_dsql_execute_immediate", "isc_dsql_exec_immed2", "isc_interprete",
                           "isc_portable_integer", "isc_sqlcode", "isc_sql_interprete", "isc_start_multiple"}) {
    // The address is dropped after each turn; only the success of the lookup matters.
    void (*address)() = nullptr;
    Library.Bind(address, name);
  }
}

}  // namespace velmarion
