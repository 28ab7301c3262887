#pragma once
// A short text that rises from where the player scored and fades; it destroys itself at its end.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Views {

class ScoreFloat : public Panekit::UIBehaviour {
 public:
  ScoreFloat& SetBody(const std::string& text);
  ScoreFloat& SetColor(Engine::Color color);
  ScoreFloat& SetFontSize(int fontSize);
  // Fades in, punches when asked, rises by offsetY and fades out.
  void Float(bool doPunchScale);
  // Fades in and out in place.
  void FadeOut();
  // How far it has risen `t` seconds after it began to Float (0 for one that fades in place), and
  // for how long it shows in all.
  float RiseAt(float t, bool doPunchScale) const;
  float Lifetime(bool rises, bool doPunchScale) const;

  Engine::UI::Label* Body() const { return body.Get(); }
  int MinFontSize() const { return minFontSize; }

  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::UI::Label> body;
  Engine::Vector3 punchScale{0.3f, 0.3f, 0};
  float punchDuration = 0.3f;
  float moveDuration = 1.2f;
  float moveDelay = 0.1f;
  float fadeInDuration = 0.15f;
  float fadeOutDuration = 0.4f;
  float fadeOutDelay = 0.8f;
  float offsetY = 120;
  int minFontSize = 40;
  int maxFontSize = 72;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Sequence floatSequence_;
  Engine::Tweening::Sequence fadeSequence_;
};

}  // namespace Views
