#include "platform/confinement/unSandbox.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "platform/confinement/unChannel.h"

namespace velmarion {

using namespace std::chrono_literals;

namespace {

// The helper enforces the limits. These only keep the server from waiting for ever on a helper that hangs.
constexpr auto ReportGrace = 60s;
constexpr auto ExitGrace = 5s;

// Neither the server's descriptors, nor its environment, nor its signal settings pass to the helper.
int Spawn(const std::string& path, const TDescriptor& channel, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel.Get(), HelperChannelNumber);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&actions, HelperChannelNumber + 1);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // In a group of its own, a Ctrl-C meant for the server is not mistaken for a failure of the sandbox.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::string name(SandboxHelperName);
  std::string option = "--serve";
  char* const arguments[] = {name.data(), option.data(), nullptr};
  char* const environment[] = {nullptr};
  const int error = posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, environment);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

TRunReport Unconfined(std::string failure) { return {.Ending = TEnding::Unconfined, .Failure = std::move(failure)}; }

}  // namespace

class TSandbox::THelper {
 public:
  // Throws std::system_error.
  static std::unique_ptr<THelper> Start(const std::string& path) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      throw std::system_error(errno, std::generic_category());
    }
    TDescriptor ours(ends[0]);
    const TDescriptor theirs(ends[1]);
    pid_t pid = 0;
    if (const int error = Spawn(path, theirs, pid)) throw std::system_error(error, std::generic_category());
    return std::make_unique<THelper>(pid, std::move(ours));
  }

  THelper(pid_t pid, TDescriptor socket) : Pid(pid), Channel(std::move(socket)) {}
  THelper(const THelper&) = delete;
  THelper& operator=(const THelper&) = delete;

  // The helper closes its end only after the last process of a run has gone.
  ~THelper() {
    Channel.HangUp();
    while (Channel.Await(ExitGrace) && Channel.Receive<THelperMessage>()) {
    }
    kill(Pid, SIGKILL);
    TEMP_FAILURE_RETRY(waitpid(Pid, nullptr, 0));
  }

  // An idle helper has nothing to say, so anything to read means that it has ended.
  bool HasEnded() const { return Channel.Await(0ms); }

  TRunReport Run(const TRunRequest& request, const TWatcher& watcher, const std::stop_token& stop) const {
    const std::stop_callback onStop(stop, [this] { Channel.HangUp(); });
    // A helper that could not set itself up has left its reason and gone, so read even when sending fails.
    std::ignore = Channel.Send(request);
    while (Channel.Await(request.Limits.WallTime + ReportGrace)) {
      std::optional<THelperMessage> message = Channel.Receive<THelperMessage>();
      if (!message) break;
      if (auto* report = std::get_if<TRunReport>(&*message)) return std::move(*report);
      if (!Channel.Send(watcher(std::get<TProgramCall>(*message)))) break;
    }
    return Unconfined("the sandbox helper ended without a report; see whether the system is short of memory");
  }

 private:
  pid_t Pid;
  TChannel Channel;
};

TSandbox::TSandbox(std::string helperPath) : HelperPath(std::move(helperPath)) {}
TSandbox::~TSandbox() = default;

TRunReport TSandbox::Run(const TRunRequest& request, const TWatcher& watcher, const std::stop_token& stop) {
  // Only a run that goes well hands the helper back; on every other way out it is ended here.
  std::unique_ptr<THelper> helper = std::move(Helper);
  try {
    if (!helper || helper->HasEnded()) helper = THelper::Start(HelperPath);
  } catch (const std::system_error& error) {
    return Unconfined("cannot start " + HelperPath + ": " + error.what() + "; ./run.sh installs it");
  }
  TRunReport report = helper->Run(request, watcher, stop);
  if (stop.stop_requested()) return {.Ending = TEnding::Stopped};
  if (report.Ending != TEnding::Unconfined) Helper = std::move(helper);
  return report;
}

std::optional<std::string> TSandbox::FindFailure() {
  constexpr uint64_t Plenty = 64 << 20;
  // No file is named, so the directory is only a place to build the sandbox's root on.
  const TRunRequest request{
      .Arguments = {"/bin/true"},
      .Limits = {.WallTime = 30s, .CpuTime = 30s, .MemoryBytes = Plenty, .OutputBytes = Plenty, .Tasks = 1},
      .Directory = "/tmp"};
  const TRunReport report = Run(request, {}, {});
  if (report.Ending == TEnding::Unconfined) return report.Failure;
  if (report.Ending == TEnding::Exited && report.Code == 0) return std::nullopt;
  return "/bin/true does not run in the sandbox; the system's programs and libraries must lie under /usr, /bin and "
         "/lib";
}

}  // namespace velmarion
