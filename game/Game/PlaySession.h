#pragma once
// The life cycle every play screen shares, the hidden-object scene and each mini-game alike: the
// level clock, the hint policy and its cool-downs, nested pauses, the level's end, the result
// committed once and the return to the map run once. A plain class: the screen controller owns
// one, advances it each frame with the game's delta and asks it before it acts; the rules of the
// game and everything shown stay with the game. Main thread only.
#include <cstddef>
#include <optional>
#include <vector>

namespace Game {

// A cool-down counted down by the caller's time; it ends once.
class Cooldown {
 public:
  void Start(float seconds);
  // True in the step in which it ends.
  bool Advance(float dt);
  // Over at once, without the end a step reports.
  void End() { running_ = false; }
  bool GetIsRunning() const { return running_; }
  float Remaining() const { return running_ ? remaining_ : 0.0f; }

 private:
  float remaining_ = 0;
  bool running_ = false;
};

class PlaySession {
 public:
  struct Settings {
    // Hints a level allows, earlier recorded plays included; none means no limit (the player's
    // hint mode: None 0, OnePerLevel 1, Unlimited none).
    std::optional<int> hintsPerLevel;
    // Hints of this level's recorded result (0 when there is none, or off the main map).
    int earlierHints = 0;
    float hintCooldown = 0;       // seconds
    float superHintCooldown = 0;  // seconds
    // How often per profile the out-of-hints notice shows before the button is only disabled.
    int outOfHintsNotices = 1;
    // A countdown of this many seconds; none: the clock counts up.
    std::optional<float> timeLimit;
    // Whole seconds left at which the countdown holds for a notice, highest first.
    std::vector<int> countdownNotices;
    // A clock counting up stops here and the level times out; none: it runs on.
    std::optional<float> maxTime;
  };

  // What a step of the clock brought about.
  struct Step {
    bool hintReady = false;       // the hint cool-down ended
    bool superHintReady = false;  // the super-hint cool-down ended
    // A countdown notice is due (the whole seconds it stands for); the clock holds until
    // ReleaseClock.
    std::optional<int> countdownNotice;
    bool outOfTime = false;  // the countdown reached 0: the level has ended
    bool timedOut = false;   // the count-up clock reached its end and stops for good
  };

  // What the hint button becomes when its cool-down ends.
  enum class HintButton {
    Usable,          // another hint can be given
    NothingToHint,   // the policy allows one, the game has none now
    Spent,           // the level's hints are used up: disabled for the rest of the level
    SpentWithNotice  // as Spent, after the out-of-hints notice (the caller counts it shown)
  };

  // The level's result as the progress records it.
  struct Result {
    int score = 0;
    float time = 0;  // seconds played
    int hintCount = 0;
    bool isHintUsed = false;
    bool isCompleted = false;
    bool isSkipped = false;
  };

  explicit PlaySession(Settings settings);

  // Play begins (after the intro and the first-run help); before it neither clock runs.
  void Begin();
  bool GetHasBegun() const { return begun_; }

  // Pauses nest (the menu, a dialog over it); play goes on when each has been resumed.
  void Pause();
  // True when this resume let play go on again. Resuming more often than pausing throws
  // std::logic_error.
  bool Resume();
  bool GetIsPaused() const { return pauses_ > 0; }
  int PauseDepth() const { return pauses_; }

  // Advances the level clock and the cool-downs by the game's delta. The clock runs while play
  // runs (begun, not paused, not ended, not held for a notice, not timed out); the cool-downs
  // while play is begun, not paused and not ended.
  Step Advance(float dt);
  void ReleaseClock() { isClockHeld_ = false; }
  bool GetIsRunning() const;
  // What the clock shows: seconds left of a countdown, else seconds played.
  float ClockTime() const { return clock_ < 0 ? 0 : clock_; }
  float Elapsed() const;
  bool GetIsTimedOut() const { return isTimedOut_; }

  // The hint policy: false when the level's hints are used up or none are allowed, else
  // `isHintAvailable` (the game has a hint to give).
  bool GetCanUseHint(bool isHintAvailable) const;
  // Hints of this level's recorded result plus those of this play.
  int HintCountForLevel() const { return settings_.earlierHints + hintCount_; }
  // A press of the hint button: true (counted, marked used, cool-down started) when play runs,
  // no cool-down runs and the policy allows it.
  bool RequestHint(bool isHintAvailable);
  // The super hint has no count; it marks the play as helped and has its own cool-down.
  bool RequestSuperHint(bool isHintAvailable);
  // The hint button comes back before its cool-down is over (the finale's, when a new question
  // appears or an answer's popup ends): the next press is taken, and no `hintReady` follows.
  void EndHintCooldown() { hint_.End(); }
  // At the end of the hint cool-down; `noticesShown` is how often this profile saw the notice.
  HintButton ResolveHintButton(bool isHintAvailable, int noticesShown) const;
  int HintCount() const { return hintCount_; }
  bool GetIsHintUsed() const { return isSuperHintUsed_ || hintCount_ > 0; }
  bool GetIsSuperHintUsed() const { return isSuperHintUsed_; }
  float HintCooldownLeft() const { return hint_.Remaining(); }
  float SuperHintCooldownLeft() const { return superHint_.Remaining(); }

  // The level ends (won, lost or out of time): the clock and the cool-downs stop. True only the
  // first time.
  bool Complete();
  bool GetIsCompleted() const { return isCompleted_; }
  // The menu (button or back key) opens only while play runs: not during the intro, a dialog,
  // after the level ended or on the way out.
  bool GetCanOpenMenu() const { return GetIsRunning(); }

  // The record for the progress, the first time only (none afterwards). A completed record needs
  // an ended level (std::logic_error otherwise); a skip may come at any time.
  std::optional<Result> CommitResult(int score, bool isSkipped);
  bool GetIsResultCommitted() const { return isResultCommitted_; }

  // The way back: true the first time only, so a win dialog's close and a menu's return cannot
  // both leave. Afterwards the clock, cool-downs and hint requests stop.
  bool BeginReturn();
  bool GetIsReturning() const { return isReturning_; }

 private:
  void AdvanceClock(float dt, Step& step);

  Settings settings_;
  Cooldown hint_;
  Cooldown superHint_;
  float clock_ = 0;
  std::size_t nextNotice_ = 0;
  int pauses_ = 0;
  int hintCount_ = 0;
  bool begun_ = false;
  bool isClockHeld_ = false;
  bool isTimedOut_ = false;
  bool isSuperHintUsed_ = false;
  bool isCompleted_ = false;
  bool isResultCommitted_ = false;
  bool isReturning_ = false;
};

}  // namespace Game
