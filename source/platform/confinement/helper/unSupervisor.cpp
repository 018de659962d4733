#include "platform/confinement/helper/unSupervisor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "platform/confinement/helper/unFaults.h"
#include "platform/confinement/helper/unLauncher.h"
#include "platform/confinement/helper/unMounts.h"
#include "platform/confinement/helper/unProcessStatus.h"
#include "platform/confinement/helper/unSetupError.h"

namespace velmarion {

namespace {

constexpr std::chrono::milliseconds SamplingPeriod(10);

constexpr uint64_t BlockBytes = 512;

// A file's blocks, as the space of its file system counts them.
uint64_t AllocatedBytes(const TDescriptor& file) {
  struct stat status {};
  return fstat(file.Get(), &status) == 0 ? static_cast<uint64_t>(status.st_blocks) * BlockBytes : 0;
}

// Those of a file of the work directory, if there is one.
uint64_t AllocatedBytes(const std::string& name) {
  struct stat status {};
  const bool found = !name.empty() && fstatat(AT_FDCWD, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  return found ? static_cast<uint64_t>(status.st_blocks) * BlockBytes : 0;
}

// What each end has sent and its peer not yet read is bounded by its send buffer, except for one last message of up to
// that size again. The size is the machine's own setting, so it is read off a pair of our own.
uint64_t MeasureSocketPairBytes() {
  int ends[2];
  Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), "make a pair of sockets");
  const TDescriptor first(ends[0]);
  const TDescriptor second(ends[1]);
  int size = 0;
  socklen_t length = sizeof size;
  Checked(getsockopt(first.Get(), SOL_SOCKET, SO_SNDBUF, &size, &length), "measure a socket's buffer");
  return 2 * 2 * static_cast<uint64_t>(size);
}

dev_t RunFilesDevice() {
  struct stat root {};
  Checked(stat("/", &root), "look at the run's files");
  return root.st_dev;
}

TDescriptor WatchChildSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGCHLD);
  Checked(sigprocmask(SIG_BLOCK, &signals, nullptr), "block SIGCHLD");
  return TDescriptor(Checked(signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC), "watch SIGCHLD"));
}

}  // namespace

TSupervisor::TSupervisor(const TRunRequest& request, const TRunFiles& files, const TChannel& server)
    : Request(request),
      Files(files),
      Streams(files.Streams()),
      ProgramStreams(files.ProgramStreams()),
      Server(server),
      ChildSignals(WatchChildSignals()),
      // A checker's notes are its own, to write as it pleases.
      GivenSpace(UsedRunSpace() - AllocatedBytes(request.NotesFile)),
      RunDevice(RunFilesDevice()),
      SpaceLimit(GivenSpace + request.Limits.OutputBytes),
      SocketPairBytes(MeasureSocketPairBytes()),
      PipesLeft(request.Limits.Pipes),
      SocketPairsLeft(request.Limits.SocketPairs) {}

TRunReport TSupervisor::Run(const TFilter& filter) {
  if (getpid() != 1) throw TSetupError("the supervisor is not in a process namespace of its own");
  Program = Launch(Request, ProgramStreams, filter);
  Meter.Add(Program);

  const auto deadline = TSteadyClock::now() + Request.Limits.WallTime;
  auto nextSample = TSteadyClock::now() + SamplingPeriod;
  // One event a turn, so that no flood of them can hold off the clock.
  while (!Ended) {
    if (!HandleEvent(WNOHANG)) AwaitEvent(nextSample);
    if (const auto now = TSteadyClock::now(); !Ended && now >= nextSample) {
      nextSample = now + SamplingPeriod;
      CheckSizes();
      // A program on every core would burn its time many times over before the clock ran out.
      if (now >= deadline || Meter.SampleCpuTime() > Request.Limits.CpuTime) End(TEnding::OutOfTime);
      // The server speaks only when it is asked, so this is its hang-up.
      if (Server.Await({})) End(TEnding::Stopped);
    }
  }
  while (HandleEvent(0)) {
  }

  const uint64_t usedSpace = UsedRunSpace();
  Meter.SampleLeftFiles(KeptFileBytes(usedSpace));
  // A program that overran a limit between two looks has overrun it all the same.
  if (Report.Ending == TEnding::Exited || Report.Ending == TEnding::Crashed) {
    if (Meter.CpuTime() > Request.Limits.CpuTime) Report.Ending = TEnding::OutOfTime;
    if (usedSpace > SpaceLimit) Report.Ending = TEnding::OutOfSpace;
    if (Meter.PeakBytes() > Request.Limits.MemoryBytes) Report.Ending = TEnding::OutOfMemory;
  }
  Report.CpuTime = Meter.CpuTime();
  Report.PeakMemoryBytes = Meter.PeakBytes();
  return Report;
}

void TSupervisor::AwaitEvent(TSteadyClock::time_point until) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - TSteadyClock::now());
  pollfd entry{.fd = ChildSignals.Get(), .events = POLLIN};
  if (poll(&entry, 1, std::max<int>(wait.count(), 0)) <= 0) return;
  signalfd_siginfo taken{};
  std::ignore = read(ChildSignals.Get(), &taken, sizeof taken);
}

// Returns whether there was one.
bool TSupervisor::HandleEvent(int waitOptions) {
  // Only a peek: a process's CPU clock can be read while it is a zombie, but not once it is reaped.
  siginfo_t event{};
  if (waitid(P_ALL, 0, &event, WEXITED | WNOWAIT | __WALL | waitOptions) != 0 || event.si_pid == 0) return false;
  const pid_t thread = event.si_pid;
  if (event.si_code != CLD_TRAPPED) {
    const int status = Meter.Reap(thread);
    if (thread == Program && !Ended) OnProgramEnd(status);
    return true;
  }
  // Takes the stop and never a death, which may have overtaken it and has its own turn.
  event = {};
  if (waitid(P_PID, thread, &event, WSTOPPED | WNOHANG | __WALL) == 0 && event.si_pid == thread) {
    OnStop(thread, event.si_status);
  }
  return true;
}

void TSupervisor::OnStop(pid_t thread, int status) {
  Meter.Add(thread);
  const int event = status >> 8;
  const int signal = event == 0 ? status : 0;
  if (!Ended) {
    if (event == PTRACE_EVENT_EXEC) OnExec(thread);
    if (event == PTRACE_EVENT_SECCOMP && Started) OnCall(thread);
    if (signal != 0) OnSignal(thread, signal);
  }
  if (Ended) {
    kill(thread, SIGKILL);
  } else {
    // Job control has no meaning here: a program that stops itself simply goes on.
    ptrace(PTRACE_CONT, thread, nullptr, static_cast<unsigned long>(signal));
  }
}

void TSupervisor::OnExec(pid_t thread) {
  if (std::exchange(Started, true)) return;
  Meter.Discount(thread);
  // Its capabilities already put this process beyond the program's reach; this is a second lock.
  Checked(prctl(PR_SET_DUMPABLE, 0), "close the supervisor to inspection");
  // Static arrays are one block that is asked for at the start.
  const auto status = ReadProcessStatus(thread);
  if (status && status->DataBytes > std::max(Request.Limits.MemoryBytes, LargeMappingBytes)) End(TEnding::OutOfMemory);
}

void TSupervisor::OnCall(pid_t thread) {
  std::optional<TStoppedCall> stopped = TStoppedCall::Of(thread);
  if (!stopped) return;
  if (stopped->RequestedMemory() > Request.Limits.MemoryBytes) return End(TEnding::OutOfMemory);
  if (const TKernelBuffer buffer = stopped->MadeBuffer(); buffer != TKernelBuffer::None) {
    return OnKernelBuffer(*stopped, buffer);
  }
  if (!Request.Watched.empty() && !ServerAllows(*stopped)) return End(TEnding::Forbidden);
  // Honest programs open for writing what they only read, on every test and whatever the policy. It is the mount of
  // the given files and the run's hold on them that keep them and their room, so a name that changes after this look
  // gains nothing, and the program may as well delete or rename its links to what it was given.
  if (!Request.FilesWritable) stopped->SpareFiles([this](const struct stat& file) { return Files.IsGiven(file); });
  stopped->ChangeMode(RunDevice, [this](const struct stat& file) { return Files.KeepsItsMode(file); });
  stopped->AnswerChangeOfOwner();
  stopped->CopyInsteadOfSendfile();
  stopped->RefuseIfUnsafe();
}

bool TSupervisor::ServerAllows(TStoppedCall& stopped) {
  std::optional<TProgramCall> call = stopped.Translate();
  if (!call || std::ranges::find(Request.Watched, call->Function) == Request.Watched.end()) return true;
  call->ProcessId = Program;
  const auto answer = Server.Send(THelperMessage(*call)) ? Server.Receive<TCallAnswer>() : std::nullopt;
  if (!answer || !answer->Allowed) return false;
  if (call->Function == TWatchedFunction::CreateFile && answer->OpenMode != call->OpenMode) {
    stopped.SetOpenMode(answer->OpenMode);
  }
  return true;
}

// Beyond its allowance a program is refused as the kernel refuses a user with too many pipes. A call that fails
// otherwise is charged all the same, which no harmless program has to fear.
void TSupervisor::OnKernelBuffer(TStoppedCall& stopped, TKernelBuffer buffer) {
  const bool pipe = buffer == TKernelBuffer::Pipe;
  uint64_t& left = pipe ? PipesLeft : SocketPairsLeft;
  if (left == 0) return stopped.Refuse(ENFILE);
  --left;
  Meter.ChargeKernelBuffer(pipe ? PipeBytes : SocketPairBytes);
}

// A fault is no verdict by itself: virtual machines take and handle them in their normal course.
void TSupervisor::OnSignal(pid_t thread, int signal) {
  // A tracer sees this one even when the program ignores it, as most run-times do.
  if (signal == SIGXFSZ) return End(TEnding::OutOfSpace);
  const TFault fault = FaultOfPendingSignal(thread);
  if (fault == TFault::OtherSignal) return;
  LastFaultBySignal[signal] = fault;
  if (Report.FirstFault == TFault::None) Report.FirstFault = fault;
}

void TSupervisor::OnProgramEnd(int status) {
  Report.Code = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
  if (Started && WIFEXITED(status)) return End(TEnding::Exited);
  if (Started) {
    const auto known = LastFaultBySignal.find(Report.Code);
    Report.FatalFault = known != LastFaultBySignal.end() ? known->second : TFault::OtherSignal;
    return End(TEnding::Crashed);
  }
  // An image too large to be mapped is found out when exec can no longer return.
  if (WIFSIGNALED(status) || Report.Code == ENOMEM) return End(TEnding::OutOfMemory);
  Report.StartError = ExplainLaunchExit(Report.Code, Streams);
  End(TEnding::NotStarted);
}

// The run's tmpfs lies in memory, and a program could keep there what its limit would not let it hold. Left out are the
// files that it was given and its standard output and error: the judge reads those back, honest programs fill them,
// and the output limit bounds them. It can write none of the first, and read back none of the second.
uint64_t TSupervisor::KeptFileBytes(uint64_t usedSpace) const {
  uint64_t left = GivenSpace;
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) left += AllocatedBytes(Streams[stream]);
  return usedSpace > left ? usedSpace - left : 0;
}

void TSupervisor::CheckSizes() {
  const uint64_t usedSpace = UsedRunSpace();
  Meter.SampleMemory(KeptFileBytes(usedSpace), [this](pid_t process) {
    return ReadMappedBytesOf(process, RunDevice, [this](ino_t inode) {
      struct stat file {};
      file.st_dev = RunDevice;
      file.st_ino = inode;
      return !Files.IsGiven(file);
    });
  });
  if (Meter.PeakBytes() > Request.Limits.MemoryBytes) End(TEnding::OutOfMemory);
  if (usedSpace > SpaceLimit) End(TEnding::OutOfSpace);
}

void TSupervisor::End(TEnding ending) {
  if (std::exchange(Ended, true)) return;
  Report.Ending = ending;
  // From process 1 this is everything else in the namespace, and nothing beyond it.
  kill(-1, SIGKILL);
}

}  // namespace velmarion
