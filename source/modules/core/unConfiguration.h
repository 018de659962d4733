#pragma once

#include <string>
#include <string_view>

namespace velmarion {

constexpr std::string_view ProgramVersion = "2.4";
// Part of every image, script and style URL: raising it makes browsers drop what they have cached.
constexpr std::string_view StaticVersion = "18";

// The percent of a machine that takes the problems' time limits as they are stored.
constexpr int UnscaledTimeLimits = 100;

// Where the installation lies and what its velmarioncfg.xml says, under the file's own key names.
struct TConfiguration {
  // Absolute, and ending in "/" like the directories below.
  std::string RootDirectory;
  std::string BinDirectory() const { return RootDirectory + "bin/"; }
  std::string DistrosDirectory() const { return RootDirectory + "distros/"; }
  std::string ImagesDirectory() const { return RootDirectory + "images/"; }
  std::string UtilsDirectory() const { return RootDirectory + "utils/"; }
  std::string WorkAreaDirectory() const { return RootDirectory + "workarea/"; }

  std::string DatabaseFile;
  std::string DatabaseUserName = "SYSDBA";
  std::string DatabasePassword;
  // Read only when the database is created.
  std::string InitialAdminPassword;
  std::string InitialUserPassword;

  bool LaunchThreadDebugger = true;
  bool LaunchThreadKeeper = true;
  // Accepted in the file, without effect.
  bool LaunchHTTPServer = true;
  bool LaunchThreadPrinter = true;

  int Machine = 0;
  int MachineTimeLimitFix = UnscaledTimeLimits;  // percent, as the file says it
  // What the time limits are scaled by: a percent of 0 or less would leave no time at all.
  int TimeLimitPercent() const { return MachineTimeLimitFix > 0 ? MachineTimeLimitFix : UnscaledTimeLimits; }
  bool StrictSV = false;
  int ScoreboardRefresh = 10;  // seconds

  // Outside addresses; a link to an empty one is left out.
  std::string SiteUrl;
  std::string SiteForumUrl;
  std::string WhoisUrl;  // a user's IP address is appended to it
};

// Written by start-up before any other thread runs, and only read afterwards.
extern TConfiguration Configuration;

}  // namespace velmarion
