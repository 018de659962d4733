// The file system of one run: a tmpfs that holds the work and temporary directories and, read-only, the files that the
// run was given and the system's programs and libraries. What is not mounted here does not exist for the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/confinement/unRunMessages.h"

namespace velmarion {

// One of the system's programs and libraries, or a place of them.
struct TSystemPath {
  std::string Path;
  std::string LinkTarget;  // of a symbolic link
  bool IsDirectory = false;
};

// Looking for them takes longer than building the rest of a run's root, so a helper looks once: its runs show what was
// installed when it started.
std::vector<TSystemPath> FindSystemPaths();

// Builds it and makes it the root of the calling process, which must be process 1 of a run.
void EnterRunRoot(const TRunRequest& request, const std::vector<TSystemPath>& system);

// Once the run's given files lie in their directory, nobody may change them.
void ProtectGivenFiles();

// Leaves a little more than `room` for the program to write, so that going beyond `room` shows in UsedRunSpace.
void LimitRunSpace(uint64_t room);

uint64_t UsedRunSpace();

}  // namespace velmarion
