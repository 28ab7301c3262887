#pragma once
// The view of the connectivity check's panel: a blurred full-screen overlay with a localized
// title and text, a retry and a cancel button. It lies over the screen on its own, outside the
// dialog stack; the connection manager drives it.
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Core/IConnectionPanel.h"

namespace UI {
class BlurPanel;
class Localize;
class UIButtonContainer;
}  // namespace UI

namespace Views {

class ConnectionPanel : public Engine::Component, public Core::IConnectionPanel {
 public:
  void Setup(float blur) override;
  void SetActive(bool active) override;
  bool GetIsActive() const override;
  Engine::Task<void> DoBlur(float blur, float duration) override;
  void SetRetryButtonActive(bool active) override;
  void SetTitleTerm(const std::string& termId) override;
  void SetContentTerm(const std::string& termId) override;
  void SetCancelButtonTerm(const std::string& termId) override;
  void SetButtonListeners(std::function<void()> onRetry, std::function<void()> onCancel) override;

  Engine::Ref<UI::BlurPanel> blurPanel;
  Engine::Ref<UI::Localize> titleLabel;
  Engine::Ref<UI::Localize> contentLabel;
  Engine::Ref<UI::UIButtonContainer> retryButtonContainer;
  Engine::Ref<UI::UIButtonContainer> cancelButtonContainer;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  std::optional<Engine::Vector2> cancelPosition_;  // as authored, taken at the first change
};

}  // namespace Views
