/*
 * Drives a score label with a linear counter tween: ShowScore stores the new target first, then
 * the tween writes the values in between through FormatScore. The config picks the number format,
 * and without one the invariant culture does.
 */
#include "game/Game/PanelScore.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweening.h"
#include "game/Core/Config.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::PanelScore, "Game.PanelScore");

namespace Game {

void PanelScore::Inject(Engine::Di::Container& container) { config_ = container.TryResolve<Core::Config>(); }

std::string PanelScore::FormatScore(int value) {
  if (config_) return Engine::Text::Format(config_->NumberFormatInfo(), "{0:N0}", value);
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:N0}", value);
}

void PanelScore::Start() {
  if (Engine::UI::Label* label = scoreLabel.Get()) label->SetText("0");
}

void PanelScore::ShowScore(int newScore) {
  const int from = currentScore_;
  currentScore_ = newScore;
  // Returns before Kill, so a count already on its way to this target runs on to its end.
  if (from == newScore) return;
  tweener_.Kill();
  tweener_ = Engine::Tweening::Counter(from, newScore, scoreDuration, [this](int value) {
                if (Engine::UI::Label* label = scoreLabel.Get()) label->SetText(FormatScore(value));
              })
                 .SetEase(Engine::Tweening::Ease::Linear)
                 .SetTarget(this);
}

// The tween's callback holds a raw `this`, so it must not outlive the component.
void PanelScore::OnDestroy() { tweener_.Kill(); }

void PanelScore::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "scoreLabel", scoreLabel);
  ctx.Read(data, "scoreDuration", scoreDuration);
}

}  // namespace Game
