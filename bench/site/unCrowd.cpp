#include "site/unCrowd.h"

#include <random>

#include "unBench.h"

namespace velmarion {
namespace {

constexpr std::chrono::milliseconds Tick{2000};  // at which a table that waits for a verdict reloads itself
constexpr int TicksPerGrid = 5;
// On average. With 300 participants that is a submission a second, more than one machine judges, so a queue builds up.
constexpr int TicksPerProblemPage = 30;
constexpr int TicksPerSubmission = 150;

}  // namespace

TCrowd::TCrowd(int port, std::span<const TParticipant> participants, std::string solution)
    : Port(port), Solution(std::move(solution)) {
  for (const TParticipant& participant : participants)
    Threads.emplace_back([this, participant](const std::stop_token& stop) { TakePart(stop, participant); });
}

TCrowd::TTally TCrowd::Disperse() {
  for (std::jthread& thread : Threads) thread.request_stop();
  Threads.clear();
  return std::move(Tally);
}

void TCrowd::TakePart(const std::stop_token& stop, const TParticipant& participant) {
  std::mt19937 random(participant.UserId);
  TBrowser browser(Port);
  bool waiting = false;
  const auto loadOwnTable = [&] {
    const bool hasWaited = std::exchange(waiting, AwaitsVerdict(browser.Get(participant.OwnTable())));
    if (hasWaited && !waiting) Count(Tally.Verdicts);
  };

  // By the clock and not by pauses, so that a slow site gets no fewer requests.
  auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % Tick.count());
  for (auto tick = random(); std::this_thread::sleep_until(next), !stop.stop_requested(); ++tick, next += Tick) {
    if (tick % TicksPerGrid == 0) Ask([&] { browser.Get(participant.Grid()); });

    const bool submits = !waiting && random() % TicksPerSubmission == 0;
    if (submits) {
      Ask([&] { browser.Submit(participant, Solution); });
      Count(Tally.Submissions);
    }
    const bool opensProblem = submits || random() % TicksPerProblemPage == 0;
    if (opensProblem) {
      Ask([&] { browser.Get(participant.ProblemPage()); });
      Ask([&] { browser.Get(participant.SubmissionForm()); });
    }
    if (opensProblem || waiting) Ask(loadOwnTable);
  }
}

void TCrowd::Ask(const std::function<void()>& request) {
  try {
    const double time = Milliseconds(request);
    const std::lock_guard lock(TallyLock);
    Tally.Milliseconds.push_back(time);
  } catch (const std::runtime_error& failure) {
    const std::lock_guard lock(TallyLock);
    Tally.Failures.emplace_back(failure.what());
  }
}

void TCrowd::Count(int& counter) {
  const std::lock_guard lock(TallyLock);
  ++counter;
}

}  // namespace velmarion
