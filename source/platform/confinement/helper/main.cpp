// velmarion-sandbox: runs other people's programs for the server.
//   --serve   takes requests from the channel on descriptor 3 until the server hangs up
//   --check   exits with 0 when this user can confine a program, else prints why not and what to change
//
// server -> helper (user and network namespaces) -> supervisor (process 1 of one run) -> program
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/confinement/helper/unMounts.h"
#include "platform/confinement/helper/unNamespaces.h"
#include "platform/confinement/helper/unSetupError.h"
#include "platform/confinement/helper/unSupervisor.h"
#include "platform/confinement/unSandbox.h"

namespace velmarion {

namespace {

TRunReport Supervise(const TRunRequest& request, const TFilter& filter, const std::vector<TSystemPath>& system,
                     const TChannel& server) {
  TRunFiles files(request);
  EnterRunRoot(request, system);
  files.CopyIn();
  ProtectGivenFiles();
  LimitRunSpace(request.Limits.OutputBytes);

  TRunReport report = TSupervisor(request, files, server).Run(filter);

  if (report.Ending == TEnding::Stopped) return report;
  if (request.KeepFiles && report.Ending == TEnding::Exited) report.NewFiles = files.CopyFilesOut();
  files.CopyStreamsOut();
  files.CopyNotesOut();
  return report;
}

// Returns the exit code, in the helper and in each supervisor alike.
int ServeRequests(const TChannel& server) {
  umask(S_IWGRP | S_IWOTH);
  EnterHelperNamespaces();
  const TFilter filter;
  const std::vector<TSystemPath> system = FindSystemPaths();
  while (const std::optional<TRunRequest> request = server.Receive<TRunRequest>()) {
    const pid_t supervisor = ForkIntoRunNamespaces();
    if (supervisor == 0) {
      return server.Send(THelperMessage(Supervise(*request, filter, system, server))) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    int status = 0;
    Checked(waitpid(supervisor, &status, 0), "wait for a run");
    if (status != 0) return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

int Serve() {
  const TChannel server{TDescriptor(HelperChannelNumber)};
  try {
    return ServeRequests(server);
  } catch (const std::exception& error) {
    std::ignore = server.Send(THelperMessage(TRunReport{.Ending = TEnding::Unconfined, .Failure = error.what()}));
    return EXIT_FAILURE;
  }
}

int Check() {
  const std::optional<std::string> failure = TSandbox("/proc/self/exe").FindFailure();
  if (failure) std::puts(failure->c_str());
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

}  // namespace velmarion

int main(int argc, char** argv) {
  const std::string_view option = argc == 2 ? argv[1] : "";
  if (option == "--serve") return velmarion::Serve();
  if (option == "--check") return velmarion::Check();
  std::fputs("usage: velmarion-sandbox --check\n", stderr);
  return EXIT_FAILURE;
}
