// velmarion-bench [NAME...]: runs the named benchmarks, or all of them. Only an optimised build gives true figures.
#include "unBench.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/unFiles.h"

namespace velmarion {
namespace {

// The map is made on first use, so TBenchmark objects can register during static initialisation in
// whatever order it happens. Being sorted, it also sets the order of the runs.
std::map<std::string_view, void (*)()>& Benchmarks() {
  static std::map<std::string_view, void (*)()> benchmarks;
  return benchmarks;
}

// Each child has its own copy after the fork; the parent learns the result from the exit status.
bool AllTargetsMet = true;

// Whatever the benchmark changes in the process, such as its user, ends with it.
[[noreturn]] void RunInChild(void (*run)()) {
  try {
    run();
  } catch (const std::exception& error) {
    fmt::print("  FAILED: {}\n", error.what());
    AllTargetsMet = false;
  }
  std::exit(AllTargetsMet ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Returns whether it met all its targets.
bool RunBenchmark(std::string_view name, void (*run)()) {
  fmt::print("\n{:<80}{:>10} {:>10} {:<4}{:>6}  {}\n", name, "figure", "reference", "", "ratio", "target");
  // Text still in the buffer at the fork would be printed by both processes.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) RunInChild(run);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) fmt::print("  FAILED: it crashed\n");
  return child > 0 && status == 0;
}

int RunBenchmarks(const std::vector<std::string_view>& names) {
  for (const std::string_view name : names) {
    // All names are checked before anything runs, so a misspelt one costs no time.
    if (Benchmarks().contains(name)) continue;
    fmt::print(stderr, "There is no benchmark \"{}\"\n", name);
    return EXIT_FAILURE;
  }
  bool met = true;
  for (const auto& [name, run] : Benchmarks()) {
    // RunBenchmark stands before && so that the remaining benchmarks still run after a missed
    // target.
    if (names.empty() || std::ranges::count(names, name) != 0) met = RunBenchmark(name, run) && met;
  }
  return met ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// With emplace, a second benchmark of the same name is ignored and the first stays.
TBenchmark::TBenchmark(std::string_view name, void (*run)()) { Benchmarks().emplace(name, run); }

void Report(std::string_view title, TMeasurement measurement, std::string_view unit, TTarget target) {
  const double ratio = measurement.Figure / measurement.Reference;
  const bool atMost = target.Side == TTarget::AtMost;
  // A figure of 12 against a reference of 10 gives 1.2, which meets "at most 1.5" and misses "at
  // least 1.5".
  const bool met = atMost ? ratio <= target.Ratio : ratio >= target.Ratio;
  AllTargetsMet = AllTargetsMet && met;
  fmt::print("  {:<78}{:>10.3f} {:>10.3f} {:<4}{:>6.2f}  {} {:<5} {}\n", title, measurement.Figure,
             measurement.Reference, unit, ratio, atMost ? "<=" : ">=", target.Ratio, met ? "met" : "MISSED");
  std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  // Of 200 values, percent 95 picks index 190, the 191st smallest. An empty list or percent 100
  // leads past the end, and at() throws.
  return values.at(values.size() * percent / 100);
}

TMeasurement TimeInTurns(int turns, const std::function<void()>& figure, const std::function<void()>& reference) {
  std::vector<double> figures;
  std::vector<double> references;
  // Taking turns spreads a slow spell of the machine over both sides, and the medians drop single
  // outliers.
  for (int turn = 0; turn < turns; ++turn) {
    figures.push_back(Milliseconds(figure));
    references.push_back(Milliseconds(reference));
  }
  return {Median(figures), Median(references)};
}

// The program gets an empty environment, and the path is not searched for in PATH. A nonzero exit
// or a signal counts as failure.
void RunBare(std::string path) {
  char* const arguments[] = {path.data(), nullptr};
  char* const environment[] = {nullptr};
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, arguments, environment) != 0 ||
      waitpid(pid, &status, 0) != pid || status != 0) {
    throw std::runtime_error(path + " failed");
  }
}

void Check(TStatus status) {
  if (Failed(status)) throw std::runtime_error("A measured step failed with " + ErrorCodeName(status));
}

double ProcessMegabytes(int pid, std::string_view line) {
  constexpr double KilobytesPerMegabyte = 1024;
  const std::string status = ReadFile(fmt::format("/proc/{}/status", pid)).value_or("");
  const size_t name = status.find(line);
  // For the line "VmRSS" and the text "VmRSS:  2048 kB", the extra 1 skips the colon, stod reads
  // 2048, and the result is 2. A process that is gone, or has no such line, counts as 0.
  return name == std::string::npos ? 0 : std::stod(status.substr(name + line.size() + 1)) / KilobytesPerMegabyte;
}

// The checkout's path is a string literal fixed when this is compiled, so the program finds its
// files from whatever directory it is started in.
std::string CheckoutPath(std::string_view path) { return VELMARION_CHECKOUT "/" + std::string(path); }

std::string ReadCheckoutFile(std::string_view path) {
  std::optional<std::string> bytes = ReadFile(CheckoutPath(path));
  if (!bytes) throw std::runtime_error("Can't read " + CheckoutPath(path));
  return *std::move(bytes);
}

}  // namespace velmarion

// The program's own name is skipped; with no arguments the list is empty, which selects every
// benchmark.
int main(int argc, char** argv) { return velmarion::RunBenchmarks({argv + 1, argv + argc}); }
