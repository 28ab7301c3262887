#pragma once
// The score counter: counts its label up (or down) to each new score.
#include <string>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Core {
class Config;
}

namespace Game {

class PanelScore : public Panekit::UIBehaviour {
 public:
  void Inject(Engine::Di::Container& container) override;
  // Counts from the previous target (not from what the label shows); the same target does nothing.
  void ShowScore(int newScore);
  int CurrentScore() const { return currentScore_; }
  std::string FormatScore(int value);

  Engine::Ref<Engine::UI::Label> scoreLabel;
  float scoreDuration = 0.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Tween tweener_;
  int currentScore_ = 0;
  Core::Config* config_ = nullptr;
};

}  // namespace Game
