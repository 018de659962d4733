#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/confinement/unSandbox.h"
#include "platform/unDescriptor.h"
#include "platform/unFiles.h"
#include "support/unUnprivilegedInstallation.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint64_t Megabyte = 1 << 20;

class Sandbox : public testing::Test {
 protected:
  TRunReport Run(std::vector<std::string> arguments, const std::stop_token& stop = {}) {
    Request.Arguments = std::move(arguments);
    TRunReport report = Box.Run(Request, Watcher, stop);
    EXPECT_EQ(report.Failure, "");
    return report;
  }

  // Leaves the sample in the work area as "program".
  void Build(const std::string& sample) {
    WriteFile(WorkArea + "sample.cpp", Installation.ReadCheckoutFile("tests/platform/confinement/samples/" + sample));
    TRunRequest build = Request;
    build.Arguments = {"g++", "-w", "-o", "program", "sample.cpp"};
    build.Files = {"sample.cpp"};
    build.KeepFiles = true;
    build.Limits.MemoryBytes = 1024 * Megabyte;
    ASSERT_THAT(Box.Run(build, {}, {}).NewFiles, ElementsAre("program")) << Read("stderr");
  }

  std::string Read(const std::string& name) const { return ReadFile(WorkArea + name).value_or("(missing)"); }

  TUnprivilegedInstallation Installation;
  std::string WorkArea = Installation / "workarea/";
  TSandbox Box{Installation / "bin/velmarion-sandbox"};
  TSandbox::TWatcher Watcher;
  TRunRequest Request{.Limits = {.WallTime = 60s,
                                 .CpuTime = 60s,
                                 .MemoryBytes = 64 * Megabyte,
                                 .OutputBytes = 8 * Megabyte,
                                 .Tasks = 16,
                                 .Pipes = 16},
                      .Directory = WorkArea,
                      .Files = {"program", "input.txt"},
                      .StdInFile = "stdin",
                      .StdOutFile = "stdout",
                      .StdErrFile = "stderr"};
};

TEST_F(Sandbox, LeavesNoWayOut) {
  WriteFile(Installation / "secret.txt", "secret");
  WriteFile(WorkArea + "unlisted.txt", "secret");
  setenv("SERVER_SECRET", "1", 1);
  const TDescriptor inheritable(open((Installation / "secret.txt").c_str(), O_RDONLY));
  Build("tries_to_escape.cpp");

  EXPECT_EQ(Run({"program", Installation.Path(), std::to_string(getpid())}).Ending, TEnding::Exited);
  EXPECT_EQ(Read("stdout"), "done\n");

  Build("calls_32_bit_kernel.cpp");
  EXPECT_EQ(Run({"program"}).Ending, TEnding::Crashed);
}

TEST_F(Sandbox, HidesAnInstallationWithinAShownDirectoryButNotACompilerWithinThat) {
  std::filesystem::create_directories(Installation / "site/compiler");
  std::filesystem::create_directory_symlink("site/compiler", Installation / "link");
  for (const char* name : {"open", "database", "site/configuration", "site/compiler/tool"}) {
    WriteFile(Installation / name, std::string(name) + ";");
  }
  Request.ShownPaths = {Installation / "link/", Installation.Path(), "/", "", "/no/such/directory"};
  Request.HiddenPaths = {Installation / "site/", Installation / "database"};

  Run({"sh", "-c", "cd $0; cat open database site/configuration link/tool; echo >open || echo read-only",
       Installation.Path()});
  EXPECT_EQ(Read("stdout"), "open;site/compiler/tool;read-only\n");

  Request.ShownPaths = {Installation / "link/"};
  Run({"cat", Installation / "link/tool", Installation / "open"});
  EXPECT_EQ(Read("stdout"), "site/compiler/tool;");
}

TEST_F(Sandbox, LetsNothingButTheStreamsOutOfARun) {
  Build("plants_files.cpp");
  WriteFile(WorkArea + "input.txt", "input");
  WriteFile(WorkArea + "stdin", "input");

  EXPECT_EQ(Run({"program"}).Code, 0);
  EXPECT_THAT(ListDirectory(WorkArea), ElementsAre("input.txt", "program", "sample.cpp", "stderr", "stdin", "stdout"));
  EXPECT_EQ(Read("stdout") + Read("stderr"), "outerr");

  Run({"sh", "-c", "cat input.txt -; ls . /tmp"});
  EXPECT_EQ(Read("stdout"), "inputinput.:\ninput.txt\nprogram\n\n/tmp:\n");
}

TEST_F(Sandbox, KeepsOnlyRegularFilesAndNoMoreThanTheLimit) {
  Build("plants_files.cpp");
  Request.KeepFiles = true;
  EXPECT_THAT(Run({"program"}).NewFiles, ElementsAre("module.py"));
  EXPECT_THAT(Run({"truncate", "-s", "5M", "hole1", "hole2", "hole3"}).NewFiles, testing::SizeIs(1));
}

// A failure to copy in would count as the sandbox's own, and so let one submission hold up all the others.
TEST_F(Sandbox, BoundsTheNumberOfFilesYetTakesInAllThatARunHasLeft) {
  Request.KeepFiles = true;
  Request.Files = Run({"sh", "-c", "seq 5000 | xargs touch 2>/dev/null"}).NewFiles;
  EXPECT_THAT(Request.Files.size(), testing::AllOf(testing::Gt(4000), testing::Lt(5000)));

  WriteFile(WorkArea + "input.txt", "input");
  Request.Files.emplace_back("input.txt");
  Request.KeepFiles = false;
  Run({"cat", "input.txt"});
  EXPECT_EQ(Read("stdout"), "input");
}

TEST_F(Sandbox, BoundsProcessesAndLetsNoneOutliveTheRun) {
  const std::string lock = Installation / "utils/lock";
  WriteFile(lock, "");
  Request.UtilsDirectory = Installation / "utils";
  Build("forks_for_ever.cpp");

  EXPECT_EQ(Run({"program", "../utils/lock"}).Ending, TEnding::Exited);
  EXPECT_EQ(Read("stdout"), "15");
  EXPECT_EQ(flock(TDescriptor(open(lock.c_str(), O_RDONLY)).Get(), LOCK_EX | LOCK_NB), 0);
}

TEST_F(Sandbox, EndsAProgramThatOutgrowsALimit) {
  const struct {
    const char* way;
    TEnding ending;
  } cases[] = {{"heap", TEnding::OutOfMemory},        {"one-block", TEnding::OutOfMemory},
               {"last-thread", TEnding::OutOfMemory}, {"processes", TEnding::OutOfMemory},
               {"page-tables", TEnding::OutOfMemory}, {"output", TEnding::OutOfSpace},
               {"files", TEnding::OutOfSpace},        {"sleep", TEnding::OutOfTime},
               {"stopped", TEnding::OutOfTime},       {"traced-calls", TEnding::OutOfTime},
               {"copies", TEnding::OutOfSpace}};
  Build("outgrows.cpp");
  for (const auto& [way, ending] : cases) {
    Request.Limits.WallTime = ending == TEnding::OutOfTime ? 100ms : 60s;
    const TRunReport report = Run({"program", way});
    EXPECT_EQ(report.Ending, ending) << way;
    EXPECT_LT(report.PeakMemoryBytes, 1024 * Megabyte) << way;
    EXPECT_LE(Read("stdout").size(), Request.Limits.OutputBytes) << way;
  }
}

// Threads on every core would burn the time many times over before the clock ran out.
TEST_F(Sandbox, EndsAProgramOnceItsThreadsAndProcessesTogetherHaveUsedItsTime) {
  const std::pair<const char*, const char*> cases[] = {{"1", "60"}, {"4", "15"}};
  Build("spins_on_every_core.cpp");
  Request.Limits.Tasks = 64;
  Request.Limits.CpuTime = 8s;
  for (const auto& [processes, threads] : cases) {
    const TRunReport report = Run({"program", processes, threads});
    EXPECT_EQ(report.Ending, TEnding::OutOfTime) << processes;
    EXPECT_GE(report.CpuTime, 8s) << processes;
    EXPECT_LT(report.CpuTime, 9s) << processes;
  }
}

// Run-times size their pools of threads by the processors that they may use.
TEST_F(Sandbox, RunsAProgramOnTheProcessorsOfItsRunAndNoOthers) {
  cpu_set_t own;
  ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
  const uint64_t all = CPU_COUNT(&own);
  const std::pair<uint64_t, uint64_t> cases[] = {{0, all}, {1, 1}, {2, std::min<uint64_t>(2, all)}};
  for (const auto& [processors, seen] : cases) {
    Request.Limits.Processors = processors;
    EXPECT_EQ(Run({"nproc"}).Code, 0) << processors;
    EXPECT_EQ(Read("stdout"), std::to_string(seen) + "\n") << processors;
  }
  Request.Limits.Processors = 1;
  EXPECT_EQ(Run({"taskset", "--cpu-list", "0-" + std::to_string(all - 1), "nproc"}).Code, 1);
  EXPECT_THAT(Read("stderr"), HasSubstr("affinity"));
}

// What is written to a pipe or a socket stays in the kernel until it is read, out of every process's sight.
TEST_F(Sandbox, ChargesAProgramAllThatItsPipesAndSocketsCanHoldAndRefusesItMoreThanItsShare) {
  const struct {
    const char* way;
    const char* processes;
    uint64_t pipes, pairs;
    TEnding ending;
  } cases[] = {// a solver's share, or none, among as many processes as it takes to fill the memory
               {"pipes", "40", 16, 0, TEnding::Exited},
               {"socket-pairs", "40", 0, 0, TEnding::Exited},
               {"socket-pairs", "40", 0, 1, TEnding::Exited},
               // as many as can be had
               {"pipes", "40", 100000, 0, TEnding::OutOfMemory},
               {"socket-pairs", "40", 0, 100000, TEnding::OutOfMemory},
               {"pipes", "1", 100000, 0, TEnding::Exited},
               {"socket-pairs", "1", 0, 100000, TEnding::Exited}};
  Build("parks_in_the_kernel.cpp");
  Request.Limits.Tasks = 64;
  Request.Limits.MemoryBytes = 65 * Megabyte;
  for (const auto& [way, processes, pipes, pairs, ending] : cases) {
    Request.Limits.Pipes = pipes;
    Request.Limits.SocketPairs = pairs;
    const TRunReport report = Run({"program", way, processes});
    EXPECT_EQ(report.Ending, ending) << way << pipes << pairs;
    if (ending != TEnding::Exited) continue;
    uint64_t held = 0;
    std::istringstream lines(Read("stdout"));
    for (uint64_t taken = 0; lines >> taken;) held += taken;
    // A pipe never grows beyond 64 KB, and a pair holds less than 1 MB.
    EXPECT_LE(held, pipes * 64 * 1024 + pairs * Megabyte) << way << pipes << pairs;
    EXPECT_GE(report.PeakMemoryBytes, held) << way << pipes << pairs;
  }
}

TEST_F(Sandbox, ChargesAProgramAllOfItsOwnAndNothingOfTheServers) {
  const std::string serverMemory(100 * Megabyte, 'x');
  Build("hides_its_time.cpp");
  const TRunReport report = Run({"program"});
  EXPECT_GE(report.CpuTime, 195ms);
  EXPECT_LT(report.CpuTime, 295ms);
  EXPECT_GT(report.PeakMemoryBytes, Megabyte / 4);
  EXPECT_LT(report.PeakMemoryBytes, 8 * Megabyte);
}

// Its tmpfs is memory, which it could fill in place of its heap.
TEST_F(Sandbox, ChargesAProgramForTheFilesItKeepsButNotForItsOutputOrWhatItWasGiven) {
  const struct {
    std::vector<std::string> line;
    uint64_t least, most;
    int code;
  } cases[] = {{{"program", "20", "/tmp/kept"}, 20 * Megabyte, 28 * Megabyte, 0},
               {{"program", "20", "kept", "mapped"}, 20 * Megabyte, 28 * Megabyte, 0},
               {{"program", "20", "/dev/stdout"}, 0, 8 * Megabyte, 0},
               {{"program", "20", "/dev/stderr"}, 0, 8 * Megabyte, 0},
               // which it cannot write
               {{"program", "20", "input.txt"}, 0, 8 * Megabyte, 1}};
  Build("keeps_a_file.cpp");
  Request.Limits.MemoryBytes = Request.Limits.OutputBytes = 64 * Megabyte;
  for (const auto& [line, least, most, code] : cases) {
    WriteFile(WorkArea + "input.txt", std::string(20 * Megabyte, 'x'));
    const TRunReport report = Run(line);
    EXPECT_EQ(report.Ending, TEnding::Exited) << line[2];
    EXPECT_EQ(report.Code, code) << line[2];
    EXPECT_GE(report.PeakMemoryBytes, least) << line[2];
    EXPECT_LE(report.PeakMemoryBytes, most) << line[2];
  }
  EXPECT_EQ(Run({"program", "40", "/tmp/kept"}).Ending, TEnding::Exited);
  Request.Limits.MemoryBytes = 32 * Megabyte;
  EXPECT_EQ(Run({"program", "40", "/tmp/kept"}).Ending, TEnding::OutOfMemory);
}

// What it was given and its streams are no room of its own: it can change neither its files nor its input, and cannot
// read back its output.
TEST_F(Sandbox, LeavesAProgramNoRoomInWhatItWasGivenOrInItsStreams) {
  Build("stores_out_of_sight.cpp");
  Request.Limits.MemoryBytes = 32 * Megabyte;
  Request.Limits.OutputBytes = 64 * Megabyte;
  const auto run = [&](const char* way) {
    for (const char* name : {"input.txt", "stdin"}) WriteFile(WorkArea + name, std::string(40 * Megabyte, 'x'));
    return Run({"program", way, "20"});
  };
  for (const char* way :
       {"writes-input", "reopens-input-by-a-link", "unlocks-input", "unlocks-input-by-link", "writes-stdin",
        "reopens-stdin", "reads-stdout", "reopens-stdout", "maps-stderr", "unlocks-stderr"}) {
    const TRunReport report = run(way);
    EXPECT_EQ(report.Ending, TEnding::Exited) << way;
    EXPECT_EQ(report.Code, 3) << way;
  }
  // The pages of its input that it maps are resident, but they are no pages of its own file.
  EXPECT_EQ(run("maps-input").Ending, TEnding::OutOfMemory);
  EXPECT_EQ(run("changes-own-mode").Code, 0);
  EXPECT_EQ(run("honest").Code, 0);
  EXPECT_EQ(Read("stdout"), "read\n");
}

// Copies that keep the owner of their original give it the one that it has; no other can be had.
TEST_F(Sandbox, LetsAProgramGiveItsFilesOnlyTheOwnersThatTheyHave) {
  Run({"sh", "-c",
       "touch mine && chown $(id -u):$(id -g) mine && chown -h :$(id -g) mine && echo kept; "
       "chown 0 mine; chown :0 mine; chown $(id -u) /usr/bin/env; chown $(id -u) missing"});
  EXPECT_EQ(Read("stdout"), "kept\n");
  const std::string errors = Read("stderr");
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 4) << errors;
  EXPECT_EQ(errors.find("Function not implemented"), std::string::npos) << errors;
  for (const char* refused : {"'mine': Operation not permitted", "'/usr/bin/env': Operation not permitted",
                              "'missing': No such file or directory"})
    EXPECT_THAT(errors, HasSubstr(refused));
}

// The run holds what it gave, so that a given file that the program deletes, renames or replaces frees none of its
// room, even by a name that the supervisor cannot follow.
TEST_F(Sandbox, ChargesAProgramForWhatItKeepsWhereAGivenFileWas) {
  Build("stores_out_of_sight.cpp");
  Request.Limits.MemoryBytes = 32 * Megabyte;
  Request.Limits.OutputBytes = 64 * Megabyte;
  for (const char* way : {"deletes-input", "deletes-input-by-detour", "renames-input", "replaces-input"}) {
    for (const auto& [megabytes, ending] : {std::pair{"20", TEnding::Exited}, {"36", TEnding::OutOfMemory}}) {
      WriteFile(WorkArea + "input.txt", std::string(40 * Megabyte, 'x'));
      const TRunReport report = Run({"program", way, megabytes});
      EXPECT_EQ(report.Ending, ending) << way << " " << megabytes;
      if (ending == TEnding::Exited) {
        EXPECT_EQ(report.Code, 0) << way;
      }
    }
  }
}

TEST_F(Sandbox, StopsOnRequestAndRunsAgainAfterwards) {
  Request.Limits.WallTime = 1h;
  Request.Watched = {TWatchedFunction::CreateProcess};
  std::stop_source stop;
  std::jthread stopper;
  Watcher = [&](const TProgramCall&) {
    stopper = std::jthread([&] {
      std::this_thread::sleep_for(50ms);
      stop.request_stop();
    });
    return TCallAnswer{.Allowed = true};
  };
  EXPECT_EQ(Run({"env", "/bin/sleep", "3600"}, stop.get_token()).Ending, TEnding::Stopped);
  EXPECT_EQ(Run({"true"}).Ending, TEnding::Exited);
}

TEST_F(Sandbox, SaysWhyItCannotConfineAndRunsNothing) {
  EXPECT_EQ(Box.FindFailure(), std::nullopt);
  EXPECT_THAT(TSandbox(Installation / "missing").FindFailure(), testing::Optional(HasSubstr("run.sh")));

  // Within a run namespaces are forbidden, as they are on a locked-down machine.
  Request.UtilsDirectory = Installation / "bin";
  Request.Limits.SocketPairs = 1;  // for its channel
  EXPECT_EQ(Run({"../utils/velmarion-sandbox", "--check"}).Code, 1);
  EXPECT_THAT(Read("stdout"), testing::MatchesRegex("cannot create a user namespace: .*sysctl [^\n]*\n"));

  Request.Directory = Installation / "no-such-directory/";
  EXPECT_EQ(Box.Run(Request, {}, {}).Ending, TEnding::Unconfined);
}

}  // namespace
}  // namespace velmarion
