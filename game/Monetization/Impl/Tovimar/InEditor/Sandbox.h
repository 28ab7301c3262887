#pragma once
// The simulator's on-screen stand-in for the SDK's own screens: one overlay with a page for a
// simulated ad (with its count-down), the customer-support page and the companion-app page, and
// one close button that every page shares. A page shows with the overlay; Return, Space or
// Escape press the close button.
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/sdk-binding/Types.h"

namespace Engine {
class SceneObject;
namespace UI {
class Label;
}
}  // namespace Engine
namespace UI {
class UIButton;
}

namespace Monetization::Impl::Tovimar::InEditor {

class Sandbox : public Engine::Component {
 public:
  // The overlay and `page` shown or hidden together.
  void SetEnabled(bool isEnabled, Engine::SceneObject* page);
  void Setup(Engine::SceneObject* page) { SetEnabled(true, page); }
  // Hides the page with the overlay, drops the close button's listeners and ends the wait for its
  // next click.
  void ShutDown(Engine::SceneObject* page);
  void CloseWebView();
  // The companion-app page, closed by the close button.
  void OpenTovimarFablewickApp();
  // The support page until the close button is pressed (or the page is shut down); false.
  Engine::Task<bool> ShowCustomerSupportWall();
  // The authored answer; on Success the ad page opens and `onAdClosed` follows when it closes,
  // with true when the count-down ran out first.
  Engine::Task<tmsdk::ResultCode> ShowAd(bool showRewarded, std::function<void(bool)> onAdClosed);

  bool GetIsTimedOut() const { return isTimedOut; }
  bool GetIsShowing() const;

  Engine::Ref<UI::UIButton> closeButton;
  Engine::Ref<Engine::UI::Label> countdownLabel;
  Engine::Ref<Engine::SceneObject> rewardAd;
  Engine::Ref<Engine::SceneObject> intersitualAd;
  Engine::Ref<Engine::SceneObject> sandboxPromotion;
  Engine::Ref<Engine::SceneObject> sandboxTMFWApp;
  Engine::Ref<Engine::SceneObject> sandboxCustomerSupport;
  Engine::Ref<Engine::SceneObject> sandboxAd;
  float countDown = 5;  // seconds
  tmsdk::ResultCode resultCode = tmsdk::ResultCode::Success;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> ShowAdInternal(std::function<void(bool)> onAdClosed);
  // Counts the label down in tenths of a second of game time; sets isTimedOut at the end.
  Engine::Task<void> CountDown(Engine::CancellationToken cancellation);
  void SetCountdownText(float remaining);
  // Completes on the next click of the close button, or when a page shuts down.
  Engine::Task<void> NextClose();
  void EndCloseWait();

  static const std::shared_ptr<Loomlog::ILog> log;
  bool isTimedOut = false;
  std::optional<Engine::CompletionSource<void>> closeWait_;
  // Stops the count-down of an ad closed before its end, so it can't pay a later ad.
  std::optional<Engine::CancellationTokenSource> countDownStop_;
};

}  // namespace Monetization::Impl::Tovimar::InEditor
