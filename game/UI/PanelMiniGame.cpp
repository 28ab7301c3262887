#include "game/UI/PanelMiniGame.h"

#include <array>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweening.h"
#include "game/Core/Config.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::PanelMiniGame, "UI.PanelMiniGame");
SEEKSCAPE_REGISTER_COMPONENT(UI::PanelMiniGameTime, "UI.PanelMiniGameTime");

namespace UI {

void PanelMiniGame::Inject(Engine::Di::Container& container) { config_ = container.TryResolve<Core::Config>(); }

std::string PanelMiniGame::Format(int value) const { return FormatNumber("{0:N0}", value); }

std::string PanelMiniGame::FormatNumber(std::string_view pattern, const Engine::Text::FormatArg& value) const {
  const std::array<Engine::Text::FormatArg, 1> args{value};
  if (config_) return Engine::Text::FormatArgs(config_->NumberFormatInfo(), pattern, args);
  return Engine::Text::FormatArgs(Engine::Text::Culture::Invariant(), pattern, args);
}

void PanelMiniGame::SetLabel(const std::string& text) {
  isCountShown_ = false;
  if (Engine::UI::Label* label = countLabel.Get()) label->SetText(text);
}

void PanelMiniGame::ShowCountText(int value) {
  if (Engine::UI::Label* label = countLabel.Get()) label->SetText(Format(value));
  isCountShown_ = true;
}

void PanelMiniGame::OnLanguageChanged() {
  // A running count-up writes the new form with its next value.
  if (isCountShown_ && !tweener_.GetIsActive()) ShowCountText(currentCount_);
}

void PanelMiniGame::OnEnable() {
  const Engine::Ref<PanelMiniGame> self(this);
  languageChanged_ = Engine::Text::Localization::Current().LanguageChanged.Add([self] {
    if (self) self->OnLanguageChanged();
  });
}

void PanelMiniGame::OnDisable() {
  if (languageChanged_) Engine::Text::Localization::Current().LanguageChanged.Remove(*languageChanged_);
  languageChanged_.reset();
}

bool PanelMiniGame::GetIsCounting() const { return tweener_.GetIsActive(); }

void PanelMiniGame::ShowCount(int newCount, bool animate) {
  if (newCount == currentCount_) return;
  const int from = currentCount_ < 0 ? 0 : currentCount_;
  currentCount_ = newCount;
  tweener_.Kill();
  if (!animate) {
    ShowCountText(newCount);
    return;
  }
  tweener_ = Engine::Tweening::Counter(from, newCount, updateDuration, [this](int value) { ShowCountText(value); })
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
