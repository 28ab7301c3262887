#pragma once
// The score a hidden-object level stores, worked out here from the scoring rules and the moves a
// run made, with the authored values read from the content pack: a run's stored score is checked
// against this, never against the game's own sums.
//
// A find on the list scores the item's points, plus on a desktop the speed bonus of a quick find
// (it grows by its step while finds come at most its time apart, up to its most, and is gone for
// the level once a hint is used), or on a touch screen times the combo meter's multiplier (each
// find raises it one step; a step drains over its time and falls back one). A shield, a robot and
// a hidden character score their own points. A miss takes its penalty (never below 0). At the end
// come the hint bonus (the share of finds per listed set, rounded up, when no help was used and
// hints are on), the time bonus (per whole second left of a countdown) and the accuracy bonus
// (finds per tap, when no help was used).
#include <filesystem>
#include <string>
#include <vector>

namespace E2e {

struct ScoreRules {
  int itemScore = 0, specialItemScore = 0, bonusItemScore = 0, hiddenItemScore = 0;
  int hintBonusScore = 0, timeBonusScore = 0, accuracyBonusScore = 0, missClickPenalty = 0;
  float speedBonusTime = 0;
  int speedBonusInc = 0, speedBonusMax = 0;
  struct ComboStep {
    int multiplier = 1;
    float duration = 0;
  };
  std::vector<ComboStep> combo;  // the touch display's meter, lowest step first
};

// The location's scene controller (`Scenes/<location>.json`) and the touch display's combo meter.
ScoreRules ReadScoreRules(const std::filesystem::path& content, const std::string& location);

enum class Move { Item, Shield, Robot, Character, Miss, Hint, SuperHint };

// What finding a target is: a shield, a robot, a hidden character by its id, else a list item.
Move MoveOf(const std::string& target);

struct PlayedMove {
  float at = 0;  // seconds of the run's clock
  Move move = Move::Item;
};

struct LevelConditions {
  bool touch = false;
  bool hintsOn = true;   // the hint mode is not None
  bool timed = false;    // a countdown: the time bonus counts
  float timeLeft = 0;    // of the countdown, at the end
  int listedSets = 0;
  bool completed = true;  // false: left before its end, with no end bonuses
};

int ExpectedScore(const ScoreRules& rules, const std::vector<PlayedMove>& moves, const LevelConditions& level);

}  // namespace E2e
