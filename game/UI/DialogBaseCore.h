#pragma once
// What every dialog controller shares whatever its view type: the injected services, the
// authored template and Escape flag, the dialog states, the four backdrop and stacking flags,
// the four callbacks, the opened count, and the view lifecycle handed to the dialog stack.
// DialogBase<T, TDialogView> puts the typed face on it.
//
// A controller is a data asset bound once for the run and injected again in every scene context
// that binds it, so it always talks to the dialog stack and canvas of the screen that opens it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Template.h"
#include "game/Loomlog/ILogFwd.h"

namespace Player {
class PlayerProfiles;
class PlayerProgress;
class PlayerSettings;
}  // namespace Player

namespace UI {

class DialogManager;
class ISfxPlayer;
class UICanvas;
class UICanvasGroup;

class DialogBaseCore : public Engine::DataAsset {
 public:
  enum class States { None = 0, Opening = 1, Open = 2, Closing = 3, Closed = 4 };

  DialogBaseCore();
  ~DialogBaseCore() override;

  void Inject(Engine::Di::Container& container) override;

  // Opened count + 1 (saved at once), Setup, PreOpen, then the dialog stack decides when the
  // view's open transition starts. 0 means the view's own open delay.
  virtual void Open(float openDelay);
  // Open, then completes once State is Closed (checked at each frame's update); an error on the
  // way ends it with that error.
  Engine::Task<void> OpenModal(float openDelay);
  // The view non-interactable, then its close; immediate closes run every callback and the
  // dialog stack's close in this call.
  void Close(bool isImmediate);

  States State() const { return state_; }
  bool CanOpenBlurPanel() const { return canOpenBlurPanel_; }
  void SetCanOpenBlurPanel(bool v) { canOpenBlurPanel_ = v; }
  bool CanCloseBlurPanel() const { return canCloseBlurPanel_; }
  void SetCanCloseBlurPanel(bool v) { canCloseBlurPanel_ = v; }
  bool CanRestorePreviousDialog() const { return canRestorePreviousDialog_; }
  void SetCanRestorePreviousDialog(bool v) { canRestorePreviousDialog_ = v; }
  bool CanHidePreviousDialog() const { return canHidePreviousDialog_; }
  void SetCanHidePreviousDialog(bool v) { canHidePreviousDialog_ = v; }
  bool EnableEscapeKey() const { return enableEscapeKey_; }
  void SetEnableEscapeKey(bool v) { enableEscapeKey_ = v; }

  // The progress's count under the template's object name.
  int GetOpenedCount();
  // Stores the count and saves the progress into the current profile's folder.
  void SetOpenedCount(int count);
  // The name the opened count is kept under.
  std::string TemplateName() const;

  // Subscribed to the dialog stack's Escape event exactly once under `id`.
  void SetEscapeKeyEventCallback(Engine::HandlerId id, std::function<void(UICanvasGroup*)> callback);

  const Engine::Template* GetTemplate() const { return template_; }
  void SetTemplate(const Engine::Template* t) { template_ = t; }
  UICanvasGroup* View() const;
  DialogManager* GetDialogManager() const;
  UICanvas* GetUICanvas() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // The concrete dialog's content and button wiring, on every Open before the view is prepared.
  // Buttons are wired by removing all their listeners and then adding the handler.
  virtual void Setup() = 0;

  // Makes a new view (the typed face finds its component), subscribes it, applies its safe area;
  // resets callbacks, state and flags in every case.
  UICanvasGroup* LoadView(const std::function<UICanvasGroup*(UICanvas&, const Engine::Template&)>& make);

  // The view events, as the controller handles them.
  virtual void OnViewBeforeOpen(UICanvasGroup* view);
  virtual void OnViewAfterOpen(UICanvasGroup* view);
  virtual void OnViewBeforeClose(UICanvasGroup* view);
  virtual void OnViewAfterClose(UICanvasGroup* view);

  std::function<void()> onBeforeOpenAction;
  std::function<void()> onAfterOpenAction;
  std::function<void()> onBeforeCloseAction;
  std::function<void()> onAfterCloseAction;

  Player::PlayerSettings* playerSettings = nullptr;
  Player::PlayerProgress* playerProgress = nullptr;
  ISfxPlayer* sfxPlayer = nullptr;
  Player::PlayerProfiles* GetPlayerProfiles() const { return playerProfiles_.Get(); }

  static const std::shared_ptr<Loomlog::ILog> log;

 private:
  Engine::Ref<UICanvasGroup> dialogView_;
  Engine::Ref<DialogManager> dialogManager_;
  Engine::Ref<UICanvas> uiCanvas_;
  Engine::Ref<Player::PlayerProfiles> playerProfiles_;
  const Engine::Template* template_ = nullptr;
  bool enableEscapeKey_ = true;
  States state_ = States::None;
  bool canOpenBlurPanel_ = true;
  bool canCloseBlurPanel_ = true;
  bool canRestorePreviousDialog_ = true;
  bool canHidePreviousDialog_ = true;
  std::uint64_t closedCount_ = 0;
};

std::string_view ToString(DialogBaseCore::States state);

}  // namespace UI
