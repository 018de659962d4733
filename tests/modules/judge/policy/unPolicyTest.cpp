/*
 * Pins down what ApiPolicy answers for each runner and mode. TakeCensus gathers the functions
 * named in the policy tables, asks ApiPolicy for the code of each and counts the codes by module,
 * which shows when functions are added, lost or moved to another code. The last test asks about
 * single names, since a census cannot tell which function holds which code.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "modules/judge/policy/unPolicy.h"
#include "modules/judge/policy/unPolicyTables.h"

namespace velmarion {
namespace {

using enum TPolicyMode;
using enum TRuntimeClass;

// For each module, how many of the listed functions are forbidden, conditional, allowed and not watched.
using TCensus = std::map<std::string_view, std::array<int, 4>>;

TCensus TakeCensus(TRuntimeClass runtime, TPolicyMode mode) {
  // A set, so that a function listed in several tables counts once; ApiPolicy decides below which
  // code it has.
  std::set<std::pair<std::string_view, std::string>> listed;
  for (const TPolicyTable table : GetPolicyTables(runtime, mode)) {
    for (const TPolicyGroup& group : table) {
      for (const std::string& function : ListFunctions(group)) listed.emplace(group.ModuleName, function);
    }
  }
  // ExitProcess has code 1 for every runner in both modes, the custom one included, so it would
  // add an allowed function wherever it is listed.
  listed.erase({"KERNEL32", "ExitProcess"});

  TCensus census;
  for (const auto& [moduleName, function] : listed) {
    // Codes 3, 2, 1 and 0 go to places 0, 1, 2 and 3, the order of TCensus. A module met for the
    // first time starts with four zeros.
    ++census[moduleName].at(3 - static_cast<int>(ApiPolicy(runtime, mode, moduleName, function)));
  }
  return census;
}

// A misspelt name in a runner's differences would add a function instead of changing one.
TEST(ApiPolicy, StrictRunnersListTheSameFunctionsAndDifferOnlyInCodes) {
  // Each module has the same total for all three runners: ADVAPI32 has 225 + 11 + 24 + 11 = 271
  // functions here, and 221 + 11 + 30 + 9 = 271 for Java.
  const TCensus native = {{"ADVAPI32", {225, 11, 24, 11}}, {"GDI32", {14, 0, 0, 0}},    {"KERNEL32", {122, 7, 1, 0}},
                          {"MSWSOCK", {20, 0, 18, 0}},     {"SHELL32", {250, 0, 6, 0}}, {"USER32", {111, 0, 0, 0}},
                          {"WS2_32", {109, 0, 14, 0}}};
  TCensus java = {{"ADVAPI32", {221, 11, 30, 9}}, {"KERNEL32", {116, 13, 0, 1}}, {"WS2_32", {91, 0, 32, 0}}};
  TCensus dotNet = {{"ADVAPI32", {201, 14, 45, 11}},
                    {"KERNEL32", {99, 25, 6, 0}},
                    {"SHELL32", {248, 0, 8, 0}},
                    {"USER32", {99, 0, 12, 0}}};
  // insert keeps the entries already there, so native fills in just the modules that a runner
  // leaves as they are.
  java.insert(native.begin(), native.end());
  dotNet.insert(native.begin(), native.end());

  EXPECT_EQ(TakeCensus(Native, Strict), native);
  EXPECT_EQ(TakeCensus(JavaVM, Strict), java);
  EXPECT_EQ(TakeCensus(DotNet, Strict), dotNet);
  EXPECT_EQ(TakeCensus(Custom, Strict), TCensus{});
}

TEST(ApiPolicy, LenientRunnersForbidLittle) {
  TCensus census = {{"ADVAPI32", {6}}, {"KERNEL32", {1}}, {"USER32", {16}}, {"WS2_32", {15}}};
  EXPECT_EQ(TakeCensus(Native, Lenient), census);
  EXPECT_EQ(TakeCensus(DotNet, Lenient), census);
  // One function moves from forbidden to allowed; the codes in the next test show that it is
  // socket.
  census["WS2_32"] = {14, 0, 1, 0};
  EXPECT_EQ(TakeCensus(JavaVM, Lenient), census);
  EXPECT_EQ(TakeCensus(Custom, Lenient), TCensus{});
}

TEST(ApiPolicy, GivesEachRunnerItsCodeForAnExactName) {
  // One digit for each of the native, Java, .NET and custom runners.
  const struct {
    // CreateDirectoryA reads 3220 when strict: forbidden to native, conditional for Java and .NET,
    // not watched for custom. Another letter case or suffix, as in messagebox or MessageBoxB,
    // gives 0.
    std::string_view moduleName, function, lenient, strict;
  } cases[] = {{"KERNEL32", "ExitProcess", "1111", "1111"},
               {"WS2_32", "socket", "3130", "3130"},
               {"WS2_32", "connect", "3330", "3330"},
               {"WS2_32", "bind", "0000", "3330"},
               {"MSWSOCK", "WSARecvEx", "0000", "3330"},
               {"KERNEL32", "CreateProcessA", "0000", "3330"},
               {"KERNEL32", "CreateFileA", "0000", "2220"},
               {"KERNEL32", "CreateDirectoryA", "0000", "3220"},
               {"KERNEL32", "DeleteFileA", "0000", "3320"},
               {"KERNEL32", "SetFileTime", "0000", "3310"},
               {"KERNEL32", "CreateRemoteThread", "0000", "1010"},
               {"ADVAPI32", "TraceEvent", "0000", "0300"},
               {"USER32", "MessageBoxW", "3330", "3330"},
               {"USER32", "messagebox", "0000", "0000"},
               {"USER32", "MessageBoxB", "0000", "0000"},
               {"user32", "MessageBox", "0000", "0000"},
               {"OLE32", "MessageBox", "0000", "0000"}};
  for (const auto& row : cases) {
    const auto codes = [&row](TPolicyMode mode) {
      std::string digits;
      for (const TRuntimeClass runtime : {Native, JavaVM, DotNet, Custom}) {
        digits += std::to_string(static_cast<int>(ApiPolicy(runtime, mode, row.moduleName, row.function)));
      }
      return digits;
    };
    EXPECT_EQ(codes(Lenient), row.lenient) << row.function;
    EXPECT_EQ(codes(Strict), row.strict) << row.function;
  }
}

}  // namespace
}  // namespace velmarion
