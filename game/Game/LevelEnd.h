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

struct ReturnPlan {
  bool recordSkip = false;   // store the level as skipped (time 0, the score so far)
  bool isCompleted = false;  // the level-played event's flag; it raises "currentLevel"
  bool isSceneOrMiniGameCompleted = false;  // what the postcard is told
};

inline ReturnPlan PlanReturn(LevelOutcome outcome) {
  ReturnPlan plan;
  plan.recordSkip = outcome == LevelOutcome::Skipped;
  plan.isCompleted = outcome == LevelOutcome::Completed;
  plan.isSceneOrMiniGameCompleted = plan.isCompleted;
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
