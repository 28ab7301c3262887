#pragma once
// What both objects of a word search cell share: a highlight that pulses while it is shown.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::WordSearch {

class TileBase : public Panekit::UIBehaviour {
 public:
  // Shows the highlight and (re)starts its pulse: one pulse runs however often it is called.
  void ShowHighlight();
  void ClearHighlight();
  bool GetIsHighlightShown() const;
  bool GetIsPulsing() const;

  Engine::Ref<Engine::UI::Image> highlight;
  float highlightDuration = 0.4f;
  float fadeDuration = 0.3f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Tween pulse_;
};

}  // namespace MiniGames::WordSearch
