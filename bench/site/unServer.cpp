/*
 * Runs a complete site in a temporary directory on a free loopback port. The script is started as
 * a child process, and its output file is watched until it reports that the site is up. Stop ends
 * the script and waits for it, so a later Start finds the port and files released. Memory is
 * measured from outside, by walking the process trees under the two pid files.
 */
#include "site/unServer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/unDescriptor.h"
#include "platform/unEnvironment.h"
#include "platform/unFiles.h"
#include "unBench.h"

namespace velmarion {
namespace {

// Binding to port zero makes the system choose, and getsockname tells which port it was. The probe
// closes on return, which frees the port for the server.
int FreePort() {
  const TDescriptor probe(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(probe.Get(), generic, size) != 0 || getsockname(probe.Get(), generic, &size) != 0)
    throw std::runtime_error("There is no free port");
  return ntohs(address.sin_port);
}

// The words are taken by value because the argument array needs writable strings that last through
// the call. Only standard output goes to the file.
pid_t Spawn(std::vector<std::string> command, const std::string& outputFile) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int failure = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("Can't start " + command[0]);
  return pid;
}

// Compilers and solutions are left out: the sandbox's helper starts them, and they are not the server's to answer for.
double TreeMegabytes(pid_t pid, std::string_view line, int depth) {
  double total = ProcessMegabytes(pid, line);
  if (depth == 0) return total;
  const std::string threads = fmt::format("/proc/{}/task/", pid);
  for (const std::string& thread : ListDirectory(threads)) {
    // Linux lists children under the thread that started them, so every thread is asked. A process
    // that has ended meanwhile reads as empty and adds nothing.
    std::istringstream children(ReadFile(threads + thread + "/children").value_or(""));
    for (pid_t child = 0; children >> child;) total += TreeMegabytes(child, line, depth - 1);
  }
  return total;
}

}  // namespace

TServer::TServer(const std::string& databaseFile) : Port(FreePort()) {
  namespace fs = std::filesystem;
  // Started by root, the site runs as a user of its own; a file that it has made stays its own when overwritten.
  fs::permissions(Directory.Path(), fs::perms::others_exec, fs::perm_options::add);
  // The first start lays out the installation, as copy_file makes no directories. The site is
  // stopped while its database is replaced.
  Start();
  Stop();
  fs::copy_file(databaseFile, Root + "database/VELMARIONDB.FDB", fs::copy_options::overwrite_existing);
  Start();
}

double TServer::Megabytes(std::string_view line) const {
  // Depth 2 takes in the process itself, its children and their children; depth 1 stops at the
  // children.
  constexpr int DownToHelpers = 2;
  constexpr int DownToWorkers = 1;
  return TreeMegabytes(std::stoi(ReadFile(Root + "apache/apache.pid").value_or("")), line, DownToHelpers) +
         TreeMegabytes(std::stoi(ReadFile(Root + "nginx/nginx.pid").value_or("")), line, DownToWorkers);
}

std::string TServer::ErrorLog() const {
  return ReadFile(Root + "!produce.txt").value_or("") + ReadFile(Root + "!!!error.txt").value_or("");
}

void TServer::Start() {
  const std::string output = Directory / "output.txt";
  // This must come before Spawn, which hands the current environment to the script.
  SetEnvironment("VELMARION_BUILD", VELMARION_BUILD);
  // With pdeathsig the script is told to end even if this process dies without calling Stop.
  Script = Spawn({"setpriv", "--pdeathsig", "TERM", CheckoutPath("run.sh"), "--root", Root, "--listen",
                  fmt::format("127.0.0.1:{}", Port)},
                 output);
  // Spawn empties the output file, so the message of an earlier start can't be taken for this
  // one's.
  while (ReadFile(output).value_or("").find("is running") == std::string::npos) {
    // While the script runs, waitpid returns 0 here; anything else means that it is gone.
    if (waitpid(Script, nullptr, WNOHANG) != 0) throw std::runtime_error("The site did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The front's settings name it as the one server of its upstream.
  const std::string settings = ReadFile(Root + "nginx/nginx.conf").value_or("");
  constexpr std::string_view Upstream = "server 127.0.0.1:";
  const size_t found = settings.find(Upstream);
  if (found == std::string::npos) throw std::runtime_error("The front names no upstream");
  ModulePortOfStart = std::stoi(settings.substr(found + Upstream.size()));
}

void TServer::Stop() {
  kill(Script, SIGTERM);
  waitpid(Script, nullptr, 0);
}

}  // namespace velmarion
