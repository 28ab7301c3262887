#pragma once
// How long a label stays on the list in sequence mode, per difficulty: an authored data asset that
// the scene controller and the help texts read.
#include <vector>

#include "engine/resources/DataAsset.h"
#include "game/Player/PlayerSettings.h"

namespace Game {

class SequenceTimings : public Engine::DataAsset {
 public:
  // Used when the list has no entry for a difficulty.
  static constexpr float DefaultTiming = 45.0f;

  // Seconds for the difficulty: its entry of the list by the difficulty's number, or 45.
  float GetTimingForDifficulty(Player::PlayerSettings::Difficulty difficulty) const;

  const std::vector<float>& Timings() const { return timings; }

  std::vector<float> timings;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
