#include "game/Views/BlockSlide.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::BlockSlide, "Views.BlockSlide");

namespace Views {

void BlockSlide::Start() {
  MiniGameBase::Start();
  if (Engine::UI::Image* image = exit.Get()) image->SetAlpha(alpha);
}

UI::UIButton* BlockSlide::RestartButton() const {
  const UI::UIButtonContainer* container = restartButtonContainer.Get();
  return container ? container->Button() : nullptr;
}

void BlockSlide::ShowExitOpen(bool isOpen) {
  Engine::UI::Image* image = exit.Get();
  if (!image) return;
  exitFade_.Kill();
  exitFade_ = Engine::Tweening::DoFade(image, isOpen ? 1.0f : alpha, duration).SetTarget(this);
}

void BlockSlide::ShowMoves(int numMoves) {
  if (UI::PanelMiniGame* panel = panelMoves.Get()) panel->ShowCount(numMoves, false);
}

void BlockSlide::PlaceExit(float y) {
  Engine::UI::Image* image = exit.Get();
  if (!image) return;
  Engine::LayoutRect* rect = image->Owner()->GetComponent<Engine::LayoutRect>();
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void BlockSlide::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "grid", grid);
  ctx.ReadRef(data, "panelMoves", panelMoves);
  ctx.ReadRef(data, "restartButtonContainer", restartButtonContainer);
  ctx.ReadRef(data, "exit", exit);
  ctx.Read(data, "alpha", alpha);
  ctx.Read(data, "duration", duration);
}

}  // namespace Views
