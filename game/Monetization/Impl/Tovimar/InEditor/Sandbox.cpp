#include "game/Monetization/Impl/Tovimar/InEditor/Sandbox.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(Monetization::Impl::Tovimar::InEditor::Sandbox, "InEditor.Sandbox");

namespace Monetization::Impl::Tovimar::InEditor {

const std::shared_ptr<Loomlog::ILog> Sandbox::log = Loomlog::LogManager::GetLogger("Sandbox");

void Sandbox::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "closeButton", closeButton);
  ctx.ReadRef(data, "countdownLabel", countdownLabel);
  ctx.ReadRef(data, "rewardAd", rewardAd);
  ctx.ReadRef(data, "intersitualAd", intersitualAd);
  ctx.ReadRef(data, "sandboxPromotion", sandboxPromotion);
  ctx.ReadRef(data, "sandboxTMFWApp", sandboxTMFWApp);
  ctx.ReadRef(data, "sandboxCustomerSupport", sandboxCustomerSupport);
  ctx.ReadRef(data, "sandboxAd", sandboxAd);
  ctx.Read(data, "countDown", countDown);
  ctx.Read(data, "resultCode", resultCode);
}

void Sandbox::Start() {
  for (const Engine::Ref<Engine::SceneObject>* page : {&sandboxPromotion, &sandboxTMFWApp, &sandboxCustomerSupport, &sandboxAd})
    if (Engine::SceneObject* object = page->Get()) object->SetActive(false);
  if (Engine::SceneObject* object = Owner()) object->SetActive(false);
}

void Sandbox::Update() {
  using Engine::KeyCode;
  if (!closeButton) return;
  if (Engine::Input::GetKeyDown(KeyCode::Return) || Engine::Input::GetKeyDown(KeyCode::Space) ||
      Engine::Input::GetKeyDown(KeyCode::Escape))
    closeButton->Click();
}

void Sandbox::OnDestroy() {
  if (countDownStop_) countDownStop_->Cancel();
  EndCloseWait();
}

bool Sandbox::GetIsShowing() const { return Owner() && Owner()->ActiveSelf(); }

void Sandbox::SetEnabled(bool isEnabled, Engine::SceneObject* page) {
  if (Engine::SceneObject* object = Owner()) object->SetActive(isEnabled);
  if (page) page->SetActive(isEnabled);
}

void Sandbox::ShutDown(Engine::SceneObject* page) {
  SetEnabled(false, page);
  if (closeButton) closeButton->onClick.RemoveAllListeners();
  EndCloseWait();
}

void Sandbox::CloseWebView() { ShutDown(sandboxCustomerSupport.Get()); }

void Sandbox::OpenTovimarFablewickApp() {
  Setup(sandboxTMFWApp.Get());
  if (closeButton) closeButton->onClick.AddListener([this] { ShutDown(sandboxTMFWApp.Get()); });
}

Engine::Task<void> Sandbox::NextClose() {
  EndCloseWait();
  closeWait_.emplace();
  Engine::Task<void> wait = closeWait_->GetTask();
  if (closeButton) closeButton->onClick.AddListener([this] { EndCloseWait(); });
  return wait;
}

void Sandbox::EndCloseWait() {
  if (!closeWait_) return;
  // Moved out first: completing resumes the waiter, which may start the next wait.
  Engine::CompletionSource<void> source = std::move(*closeWait_);
  closeWait_.reset();
  source.TrySetResult();
}

Engine::Task<bool> Sandbox::ShowCustomerSupportWall() {
  Setup(sandboxCustomerSupport.Get());
  Engine::Task<void> closed = NextClose();
  co_await closed;
  ShutDown(sandboxCustomerSupport.Get());
  co_return false;
}

Engine::Task<tmsdk::ResultCode> Sandbox::ShowAd(bool showRewarded, std::function<void(bool)> onAdClosed) {
  if (Engine::SceneObject* object = rewardAd.Get()) object->SetActive(showRewarded);
  if (Engine::SceneObject* object = intersitualAd.Get()) object->SetActive(!showRewarded);
  if (resultCode == tmsdk::ResultCode::Success) ShowAdInternal(std::move(onAdClosed)).Forget();
  return Engine::Tasks::FromResult(resultCode);
}

Engine::Task<void> Sandbox::ShowAdInternal(std::function<void(bool)> onAdClosed) {
  Setup(sandboxAd.Get());
  isTimedOut = false;
  if (countDownStop_) countDownStop_->Cancel();
  countDownStop_.emplace();
  Engine::Task<void> closed = NextClose();
  // The facade mutes the game once this call has answered: no close may come before that, not
  // even of an ad whose count-down is 0.
  co_await Engine::Tasks::Yield();
  Engine::Task<void> counted = CountDown(countDownStop_->Token());
  Engine::Task<int> first = Engine::Tasks::WhenAny(closed, counted);
  co_await first;
  countDownStop_->Cancel();
  // The count-down ended canceled: observed here, since nobody else waits for it.
  if (counted.GetIsCanceled()) (void)counted.Exception();
  ShutDown(sandboxAd.Get());
  log->Debug("ad closed isTimedOut {IsTimedOut}", isTimedOut);
  if (onAdClosed) onAdClosed(isTimedOut);
}

void Sandbox::SetCountdownText(float remaining) {
  // Tenths accumulate rounding: the last step can fall just below 0, which the label never shows.
  const float shown = std::max(remaining, 0.0f);
  if (Engine::UI::Label* label = countdownLabel.Get())
    label->SetText(Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:F1}", shown));
}

Engine::Task<void> Sandbox::CountDown(Engine::CancellationToken cancellation) {
  float remaining = countDown;
  while (remaining > 0) {
    SetCountdownText(remaining);
    co_await Engine::Tasks::DelayMs(100, cancellation);
    remaining -= 0.1f;
  }
  SetCountdownText(remaining);
  isTimedOut = true;
}

}  // namespace Monetization::Impl::Tovimar::InEditor
