#include "game/UI/PanelMiniGame.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweening.h"
#include "game/Core/Config.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::PanelMiniGame, "UI.PanelMiniGame");
SEEKSCAPE_REGISTER_COMPONENT(UI::PanelMiniGameTime, "UI.PanelMiniGameTime");

namespace UI {

void PanelMiniGame::Inject(Engine::Di::Container& container) { config_ = container.TryResolve<Core::Config>(); }

std::string PanelMiniGame::Format(int value) const {
  if (config_) return Engine::Text::Format(config_->NumberFormatInfo(), "{0:N0}", value);
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:N0}", value);
}

void PanelMiniGame::SetLabel(const std::string& text) {
  if (Engine::UI::Label* label = countLabel.Get()) label->SetText(text);
}

bool PanelMiniGame::GetIsCounting() const { return tweener_.GetIsActive(); }

void PanelMiniGame::ShowCount(int newCount, bool animate) {
  if (newCount == currentCount_) return;
  const int from = currentCount_ < 0 ? 0 : currentCount_;
  currentCount_ = newCount;
  tweener_.Kill();
  if (!animate) {
    SetLabel(Format(newCount));
    return;
  }
  tweener_ = Engine::Tweening::Counter(from, newCount, updateDuration, [this](int value) { SetLabel(Format(value)); })
                 .SetEase(Engine::Tweening::Ease::Linear)
                 .SetTarget(this);
}

void PanelMiniGame::ShowCountWithTotal(int count, int total) {
  tweener_.Kill();
  SetLabel(std::to_string(count) + " / " + std::to_string(total));
}

void PanelMiniGame::OnDestroy() { tweener_.Kill(); }

void PanelMiniGame::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "countLabel", countLabel);
  ctx.Read(data, "updateDuration", updateDuration);
}

std::string PanelMiniGameTime::FormatTime(int minutes, int seconds) {
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "<mspace=20>{0:D2}:{1:D2}</mspace>", minutes, seconds);
}

void PanelMiniGameTime::ShowTime(int minutes, int seconds) { SetLabel(FormatTime(minutes, seconds)); }

}  // namespace UI
