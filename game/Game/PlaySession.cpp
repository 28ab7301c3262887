/*
 * Keeps the state of one play and answers whether an action may happen now. Advance moves the
 * cool-downs and then the clock, and reports what ended in a Step. GetIsRunning gates the step and
 * both hint requests, so a pause, the end or the return stops them together. Completion, result
 * and return are one-way flags.
 */
#include "game/Game/PlaySession.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Game {

namespace {
// Summed frame times carry float rounding: a frame this close to the end counts as reaching it.
constexpr float kTimeTolerance = 1e-5f;
}  // namespace

void Cooldown::Start(float seconds) {
  remaining_ = seconds;
  running_ = true;
}

bool Cooldown::Advance(float dt) {
  if (!running_) return false;
  remaining_ -= dt;
  if (remaining_ > kTimeTolerance) return false;
  remaining_ = 0;
  running_ = false;
  return true;
}

PlaySession::PlaySession(Settings settings) : settings_(std::move(settings)) {
  if (settings_.timeLimit) clock_ = *settings_.timeLimit;
}

void PlaySession::Begin() { begun_ = true; }

void PlaySession::Pause() { ++pauses_; }

bool PlaySession::Resume() {
  if (pauses_ == 0) throw std::logic_error("PlaySession::Resume without a pause");
  return --pauses_ == 0;
}

bool PlaySession::GetIsRunning() const { return begun_ && pauses_ == 0 && !isCompleted_ && !isReturning_; }

// With a limit of 300 and 120 left this gives 180, so results hold time played in both clock
// modes.
float PlaySession::Elapsed() const { return settings_.timeLimit ? *settings_.timeLimit - clock_ : clock_; }

PlaySession::Step PlaySession::Advance(float dt) {
  Step step;
  if (!GetIsRunning()) return step;
  // The cool-downs go first and don't look at the clock's hold, so they run on during a countdown
  // notice.
  step.hintReady = hint_.Advance(dt);
  step.superHintReady = superHint_.Advance(dt);
  AdvanceClock(dt, step);
  return step;
}

void PlaySession::AdvanceClock(float dt, Step& step) {
  if (isClockHeld_ || isTimedOut_) return;
  if (!settings_.timeLimit) {
    clock_ += dt;
    // Timing out stops the clock but doesn't complete the level: hints still work until the caller
    // ends it.
    if (settings_.maxTime && clock_ >= *settings_.maxTime) isTimedOut_ = step.timedOut = true;
    return;
  }
  clock_ -= dt;
  // Each notice in turn, on whole seconds left; the end is looked at only after the last one.
  if (nextNotice_ < settings_.countdownNotices.size()) {
    const int notice = settings_.countdownNotices[nextNotice_];
    // Truncation makes a notice for 30 due as soon as the clock drops below 31. The index moves on
    // first, so the same notice can't come again after ReleaseClock.
    if (std::trunc(clock_) <= static_cast<float>(notice)) {
      ++nextNotice_;
      isClockHeld_ = true;
      step.countdownNotice = notice;
    }
    return;
  }
  if (clock_ < 0) {
    // Set to zero so that Elapsed gives exactly the limit.
    clock_ = 0;
    Complete();
    step.outOfTime = true;
  }
}

bool PlaySession::GetCanUseHint(bool isHintAvailable) const {
  // Earlier plays count: one hint allowed and one recorded refuses the first press.
  if (settings_.hintsPerLevel && HintCountForLevel() >= *settings_.hintsPerLevel) return false;
  return isHintAvailable;
}

bool PlaySession::RequestHint(bool isHintAvailable) {
  if (!GetIsRunning() || hint_.GetIsRunning() || !GetCanUseHint(isHintAvailable)) return false;
  ++hintCount_;
  hint_.Start(settings_.hintCooldown);
  return true;
}

bool PlaySession::RequestSuperHint(bool isHintAvailable) {
  if (!GetIsRunning() || superHint_.GetIsRunning() || !isHintAvailable) return false;
  isSuperHintUsed_ = true;
  superHint_.Start(settings_.superHintCooldown);
  return true;
}

PlaySession::HintButton PlaySession::ResolveHintButton(bool isHintAvailable, int noticesShown) const {
  const bool spent = settings_.hintsPerLevel && HintCountForLevel() >= *settings_.hintsPerLevel;
  if (!spent) return isHintAvailable ? HintButton::Usable : HintButton::NothingToHint;
  return noticesShown < settings_.outOfHintsNotices ? HintButton::SpentWithNotice : HintButton::Spent;
}

bool PlaySession::Complete() {
  if (isCompleted_ || isReturning_) return false;
  isCompleted_ = true;
  return true;
}

std::optional<PlaySession::Result> PlaySession::CommitResult(int score, bool isSkipped) {
  if (isResultCommitted_) return std::nullopt;
  // Checked before the flag is set, so a throw leaves the result open for a later commit.
  if (!isSkipped && !isCompleted_) throw std::logic_error("PlaySession: a completed result before the level ended");
  isResultCommitted_ = true;
  return Result{score, Elapsed(), hintCount_, GetIsHintUsed(), !isSkipped, isSkipped};
}

bool PlaySession::BeginReturn() {
  if (isReturning_) return false;
  isReturning_ = true;
  return true;
}

}  // namespace Game
