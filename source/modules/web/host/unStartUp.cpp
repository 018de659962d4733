#include "modules/web/host/unStartUp.h"

#include <stdexcept>
#include <thread>

#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "modules/database/schema/unCreateDatabase.h"
#include "modules/database/unFirebird.h"
#include "modules/web/host/unBackgroundThreads.h"
#include "modules/web/resources/unResources.h"
#include "modules/web/startup/unCompilerDetection.h"
#include "modules/web/startup/unConfigurationFile.h"
#include "modules/web/unServices.h"
#include "pages/contest/packages/zip/unZipWork.h"
#include "platform/unEnvironment.h"
#include "platform/unFileLock.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

std::jthread Background;

// Returns whether `routine` ran to its end.
bool Guarded(const auto& routine) {
  try {
    routine();
    return true;
  } catch (const std::exception& failure) {
    WriteErrorLog("");
    WriteErrorLog(failure.what());
    return false;
  }
}

// The same settings as bin/with-firebird, whoever started Apache: processes that open the embedded database with
// different lock directories lose each other's commits.
void UseOwnFirebirdSettings() {
  const std::string directory = Configuration.RootDirectory + "firebird";
  if (!DirectoryExists(directory)) return;
  for (const char* name : {"FIREBIRD", "FIREBIRD_LOCK", "FIREBIRD_TMP"}) SetEnvironment(name, directory);
}

void StartUpConfiguration(const std::string& rootDirectory) {
  SetDefaultConfiguration(rootDirectory);
  AddToPath(Configuration.BinDirectory());
  ReadConfigurationFile();
  DetectCompilers();
  CountEnabledCompilers();
  MakeWritable(Configuration.DatabaseFile);
  DeleteFile("firebird.log");
  UseOwnFirebirdSettings();

  // Without a library its pages say so, and the others work.
  Guarded([] { LoadFirebirdLibrary(); });
  LoadZipLibrary();
  ConfigProcessed = true;
}

void CreateMissingDatabase() {
  if (!IsEmbeddedDatabase(Configuration.DatabaseFile)) return;
  const TStatus status = CreateDatabase(Configuration);
  if (Failed(status))
    throw std::runtime_error("Can't create " + Configuration.DatabaseFile + ": " + ErrorCodeName(status));
}

void StartUpResources() {
  LoadResources(Configuration.ImagesDirectory());

  // Children that start together wait here while the first creates or upgrades the database.
  TFileLock schemaLock(Configuration.RootDirectory + "schema.lock");
  schemaLock.Lock();
  Guarded(CreateMissingDatabase);
  Engine = std::make_unique<TEngine>(Configuration.DatabaseFile, Configuration.DatabaseUserName,
                                     Configuration.DatabasePassword);
}

void FreeResources() {
  Engine.reset();
  ClearResources();
}

void FreeLibraries() {
  UnloadFirebirdLibrary();
  UnloadZipLibrary();
}

}  // namespace

// A configuration that could not be read might have named another database, so nothing goes on without it.
void StartUp(const std::string& rootDirectory) noexcept {
  if (!Guarded([&] { StartUpConfiguration(rootDirectory); })) return FreeLibraries();
  if (!Guarded(StartUpResources)) return FreeResources();
  Guarded([] { Background = std::jthread(RunBackgroundThreads); });
}

void ShutDown() noexcept {
  Background = {};  // asks it to stop, and waits
  FreeResources();
  FreeLibraries();
}

}  // namespace velmarion
