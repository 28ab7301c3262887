#include "game/Game/FindScoring.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

int ComboFindGain(int combo, const ScoreValues& values) { return std::max(1, combo) * values.itemScore; }

int SpeedBonusOfFind(float now, bool isHintUsed, const ScoreValues& values, float& lastTimeClicked, int& speedBonus) {
  if (isHintUsed) return 0;
  int earned = 0;
  if (lastTimeClicked > 0) {
    if (now - lastTimeClicked <= values.speedBonusTime) {
      speedBonus = std::min(speedBonus + values.speedBonusInc, values.speedBonusMax);
      earned = speedBonus;
    } else {
      speedBonus = 0;
    }
  }
  lastTimeClicked = now;
  return earned;
}

MissPenalty ApplyMissPenalty(int score, int penalty) {
  MissPenalty result;
  result.score = std::max(0, score - penalty);
  result.showFloat = result.score > 0;
  return result;
}

EndBonuses ComputeEndBonuses(const EndBonusInputs& in, const ScoreValues& values) {
  EndBonuses out;
  if (!in.isHintModeNone && !in.isHintUsed && in.numSelectedSets > 0) {
    const float share = Clamp01(static_cast<float>(in.numItemClicks) / static_cast<float>(in.numSelectedSets));
    out.hintBonus = static_cast<int>(std::ceil(share * static_cast<float>(values.hintBonusScore)));
  }
  if (in.isTimeModeTimed) out.timeBonus = values.timeBonusScore * static_cast<int>(std::max(0.0f, in.timeLeft));
  if (in.numItemClicks >= 1)
    out.accuracy = Clamp01(static_cast<float>(in.numItemClicks) /
                           static_cast<float>(in.numItemClicks + in.numMissClicks));
  if (!in.isHintUsed) out.accuracyBonus = static_cast<int>(out.accuracy * static_cast<float>(values.accuracyBonusScore));
  return out;
}

float EventAccuracy(int numItemClicks, int numMissClicks) {
  const int taps = numItemClicks + numMissClicks;
  return taps >= 1 ? static_cast<float>(numItemClicks) / static_cast<float>(taps) : 1.0f;
}

}  // namespace Game
