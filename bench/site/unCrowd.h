#pragma once

#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "site/unBrowser.h"

namespace velmarion {

// Participants at their browsers, a thread for each. All have the scoreboard open, and now and then one opens a problem
// or submits a solution and waits for its verdict.
class TCrowd {
 public:
  struct TTally {
    std::vector<double> Milliseconds;  // of each request
    std::vector<std::string> Failures;
    int Submissions = 0;
    int Verdicts = 0;
  };

  TCrowd(int port, std::span<const TParticipant> participants, std::string solution);

  TTally Disperse();

 private:
  void TakePart(const std::stop_token& stop, const TParticipant& participant);
  // Times one request, and notes its failure.
  void Ask(const std::function<void()>& request);
  void Count(int& counter);

  const int Port;
  const std::string Solution;
  std::mutex TallyLock;
  TTally Tally;
  std::vector<std::jthread> Threads;
};

}  // namespace velmarion
