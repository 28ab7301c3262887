#pragma once
// The points of a hidden-object level: a find (the combo multiplier on mobile, the speed bonus on
// desktop), a miss penalty and the bonuses at the end. Plain functions over the controller's own
// counters, so a table of cases pins every rule.
namespace Game {

// The scene's authored points and gaps.
struct ScoreValues {
  int itemScore = 100;
  float speedBonusTime = 2;  // seconds between two finds that still earn the bonus
  int speedBonusInc = 50;
  int speedBonusMax = 200;
  int missClickPenalty = 50;
  int hintBonusScore = 1000;
  int timeBonusScore = 10;  // per whole second left
  int accuracyBonusScore = 500;
};

// The mobile gain of a find: the combo multiplier the panel showed before this find, times the
// item's points (a multiplier below 1 counts as 1).
int ComboFindGain(int combo, const ScoreValues& values);

// The desktop speed bonus of a find at `now` (engine seconds): the bonus earned, 0 when none.
// `lastTimeClicked` 0 means no earlier find to compare with. Once a hint was used nothing changes.
int SpeedBonusOfFind(float now, bool isHintUsed, const ScoreValues& values, float& lastTimeClicked, int& speedBonus);

// A miss in penalty mode takes the penalty, never below 0.
struct MissPenalty {
  int score = 0;          // the score after the miss
  bool showFloat = false; // the penalty floats only while some score is left
};
MissPenalty ApplyMissPenalty(int score, int penalty);

struct EndBonusInputs {
  bool isHintModeNone = false;
  bool isTimeModeTimed = false;
  bool isHintUsed = false;  // a hint or the super hint
  int numItemClicks = 0;
  int numMissClicks = 0;
  int numSelectedSets = 0;
  float timeLeft = 0;  // seconds, in the Timed time mode
};

struct EndBonuses {
  int hintBonus = 0;
  int timeBonus = 0;
  float accuracy = 0;
  int accuracyBonus = 0;
  int Total() const { return hintBonus + timeBonus + accuracyBonus; }
};

// A level without selected sets earns no hint bonus (its share of finds has no measure).
EndBonuses ComputeEndBonuses(const EndBonusInputs& in, const ScoreValues& values);

// The share of finds among all taps for the level-played event: 1 before any tap.
float EventAccuracy(int numItemClicks, int numMissClicks);

}  // namespace Game
