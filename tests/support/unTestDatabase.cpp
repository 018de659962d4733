#include "support/unTestDatabase.h"

#include <stdexcept>

#include "modules/database/schema/unCreateDatabase.h"
#include "modules/database/unFirebird.h"
#include "platform/unEnvironment.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

std::string NewDatabase(const TTemporaryDirectory& directory) {
  PrepareFirebird();
  const TConfiguration configuration{
      .DatabaseFile = directory / "test.fdb", .InitialAdminPassword = "quill", .InitialUserPassword = "47"};
  const TStatus status = CreateDatabase(configuration);
  if (Failed(status)) throw std::runtime_error("Can't create a database: " + ErrorCodeName(status));
  return configuration.DatabaseFile;
}

}  // namespace

void PrepareFirebird() {
  static const TTemporaryDirectory home;
  if (GetEnvironment("FIREBIRD") == home.Path()) return;
  WriteFile(home / "firebird.conf", "ServerMode = Classic\nDefaultDbCachePages = 4096\n");
  for (const char* variable : {"FIREBIRD", "FIREBIRD_LOCK", "FIREBIRD_TMP"}) SetEnvironment(variable, home.Path());
  LoadFirebirdLibrary();
}

TTestDatabase::TTestDatabase() : File(NewDatabase(Directory)), Engine(File, "SYSDBA", "") {}

}  // namespace velmarion

// Firebird opens ICU once in a process and never frees what ICU then allocates. The leak checker asks for this list.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libicuuc.so"; }

// Firebird's engine holds more locks at once than ThreadSanitizer's deadlock detector has room for.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_options() { return "detect_deadlocks=0"; }

// The sanitizer guesses where a loaded library keeps its thread-local data. With Firebird's it sometimes guesses wrong,
// and the leak checker then crashes. The data is found all the same, as memory that the dynamic linker allocated.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
