// Runs programs in confinement. The work is done by a small helper program, started at the first run and kept for the
// next, so that the server itself never forks, traces or takes a signal. One thread at a time may use an object.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/confinement/unRunMessages.h"

namespace velmarion {

constexpr std::string_view SandboxHelperName = "velmarion-sandbox";

class TSandbox {
 public:
  // Decides on one of the request's watched calls while the calling thread of the program waits.
  using TWatcher = std::function<TCallAnswer(const TProgramCall&)>;

  explicit TSandbox(std::string helperPath);
  TSandbox(const TSandbox&) = delete;
  TSandbox& operator=(const TSandbox&) = delete;
  ~TSandbox();

  // No process of the program is left when this returns, or when the watcher's exception leaves it.
  TRunReport Run(const TRunRequest& request, const TWatcher& watcher, const std::stop_token& stop);

  // Runs a program that does nothing. Gives one line when that fails: why, and what to change.
  std::optional<std::string> FindFailure();

 private:
  class THelper;

  std::string HelperPath;
  std::unique_ptr<THelper> Helper;
};

}  // namespace velmarion
