// Carries files between the server's directory and a run. The program never holds a descriptor of the server's: even
// its standard streams are nameless files of the run's own tmpfs.
#pragma once

#include <sys/stat.h>

#include <array>
#include <string>
#include <vector>

#include "platform/confinement/unRunMessages.h"
#include "platform/unDescriptor.h"

namespace velmarion {

// Input, output and error.
using TStreams = std::array<TDescriptor, 3>;

class TRunFiles {
 public:
  // Must be made while the server's directory is still within reach. The request must outlive it.
  explicit TRunFiles(const TRunRequest& request);

  // The rest is called with the run's work directory as the current one.
  void CopyIn();
  // The run's own descriptors of the streams, which can read and write them all.
  const TStreams& Streams() const { return StandardStreams; }
  // The program's: it can only read its input, and only write its output and errors.
  const TStreams& ProgramStreams() const { return ProgramStreamCopies; }
  // Whether the file is one of those that the program was given and may only read, under whatever name.
  bool IsGiven(const struct stat& file) const;
  // Whether the program must leave the file's mode as the run set it: a given file, or a stream.
  bool KeepsItsMode(const struct stat& file) const;

  // Only once no process of the program is left to change things meanwhile.
  void CopyStreamsOut() const;
  void CopyNotesOut() const;
  // Returns the names that were not copied in.
  std::vector<std::string> CopyFilesOut() const;

 private:
  void Export(const TDescriptor& file, const std::string& name) const;

  const TRunRequest& Request;
  TDescriptor ServerDirectory;
  TStreams StandardStreams;
  TStreams ProgramStreamCopies;
  // Held open, so that what the program may only read stays in its room even when a name of it goes.
  std::vector<std::pair<TDescriptor, struct stat>> GivenFiles;
};

}  // namespace velmarion
