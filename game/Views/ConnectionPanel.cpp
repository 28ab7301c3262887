#include "game/Views/ConnectionPanel.h"

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButtonContainer.h"
#include "engine/core/SceneObject.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::ConnectionPanel, "Views.ConnectionPanel");

namespace Views {

void ConnectionPanel::Setup(float blur) {
  if (UI::BlurPanel* panel = blurPanel.Get()) {
    panel->Setup();
    panel->UpdateBlur(blur);
  }
}

void ConnectionPanel::SetActive(bool active) {
  if (UI::BlurPanel* panel = blurPanel.Get()) panel->SetActive(active);
}

bool ConnectionPanel::GetIsActive() const {
  const UI::BlurPanel* panel = blurPanel.Get();
  return panel && panel->GetIsActive();
}

Engine::Task<void> ConnectionPanel::DoBlur(float blur, float duration) {
  UI::BlurPanel* panel = blurPanel.Get();
  if (!panel) co_return;
  Engine::Task<bool> done = Engine::Tasks::ToTask(panel->DoBlur(blur, duration));
  co_await done;
}

void ConnectionPanel::SetRetryButtonActive(bool active) {
  if (UI::UIButtonContainer* c = retryButtonContainer.Get()) c->SetActive(active);
  // Alone, the other button stands in the middle; beside retry, where it was authored.
  UI::UIButtonContainer* cancel = cancelButtonContainer.Get();
  Engine::LayoutRect* rect = cancel && cancel->Owner() ? cancel->Owner()->GetLayoutRect() : nullptr;
  if (!rect) return;
  if (!cancelPosition_) cancelPosition_ = rect->AnchoredPosition();
  rect->SetAnchoredPosition(active ? *cancelPosition_ : Engine::Vector2{0, cancelPosition_->y});
}

void ConnectionPanel::SetTitleTerm(const std::string& termId) {
  if (UI::Localize* l = titleLabel.Get()) l->SetTerm(termId);
}

void ConnectionPanel::SetContentTerm(const std::string& termId) {
  if (UI::Localize* l = contentLabel.Get()) l->SetTerm(termId);
}

void ConnectionPanel::SetCancelButtonTerm(const std::string& termId) {
  if (UI::UIButtonContainer* c = cancelButtonContainer.Get()) c->SetTerm(termId);
}

void ConnectionPanel::SetButtonListeners(std::function<void()> onRetry, std::function<void()> onCancel) {
  if (UI::UIButtonContainer* c = retryButtonContainer.Get())
    if (UI::UIButton* b = c->Button()) {
      b->onClick.RemoveAllListeners();
      if (onRetry) b->onClick.AddListener(std::move(onRetry));
    }
  if (UI::UIButtonContainer* c = cancelButtonContainer.Get())
    if (UI::UIButton* b = c->Button()) {
      b->onClick.RemoveAllListeners();
      if (onCancel) b->onClick.AddListener(std::move(onCancel));
    }
}

void ConnectionPanel::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "blurPanel", blurPanel);
  ctx.ReadRef(data, "titleLabel", titleLabel);
  ctx.ReadRef(data, "contentLabel", contentLabel);
  ctx.ReadRef(data, "retryButtonContainer", retryButtonContainer);
  ctx.ReadRef(data, "cancelButtonContainer", cancelButtonContainer);
}

}  // namespace Views
