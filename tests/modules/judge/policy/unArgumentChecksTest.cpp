/*
 * Checks how CheckApiArguments judges the arguments of a watched call for each kind of runner: let
 * through, let through after a rewrite, or refused with a complaint. FileCall and Opening build a
 * call; WhoMay puts a fresh copy of it before the native, Java and .NET runners and boils the
 * answers down to a string such as JD, which the tables of cases compare. Tests that look at
 * rewritten arguments or at complaints call CheckApiArguments themselves. The tests share nothing
 * but constants.
 */
#include <gtest/gtest.h>

#include "modules/judge/policy/unPolicy.h"

namespace velmarion {
namespace {

using enum TPolicyCode;
using enum TRuntimeClass;
using TArguments = decltype(TWatchedCall::Arguments);

// The sandbox's home is its temporary directory; with the two apart, each rule can be told from the others.
const TProgramFolders Folders = {.WorkAreaDir = "/workarea/",
                                 .WindowsDir = "/usr/",
                                 .TempDir = "/tmp/",
                                 .AppDataDir = "/home/ann/.config/",
                                 .LocalSettingsDir = "/var/ann/.local/",
                                 .LocalTempDir = "/var/ann/.cache/",
                                 .CookiesDir = "/home/ann/.cookies/"};
// Lies under WindowsDir. Writing it, deleting it and moving a file to it are let through for .NET,
// but not for Java or native.
constexpr const char* FrameworkCache = "/usr/microsoft.net/framework/v2.0.50727/config/machine.config.cch.12";

// The initials of the runners (native, Java, .NET) that let the call through as it is.
std::string WhoMay(const TWatchedCall& asked, const TProgramFolders& folders = Folders) {
  std::string initials;
  for (const auto& [runtime, initial] : {std::pair{Native, 'N'}, {JavaVM, 'J'}, {DotNet, 'D'}}) {
    // The check may rewrite the arguments in place, so each runner gets its own copy and the
    // original stays for comparison. A runner that answers Allowed after a rewrite earns no
    // initial: opening input.txt for reading and writing is Allowed for the native runner but cut
    // down to a read, so it would yield no N.
    TWatchedCall call = asked;
    if (CheckApiArguments(runtime, call, folders).Code == Allowed && call.Arguments == asked.Arguments) {
      initials += initial;
    }
  }
  return initials;
}

TWatchedCall FileCall(std::string_view function, const std::string& name, const std::string& newName = {}) {
  return {.ModuleName = "KERNEL32", .FunctionName = function, .Names = {name, newName}};
}

TWatchedCall Opening(const std::string& name, uint32_t access = GenericWrite, uint32_t disposition = CreateAlways) {
  TWatchedCall call = FileCall("CreateFileA", name);
  // As in CreateFile, access comes second and disposition fifth.
  call.Arguments = {0, access, 0, 0, disposition, 0};
  return call;
}

TEST(ArgumentChecks, OpenKeysAndServicesWithoutTheRightsToChangeThem) {
  constexpr uint32_t All = 0xF01FF;
  const struct {
    std::string_view function;
    // Counts from 1, hence the at(argument - 1) below.
    size_t argument;
    // What remains of All. For most of the keys 0xF01FF loses the bits 0x26 and becomes 0xF01D9;
    // for OpenServiceA it loses 0x2002A and becomes 0xD01D5; the first argument of RegOpenKeyA is
    // zeroed as a whole.
    uint32_t left;
  } cases[] = {
      {"RegCreateKeyExW", 6, 0xF01D9},        {"RegOpenKeyExA", 4, 0xF01D9}, {"RegOpenCurrentUser", 1, 0xF01D9},
      {"RegOpenUserClassesRoot", 3, 0xF01D9}, {"RegOpenKeyA", 1, 0},         {"OpenServiceA", 3, 0xD01D5}};
  for (const auto& [function, argument, left] : cases) {
    // With All in six places, comparing the whole list also proves that no argument but the
    // expected one was touched.
    TWatchedCall call{.ModuleName = "ADVAPI32", .FunctionName = function, .Arguments = {All, All, All, All, All, All}};
    TArguments expected = call.Arguments;
    expected.at(argument - 1) = left;
    EXPECT_EQ(CheckApiArguments(DotNet, call).Code, Allowed) << function;
    EXPECT_EQ(call.Arguments, expected) << function;
  }
  // 0x20019 shares no bit with the 0x26 that is taken away, so the call passes unchanged.
  EXPECT_EQ(WhoMay({.ModuleName = "ADVAPI32", .FunctionName = "RegOpenKeyExW", .Arguments = {1, 0, 0, 0x20019}}),
            "NJD");
  EXPECT_EQ(WhoMay({.ModuleName = "ADVAPI32", .FunctionName = "OpenServiceW", .Arguments = {1, 0, 0x4}}), "D");
}

TEST(ArgumentChecks, TurnAnUnwantedWriteIntoAReadOfWhatExists) {
  for (TWatchedCall call :
       {Opening("input.txt", GenericRead | GenericWrite, OpenExisting), Opening("data.txt", GenericRead, OpenAlways),
        Opening("", GenericRead | GenericWrite, TruncateExisting)}) {
    EXPECT_EQ(CheckApiArguments(Native, call).Code, Allowed);
    // Names are no part of Arguments, so one expected list serves all three calls: write access
    // goes, and OpenAlways or TruncateExisting becomes OpenExisting.
    EXPECT_EQ(call.Arguments, Opening("", GenericRead, OpenExisting).Arguments) << call.Name(1);
  }
  EXPECT_EQ(WhoMay(Opening("/etc/ld.so.cache", GenericRead, OpenExisting)), "NJD");
}

TEST(ArgumentChecks, LetEachRunnerWriteOnlyItsOwnFiles) {
  const struct {
    // A bare output.txt matches in capitals too, but ./output.txt does not, as relative names keep
    // their spelling. A folder must match by its whole name: /tmp/x passes for Java and .NET,
    // /tmpx for nobody.
    std::string name, who;
  } cases[] = {{"output.txt", "NJD"},
               {"OUTPUT.TXT", "NJD"},
               {"./output.txt", ""},
               {"output.txt2", ""},
               {"/workarea/output.txt", "D"},
               {"/workarea/input.txt", ""},
               {"/dev/null", "D"},
               {"/tmp/x", "JD"},
               {"/tmpx", ""},
               {"/usr/temp/x", "JD"},
               {"/var/ann/.local/x", "JD"},
               {"/var/ann/.cache/x", "JD"},
               {"/home/ann/.config/x", "D"},
               {"/home/ann/.cookies/x", "D"},
               {"/home/ann/x", ""},
               {FrameworkCache, "D"},
               {"/tmp/../workarea/input.txt", ""},
               {"/tmp/x" + std::string(MaxWatchedNameLength, '/') + "../../workarea/input.txt", ""}};
  // Detours are resolved before folders are compared, so /tmp/../workarea/input.txt is judged as
  // /workarea/input.txt. The last name takes the same way out of /tmp with more than
  // MaxWatchedNameLength characters.
  for (const auto& [name, who] : cases) EXPECT_EQ(WhoMay(Opening(name)), who) << name;
}

TEST(ArgumentChecks, AdmitOtherFileOperationsOnlyWhereARuntimeNeedsThem) {
  const struct {
    // Folders above /home/ann pass too, up to the root, while /home/anna merely starts like it and
    // does not. A move depends on its new name: under .NET /tmp/a may become FrameworkCache, but
    // not output.txt.
    TWatchedCall call;
    std::string_view who;
  } cases[] = {{FileCall("CreateDirectoryA", "/tmp/x"), "J"},
               {FileCall("CreateDirectoryA", "/usr/x"), "D"},
               {FileCall("CreateDirectoryW", "/home/ann/x"), "JD"},
               {FileCall("CreateDirectoryA", "/home/ann"), "JD"},
               {FileCall("CreateDirectoryA", "/home"), "JD"},
               {FileCall("CreateDirectoryA", "/"), "JD"},
               {FileCall("CreateDirectoryA", "/var/ann/.local/x"), "JD"},
               {FileCall("CreateDirectoryA", "/var/ann"), "D"},
               {FileCall("CreateDirectoryA", "/var"), "D"},
               {FileCall("CreateDirectoryA", "/home/anna"), ""},
               {FileCall("RemoveDirectoryA", "/usr/x"), "D"},
               {FileCall("RemoveDirectoryW", "/tmp/x"), ""},
               {FileCall("DeleteFileA", FrameworkCache), "D"},
               {FileCall("DeleteFileW", "/home/ann/.config/microsoft/clr security config/v3.5.1/x"), "D"},
               {FileCall("DeleteFileA", "/home/ann/.config/microsoft/clr security config/v3.51"), ""},
               {FileCall("DeleteFileA", "/tmp/x"), ""},
               {FileCall("MoveFileExW", "/tmp/a", FrameworkCache), "D"},
               {FileCall("MoveFileA", "/tmp/a", "output.txt"), ""},
               {FileCall("MoveFileA", "input.txt", "/tmp/a"), ""},
               {FileCall("OpenFile", "/usr/System32/RSAENH.dll"), "J"}};
  for (const auto& [call, who] : cases) EXPECT_EQ(WhoMay(call), who) << call.FunctionName << ' ' << call.Name(1);
}

// The .NET runner lets a program make directories in its profile, and the profile is no temporary folder.
TEST(ArgumentChecks, KnowTheSandboxsFolders) {
  // These cases are judged by SandboxFolders instead of Folders. The name /home/nobody/../../tmp/x
  // starts like the profile but counts as /tmp/x, so Java alone may create it.
  const struct {
    TWatchedCall call;
    std::string_view who;
  } cases[] = {{Opening("/workarea/output.txt"), "D"},
               {Opening("/home/nobody/.config/x"), "D"},
               {FileCall("CreateDirectoryA", "/tmp/hsperfdata_judge"), "J"},
               {FileCall("CreateDirectoryA", "/tmp/x/y"), "J"},
               {FileCall("CreateDirectoryA", "/home/nobody/.mono"), "JD"},
               {FileCall("CreateDirectoryA", "/home/nobody/.config/.mono/keypairs"), "JD"},
               {FileCall("CreateDirectoryA", "/home/nobody/../../tmp/x"), "J"},
               {FileCall("CreateDirectoryA", "/workarea/x"), ""},
               {FileCall("DeleteFileA", "/dev/shm/mono.2"), "D"}};
  for (const auto& [call, who] : cases) {
    EXPECT_EQ(WhoMay(call, SandboxFolders()), who) << call.FunctionName << ' ' << call.Name(1);
  }
}

TEST(ArgumentChecks, SayWhatTheyRefuse) {
  const struct {
    // A complaint shows the name resolved and in small letters, so /tmp/../Work appears as /work,
    // and the function without its final A or W. OpenProcess prints 0xAB as 171, OpenFile as
    // 000000AB. The last two functions are refused with an empty complaint.
    std::string_view function, complaint;
  } cases[] = {{"OpenProcess", "OpenProcess(..., ..., 171) must not open foreign processes"},
               {"OpenFileW", "OpenFile(/work, ..., 000000AB) bad file"},
               {"CreateDirectoryA", "CreateDirectory(/work) bad directory"},
               {"RemoveDirectoryA", "RemoveDirectory(/work) bad directory"},
               {"DeleteFileA", "DeleteFile(/work) bad file"},
               {"MoveFileA", "MoveFile(/work, new) bad file"},
               {"CreateFile", ""},
               {"CreateDirectoryExA", ""}};
  for (const auto& [function, complaint] : cases) {
    TWatchedCall call = FileCall(function, "/tmp/../Work", "New");
    call.SetArgument(3, 0xAB);
    const TCheckResult result = CheckApiArguments(DotNet, call);
    EXPECT_EQ(result.Code, Forbidden) << function;
    EXPECT_EQ(result.Complaint, complaint);
    // The custom runner lets through even what the .NET runner has just refused.
    EXPECT_EQ(CheckApiArguments(Custom, call).Code, Allowed) << function;
  }
}

TEST(ArgumentChecks, AllowAProgramsOwnProcessAndModulesWithoutRules) {
  // The third argument names the process to open; it equals ProcessId, so the program opens
  // itself.
  EXPECT_EQ(WhoMay({.ModuleName = "KERNEL32", .FunctionName = "OpenProcess", .ProcessId = 7, .Arguments = {0, 0, 7}}),
            "NJD");
  EXPECT_EQ(WhoMay({.ModuleName = "USER32", .FunctionName = "OpenFile"}), "NJD");
  // Without its A or W the name matches no rule, and in a module that has rules this means that
  // nobody may call it.
  EXPECT_EQ(WhoMay({.ModuleName = "ADVAPI32", .FunctionName = "RegOpenKeyEx"}), "");
}

}  // namespace
}  // namespace velmarion
