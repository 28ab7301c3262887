#pragma once
// The shared look of the items' hint outline: fade times, how long a flash stays, its colour.
#include "engine/core/Math.h"
#include "engine/resources/DataAsset.h"

namespace Game {

class OutlineSettings : public Engine::DataAsset {
 public:
  float FadeInDuration() const { return fadeInDuration; }
  float FadeOutDuration() const { return fadeOutDuration; }
  float Duration() const { return duration; }
  Engine::Color OutlineColor() const { return color; }

  float fadeInDuration = 0.25f;
  float fadeOutDuration = 0.25f;
  float duration = 2.0f;
  Engine::Color color{1, 1, 1, 1};

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
