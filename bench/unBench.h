// The benchmark's harness. Each source beside it declares a TBenchmark, measures its figures together with their
// references, and reports them. They run one after another, each in a process of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/core/unStatus.h"

namespace velmarion {

// A static object of this class adds a benchmark to the program.
class TBenchmark {
 public:
  TBenchmark(std::string_view name, void (*run)());
};

// A bound on the ratio of a figure to its reference.
struct TTarget {
  enum TSide { AtMost, AtLeast };

  TSide Side;
  double Ratio;
};

struct TMeasurement {
  double Figure = 0;
  double Reference = 0;
};

// Prints one line; a missed target also makes the program fail at its end.
void Report(std::string_view title, TMeasurement measurement, std::string_view unit, TTarget target);

double Milliseconds(const std::function<void()>& action);
double Percentile(std::vector<double> values, int percent);
inline double Median(const std::vector<double>& values) { return Percentile(values, 50); }

// The median times of the two actions, in milliseconds. They take turns, so that a busy machine slows both alike.
TMeasurement TimeInTurns(int turns, const std::function<void()>& figure, const std::function<void()>& reference);

// Starts the program with a plain posix_spawn and waits for it; throws unless it exits with 0.
void RunBare(std::string path);

// Throws on a failure, which must not pass for speed.
void Check(TStatus status);

// A line of /proc/PID/status, such as "VmRSS"; 0 for a process that has ended.
double ProcessMegabytes(int pid, std::string_view line);

// Both take a path from the checkout's root.
std::string CheckoutPath(std::string_view path);
std::string ReadCheckoutFile(std::string_view path);

}  // namespace velmarion
