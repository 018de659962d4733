// velmarion-bench [NAME...]: runs the named benchmarks, or all of them. Only an optimised build gives true figures.
#include "unBench.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

namespace velmarion {
namespace {

std::map<std::string_view, void (*)()>& Benchmarks() {
  static std::map<std::string_view, void (*)()> benchmarks;
  return benchmarks;
}

bool AllTargetsMet = true;

double Milliseconds(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double>& values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void RunBenchmarks(const std::vector<std::string_view>& names) {
  for (const std::string_view name : names) {
    if (!Benchmarks().contains(name)) throw std::runtime_error(fmt::format("There is no benchmark \"{}\"", name));
  }
  for (const auto& [name, run] : Benchmarks()) {
    if (!names.empty() && std::ranges::count(names, name) == 0) continue;
    fmt::print("\n{:<62}{:>10} {:>10} {:<6}{:>6}  {}\n", name, "figure", "reference", "", "ratio", "target");
    run();
  }
}

}  // namespace

TBenchmark::TBenchmark(std::string_view name, void (*run)()) { Benchmarks().emplace(name, run); }

void Report(std::string_view title, TMeasurement measurement, std::string_view unit, TTarget target) {
  const double ratio = measurement.Figure / measurement.Reference;
  const bool atMost = target.Side == TTarget::AtMost;
  const bool met = atMost ? ratio <= target.Ratio : ratio >= target.Ratio;
  AllTargetsMet = AllTargetsMet && met;
  fmt::print("  {:<60}{:>10.3f} {:>10.3f} {:<6}{:>6.2f}  {} {:<5} {}\n", title, measurement.Figure,
             measurement.Reference, unit, ratio, atMost ? "<=" : ">=", target.Ratio, met ? "met" : "MISSED");
  std::fflush(stdout);
}

TMeasurement TimeInTurns(int turns, const std::function<void()>& figure, const std::function<void()>& reference) {
  std::vector<double> figures;
  std::vector<double> references;
  for (int turn = 0; turn < turns; ++turn) {
    figures.push_back(Milliseconds(figure));
    references.push_back(Milliseconds(reference));
  }
  return {Median(figures), Median(references)};
}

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

}  // namespace velmarion

int main(int argc, char** argv) {
  try {
    velmarion::RunBenchmarks({argv + 1, argv + argc});
    return velmarion::AllTargetsMet ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
