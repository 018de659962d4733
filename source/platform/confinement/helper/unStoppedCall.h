// A system call at which the filter has stopped a thread. Valid until the thread is resumed.
// Registers are the thread's own, so decisions may rest on them. Paths and descriptors can be changed by another thread
// after they were looked at, so they only inform the verdict.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/user.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/confinement/helper/unCallTable.h"
#include "platform/confinement/unRunMessages.h"

namespace velmarion {

// What a call makes that holds what is written to it in the kernel's memory until it is read.
enum class TKernelBuffer { None, Pipe, SocketPair };

class TStoppedCall {
 public:
  // Nothing when the thread has been killed meanwhile.
  static std::optional<TStoppedCall> Of(pid_t thread);

  // The size of the block of memory that the call asks for; 0 for any other call, and for a mere reservation.
  uint64_t RequestedMemory() const;
  TKernelBuffer MadeBuffer() const;
  // The call as the policy knows it; nothing when it concerns only the program itself.
  std::optional<TProgramCall> Translate() const;

  void SetOpenMode(const TOpenMode& mode);
  // Leaves the files that `isKept` picks as they are, under whatever name the call gives them: an open that would
  // change one only reads it.
  void SpareFiles(const std::function<bool(const struct stat&)>& isKept);
  // Carries out a change of mode itself, on the file that the call names at this moment, so that no other thread can
  // put another file in its place meanwhile. The files that `isKept` picks, and all beyond the device, keep theirs.
  void ChangeMode(dev_t device, const std::function<bool(const struct stat&)>& isKept);
  // Lets a change of owner that changes nothing succeed, as it does for any user. The program cannot give a file any
  // owner but those that it has, so there is nothing to carry out.
  void AnswerChangeOfOwner();
  // Turns sendfile into the copy between regular files that it does, or makes it fail as for descriptors it cannot use.
  void CopyInsteadOfSendfile();
  // Makes the call fail if it is one that no program may make.
  void RefuseIfUnsafe();
  // Makes it fail with the error, which the kernel could have given.
  void Refuse(int error) { Skip(-error); }

 private:
  explicit TStoppedCall(pid_t thread) : Thread(thread) {}

  uint64_t Argument(unsigned position) const;
  int IntArgument(unsigned position) const { return static_cast<int>(Argument(position)); }
  int OpenFlags() const;
  TWatchedFunction Function() const;
  bool IsLocalSocketCall() const;
  std::string ReadPath(std::optional<unsigned> position) const;
  // The name by which the supervisor finds what the program names; empty when it names nothing. A relative path is
  // relative to the descriptor at `directory`, or else to the program's current directory.
  std::string Locate(std::optional<unsigned> position) const;
  std::string Locate(unsigned position, std::optional<unsigned> directory) const;
  // The names by which the program reaches its own process mean the supervisor's in the supervisor's hands.
  std::string AsTheProgramSees(const std::string& path) const;
  // What a path names where the program looks it up; nothing when it leads nowhere, with errno saying why.
  std::optional<struct stat> Examine(std::optional<unsigned> position, bool followLink) const;
  static std::optional<struct stat> Examine(const std::string& path, bool followLink);
  std::optional<struct stat> ExamineDescriptor(int descriptor) const;
  bool Appends(int descriptor) const;
  // A file of the thread's in /proc.
  std::string ProcessFile(const std::string& name) const;
  // In place of the call, which returns the result.
  void Skip(int64_t result);
  void StoreRegisters();

  pid_t Thread;
  user_regs_struct Registers{};
  const TCallRow* Row = nullptr;  // none for the calls that map memory
};

}  // namespace velmarion
