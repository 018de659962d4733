#pragma once

namespace velmarion {

// The questions of the help page, by the numbers that links to them carry.
enum class THelpQuestion : int {
  None = 0,
  Cpp = 1,
  Pascal = 2,
  Java = 3,
  CSharp = 4,
  JSharp = 5,
  VisualBasic = 6,
  Verdicts = 7,
  LoadingProblems = 9,
  PackageContents = 10,
  Checkers = 11,
  ForeignCheckers = 12,
  ManyTests = 13,
  AutoLimits = 14,
  OwnCompilers = 15,
  SeveralMachines = 16,
  Upgrading = 17,
  ManyUsers = 18,
  SecurityViolations = 19,
  RunningAsService = 20,
};

}  // namespace velmarion
