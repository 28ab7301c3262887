#include "game/Core/ConnectionManager.h"

#include <charconv>
#include <exception>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Http.h"
#include "game/Loomlog/LogManager.h"

namespace Core {

const std::shared_ptr<Loomlog::ILog> ConnectionManager::log = Loomlog::LogManager::GetLogger("ConnectionManager");

namespace {

// A float as the log shows it: its shortest decimal form (0.3), not its widening's (0.30000001...).
double Logged(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double widened = value;
  std::from_chars(buffer, end, widened);
  return widened;
}

}  // namespace

void ConnectionManager::SetPanel(IConnectionPanel* panel) {
  panel_ = panel;
  auto* component = dynamic_cast<Engine::Component*>(panel);
  panelComponent_ = component;
  panelIsComponent_ = component != nullptr;
}

IConnectionPanel* ConnectionManager::Panel() const {
  if (panelIsComponent_ && !panelComponent_) return nullptr;
  return panel_;
}

void ConnectionManager::Awake() {
  if (panel_) return;
  IConnectionPanel* found = nullptr;
  if (panelComponent_) {
    found = dynamic_cast<IConnectionPanel*>(panelComponent_.Get());
    if (!found) log->Warning("the panel {Panel} is no connection panel", panelComponent_->TypeName());
  } else if (Owner()) {
    found = Owner()->GetComponentInChildren<IConnectionPanel>(true);
  }
  if (found) {
    SetPanel(found);
  } else {
    log->Warning("no connection panel: a failed check shows nothing");
  }
}

void ConnectionManager::Start() {
  if (IConnectionPanel* panel = Panel()) {
    panel->SetActive(false);
    panel->Setup(0.0f);
    // The view may outlive the manager by a frame (deferred destroy): its buttons then do nothing.
    const Engine::Ref<ConnectionManager> self(this);
    panel->SetButtonListeners(
        [self] {
          if (self) self->OnRetryButtonClicked();
        },
        [self] {
          if (self) self->OnCancelButtonClicked();
        });
  }
}

Engine::Task<bool> ConnectionManager::CheckInternetConnectivity() {
  bool result = false;
  const Engine::CancellationToken destroyed = Engine::GetDestroyCancellationToken(*this);
  try {
    Engine::HttpHeadRequest request(probeUrl_, requestTimeout_);
    log->Information("checking... '{RequestUri}' timeout {RequestTimeout}", request.Url(), Logged(requestTimeout_));
    request.Send();
    auto done = Engine::Tasks::WaitUntil([&request] { return request.GetIsDone(); }, destroyed);
    co_await done;
    const Engine::HttpResult kind = request.Result();
    log->Information("result {Result}", kind);
    result = kind != Engine::HttpResult::ConnectionError && kind != Engine::HttpResult::ProtocolError &&
             request.ResponseCode() == 200;
  } catch (const Engine::OperationCanceledException&) {
    // The manager is gone: nobody is left to show the answer to.
    throw;
  } catch (...) {
    log->LogException(std::current_exception());
  }
  co_return result;
}

void ConnectionManager::SetTerms(const std::string& titleTextId, const std::string& contentTextId,
                                 const std::string& cancelButtonTextId) {
  IConnectionPanel* panel = Panel();
  if (!panel) return;
  if (!titleTextId.empty()) panel->SetTitleTerm(titleTextId);
  if (!contentTextId.empty()) panel->SetContentTerm(contentTextId);
  if (!cancelButtonTextId.empty()) panel->SetCancelButtonTerm(cancelButtonTextId);
}

Engine::Task<void> ConnectionManager::Open(std::function<void()> onSuccess, std::function<void()> onCancel,
                                           bool isRetryButtonEnabled, std::string titleTextId,
                                           std::string contentTextId, std::string cancelButtonTextId) {
  onSuccessAction_ = std::move(onSuccess);
  onCancelAction_ = std::move(onCancel);
  if (IConnectionPanel* panel = Panel()) panel->SetRetryButtonActive(isRetryButtonEnabled);
  SetTerms(titleTextId, contentTextId, cancelButtonTextId);
  Engine::Task<void> step = CheckStep();
  co_await step;
}

Engine::Task<void> ConnectionManager::CheckStep() {
  const Engine::Ref<ConnectionManager> self(this);
  Engine::Task<bool> check = CheckInternetConnectivity();
  const bool ok = co_await check;
  if (!self) co_return;
  IConnectionPanel* panel = Panel();
  if (panel) panel->SetActive(!ok);
  if (ok) {
    // A copy: the action may open the check again, which replaces the stored one.
    if (const auto action = onSuccessAction_) action();
    co_return;
  }
  if (panel) {
    Engine::Task<void> blurIn = panel->DoBlur(blurRadius_, blurDuration_);
    co_await blurIn;
  }
}

Engine::Task<void> ConnectionManager::Show(std::function<void()> onCancel, std::string titleTextId,
                                           std::string contentTextId, std::string cancelButtonTextId) {
  onCancelAction_ = std::move(onCancel);
  IConnectionPanel* panel = Panel();
  log->Information("showing the panel {TitleTextId} {ContentTextId}", titleTextId, contentTextId);
  if (panel) panel->SetRetryButtonActive(false);
  SetTerms(titleTextId, contentTextId, cancelButtonTextId);
  if (!panel) co_return;
  panel->SetActive(true);
  Engine::Task<void> blurIn = panel->DoBlur(blurRadius_, blurDuration_);
  co_await blurIn;
}

Engine::Task<void> ConnectionManager::Close(std::function<void()> onComplete) {
  const Engine::Ref<ConnectionManager> self(this);
  if (IConnectionPanel* panel = Panel()) {
    Engine::Task<void> blurOut = panel->DoBlur(0.0f, blurDuration_);
    co_await blurOut;
    if (!self) co_return;
    if ((panel = Panel())) panel->SetActive(false);
  }
  if (onComplete) onComplete();
}

void ConnectionManager::OnCancelButtonClicked() {
  Close([this] {
    if (const auto action = onCancelAction_) action();
  }).Forget();
}

void ConnectionManager::OnRetryButtonClicked() {
  Close([this] { RetryAfterClose().Forget(); }).Forget();
}

Engine::Task<void> ConnectionManager::RetryAfterClose() {
  // Shown again, unblurred, while it waits and checks.
  if (IConnectionPanel* panel = Panel()) panel->SetActive(true);
  co_await Engine::Tasks::DelayMs(1000, Engine::GetDestroyCancellationToken(*this));
  Engine::Task<void> step = CheckStep();
  co_await step;
}

void ConnectionManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "probeUrl", probeUrl_);
  ctx.Read(data, "requestTimeout", requestTimeout_);
  ctx.Read(data, "blurDuration", blurDuration_);
  ctx.Read(data, "blurRadius", blurRadius_);
  ctx.ReadRef(data, "panel", panelComponent_);
}

}  // namespace Core

SEEKSCAPE_REGISTER_COMPONENT(Core::ConnectionManager, "Core.ConnectionManager");
