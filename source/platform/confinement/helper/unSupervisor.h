// Process 1 of a run: traces every thread of the program, puts its watched calls to the server and holds it to its
// limits. The program can neither signal nor inspect it, and cannot outlive it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>

#include "platform/confinement/helper/unFilter.h"
#include "platform/confinement/helper/unMeter.h"
#include "platform/confinement/helper/unRunFiles.h"
#include "platform/confinement/helper/unStoppedCall.h"
#include "platform/confinement/unChannel.h"
#include "platform/confinement/unRunMessages.h"

namespace velmarion {

class TSupervisor {
 public:
  // All three must outlive it.
  TSupervisor(const TRunRequest& request, const TRunFiles& files, const TChannel& server);

  // Returns when no process of the program is left.
  TRunReport Run(const TFilter& filter);

 private:
  using TSteadyClock = std::chrono::steady_clock;

  void AwaitEvent(TSteadyClock::time_point until);
  bool HandleEvent(int waitOptions);
  void OnStop(pid_t thread, int status);
  void OnExec(pid_t thread);
  void OnCall(pid_t thread);
  void OnSignal(pid_t thread, int signal);
  void OnProgramEnd(int status);
  bool ServerAllows(TStoppedCall& stopped);
  void OnKernelBuffer(TStoppedCall& stopped, TKernelBuffer buffer);
  uint64_t KeptFileBytes(uint64_t usedSpace) const;
  void CheckSizes();
  // The first reason stands.
  void End(TEnding ending);

  const TRunRequest& Request;
  const TRunFiles& Files;
  const TStreams& Streams;
  const TStreams& ProgramStreams;
  const TChannel& Server;
  TDescriptor ChildSignals;
  uint64_t GivenSpace;  // what the files that the program was given take up, which it can neither change nor free
  dev_t RunDevice;      // of the memory that holds all the run's files
  uint64_t SpaceLimit;
  uint64_t SocketPairBytes;
  uint64_t PipesLeft;
  uint64_t SocketPairsLeft;

  pid_t Program = 0;
  bool Started = false;  // the launcher has become the program
  bool Ended = false;
  TMeter Meter;
  std::map<int, TFault> LastFaultBySignal;
  TRunReport Report;
};

}  // namespace velmarion
