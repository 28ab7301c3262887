#pragma once
// How a hidden-object level ends: the completion check's answer once the found animations are
// over, and what each way out stores and reports. Plain rules for the scene controller.
namespace Game {

enum class CompletionStep {
  NotYet,       // sets are left to find
  NoSets,       // nothing was selected: an authoring error, the level can never be done
  AskForShield, // the list is done, the placed shield is still hidden
  AskForRobot,  // the list is done, the shield found (or none), the placed robot still hidden
  Complete
};

// `doneSets` counts the selected sets completed or timed out. A placed hidden character never
// holds the level back; the shield is asked for before the robot.
inline CompletionStep CheckCompletion(int doneSets, int selectedSets, bool isShieldPending, bool isRobotPending) {
  if (selectedSets <= 0) return CompletionStep::NoSets;
  if (doneSets < selectedSets) return CompletionStep::NotYet;
  if (isShieldPending) return CompletionStep::AskForShield;
  if (isRobotPending) return CompletionStep::AskForRobot;
  return CompletionStep::Complete;
}

// How the level was left. Only a completed level counts as completed anywhere.
enum class LevelOutcome { Completed, Skipped, Failed };

// The two ways of asking: a way back with a skip flag and a completion flag (the mini-games'
// `ReturnToMap(isSkipped, isCompleted)`, the menu's return with the player's skip choice). A
// completion wins; a return that is neither ends a level that was not completed.
inline LevelOutcome OutcomeOf(bool isSkipped, bool isCompleted) {
  if (isCompleted) return LevelOutcome::Completed;
  return isSkipped ? LevelOutcome::Skipped : LevelOutcome::Failed;
}

// Where the level was played, read before the way back records anything.
struct ReturnPlace {
  // The hidden-object scene reports an earlier play of the level on every way back; a mini-game
  // only on the ways that record a result (a skip or a win).
  enum class Screen { Scene, MiniGame };
  Screen screen = Screen::Scene;
  bool isBonusMap = false;     // a mini-game level of the bonus map
  bool isUnlimited = false;    // the unlimited map: no level counts as played before
  bool hasBeenPlayed = false;  // a stored result (on the bonus map: the level won before)
};

// What one way back does, for every play screen.
struct ReturnPlan {
  bool recordResult = false;     // the main map stores a result: a skip or a win
  bool recordSkip = false;       // ... stored as skipped (the score so far)
  bool markBonusPlayed = false;  // the bonus map keeps only a win: its level marked played
  bool alreadyPlayed = false;    // the level-played event's flag
  bool isCompleted = false;      // the event's flag and the postcard's; it raises "currentLevel"
};

inline ReturnPlan PlanReturn(LevelOutcome outcome, const ReturnPlace& place) {
  ReturnPlan plan;
  plan.isCompleted = outcome == LevelOutcome::Completed;
  if (place.isBonusMap) {
    // The bonus map offers no skip; a skip that comes anyway keeps nothing.
    plan.markBonusPlayed = plan.isCompleted;
    plan.alreadyPlayed = plan.isCompleted && place.hasBeenPlayed;
    return plan;
  }
  plan.recordResult = outcome != LevelOutcome::Failed;
  plan.recordSkip = outcome == LevelOutcome::Skipped;
  const bool reportsEarlierPlay = plan.recordResult || place.screen == ReturnPlace::Screen::Scene;
  plan.alreadyPlayed = reportsEarlierPlay && !place.isUnlimited && place.hasBeenPlayed;
  return plan;
}

inline const char* ToString(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::Completed: return "Completed";
    case LevelOutcome::Skipped: return "Skipped";
    case LevelOutcome::Failed: return "Failed";
  }
  return "?";
}

}  // namespace Game
