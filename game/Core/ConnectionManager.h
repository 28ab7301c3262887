#pragma once
// Checks whether the internet answers and owns the panel shown when it does not: a blurred
// overlay with a title, a text, a retry and a cancel button. A link button opens its link only
// after a successful check; the publisher bridge shows the same panel, without a check, as its
// error panel. The panel lies over the screen on its own, outside the dialog stack.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Core/IConnectionPanel.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {

class ConnectionManager : public Engine::Component {
 public:
  // A public address that answers a header-only request with status 200.
  static constexpr const char* DefaultProbeUrl = "https://www.example.com/";

  // True only when the probe answered with status 200. No network, a time-out, another status or
  // any exception all give false; only an exception is logged as an error.
  Engine::Task<bool> CheckInternetConnectivity();
  // Checks; on success runs `onSuccess`, otherwise shows the panel (blurred in) and completes,
  // the panel then waiting for a button. Empty term ids keep the labels' current terms.
  Engine::Task<void> Open(std::function<void()> onSuccess, std::function<void()> onCancel, bool isRetryButtonEnabled,
                          std::string titleTextId, std::string contentTextId, std::string cancelButtonTextId);
  // Shows the panel at once, with no check and no retry button; completes when it has blurred in.
  Engine::Task<void> Show(std::function<void()> onCancel, std::string titleTextId, std::string contentTextId,
                          std::string cancelButtonTextId);

  // The panel's view: the one set here, else the first IConnectionPanel among this object's
  // components and children (inactive ones included) when the component wakes.
  void SetPanel(IConnectionPanel* panel);

  const std::string& ProbeUrl() const { return probeUrl_; }
  void SetProbeUrl(std::string value) { probeUrl_ = std::move(value); }
  float RequestTimeout() const { return requestTimeout_; }
  void SetRequestTimeout(float seconds) { requestTimeout_ = seconds; }
  float BlurDuration() const { return blurDuration_; }
  void SetBlurDuration(float seconds) { blurDuration_ = seconds; }
  float BlurRadius() const { return blurRadius_; }
  void SetBlurRadius(float value) { blurRadius_ = value; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  IConnectionPanel* Panel() const;
  void SetTerms(const std::string& titleTextId, const std::string& contentTextId,
                const std::string& cancelButtonTextId);
  Engine::Task<void> CheckStep();
  Engine::Task<void> Close(std::function<void()> onComplete);
  void OnRetryButtonClicked();
  void OnCancelButtonClicked();
  Engine::Task<void> RetryAfterClose();

  static const std::shared_ptr<Loomlog::ILog> log;
  std::function<void()> onSuccessAction_;
  std::function<void()> onCancelAction_;
  // The panel and, when it is an engine object, its life: a destroyed view is no view.
  IConnectionPanel* panel_ = nullptr;
  Engine::Ref<Engine::Component> panelComponent_;
  bool panelIsComponent_ = false;
  std::string probeUrl_ = DefaultProbeUrl;
  float requestTimeout_ = 5.0f;  // seconds
  float blurDuration_ = 0.3f;    // seconds, authored 0 to 1
  float blurRadius_ = 3.0f;      // authored 0 to 5
};

}  // namespace Core
