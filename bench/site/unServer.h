#pragma once

#include <sys/types.h>

#include <string>

#include "support/unTemporaryDirectory.h"

namespace velmarion {

// A temporary installation with the shipped settings and a copy of a database, served by run.sh while the object lives.
class TServer {
 public:
  explicit TServer(const std::string& databaseFile);
  ~TServer() { Stop(); }

  // One line of /proc/PID/status, added up over the front's and Apache's processes and the sandbox's helpers.
  double Megabytes(std::string_view line) const;
  // Apache's own port on loopback, behind the front, for this start.
  int ModulePort() const { return ModulePortOfStart; }
  // What pages, judging and the keeper have complained of.
  std::string ErrorLog() const;

  const int Port;

 private:
  void Start();
  void Stop();

  const TTemporaryDirectory Directory;
  const std::string Root = Directory / "root/";
  pid_t Script = 0;
  int ModulePortOfStart = 0;
};

}  // namespace velmarion
