#include "engine/core/AwaitedAnswers.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Report.h"
#include "engine/core/Time.h"

namespace Engine {

namespace Detail {

// Shared by the system and its tickets, so a ticket resolved after the runtime ended (a library
// thread answering late) finds it still there.
struct AnswerBoard {
  std::mutex mutex;
  std::condition_variable arrived;
  std::map<std::uint64_t, std::string> outstanding;
  std::uint64_t nextId = 1;

  void Resolve(std::uint64_t id) {
    {
      std::lock_guard lock(mutex);
      if (outstanding.erase(id) == 0) return;  // resolved before, or given up
    }
    arrived.notify_all();
  }
};

struct AnswerEntry {
  std::shared_ptr<AnswerBoard> board;
  std::uint64_t id = 0;
  ~AnswerEntry() { board->Resolve(id); }
};

}  // namespace Detail

void AwaitedAnswer::Arrive() {
  if (entry_) entry_->board->Resolve(entry_->id);
}

bool AwaitedAnswer::GetIsOutstanding() const {
  if (!entry_) return false;
  std::lock_guard lock(entry_->board->mutex);
  return entry_->board->outstanding.count(entry_->id) != 0;
}

AwaitedAnswers::AwaitedAnswers(Runtime&) : board_(std::make_shared<Detail::AnswerBoard>()) {}

AwaitedAnswers::~AwaitedAnswers() = default;

AwaitedAnswer AwaitedAnswers::Expect(std::string what) {
  auto entry = std::make_shared<Detail::AnswerEntry>();
  entry->board = board_;
  {
    std::lock_guard lock(board_->mutex);
    entry->id = board_->nextId++;
    board_->outstanding.emplace(entry->id, std::move(what));
  }
  AwaitedAnswer ticket;
  ticket.entry_ = std::move(entry);
  return ticket;
}

AwaitedAnswer AwaitedAnswers::ExpectInCurrent(std::string what) {
  if (!Runtime::HasCurrent()) return {};
  return Runtime::Current().System<AwaitedAnswers>().Expect(std::move(what));
}

std::size_t AwaitedAnswers::OutstandingCount() const {
  std::lock_guard lock(board_->mutex);
  return board_->outstanding.size();
}

void AwaitedAnswers::WaitBeforeFrame() {
  if (realTime_) return;
  std::vector<std::string> late;
  {
    std::unique_lock lock(board_->mutex);
    if (board_->arrived.wait_for(lock, cap_, [this] { return board_->outstanding.empty(); })) return;
    for (auto& [id, what] : board_->outstanding) late.push_back(std::move(what));
    board_->outstanding.clear();
  }
  givenUp_ += late.size();
  std::string names;
  for (const std::string& what : late) names += (names.empty() ? "" : ", ") + what;
  Report::Warning("frame " + std::to_string(Time::FrameCount() + 1) + " starts without " + names + ": no answer after " +
                  std::to_string(cap_.count()) + " ms of waiting on the virtual clock");
}

}  // namespace Engine
