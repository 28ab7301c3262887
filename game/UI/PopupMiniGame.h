#pragma once
// A short text popup: grows in, stays a moment, and on Close shrinks away and removes itself. Its
// user makes it from a template, awaits what Open returns, then closes it.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/UIMultiTextGroup.h"

namespace UI {

class PopupMiniGame : public Panekit::UIBehaviour {
 public:
  // The text shown; the sequence that grows the popup in and holds it for `stayDuration`.
  Engine::Tweening::Sequence Open(const std::string& text);
  // After `outDelay` it shrinks over `outDuration`, then its object is destroyed.
  void Close();

  Engine::Ref<UIMultiTextGroup> label;
  float inDuration = 0.25f;
  float stayDuration = 0.5f;
  float outDelay = 0;
  float outDuration = 0.2f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Sequence sequence_;
};

}  // namespace UI
