#pragma once
// The screen controller of the showcase scene "dialog_showcase": the dialog stack, the blur
// backdrop, a badge and the overlays, driven by its buttons or by keys so an input script can run
// it through the binary: 1 opens a dialog, 2 stacks a second one over it, B queues three notices,
// S switches the busy overlay, L runs the loading overlay to 100 %, T turns tooltips on (Escape
// closes the top dialog through the stack).
//
// Until the user-interface installer binds the scene's UI services, the showcase binds them
// itself in a container of its own, over the scene's, and injects its scene and dialogs with it.
#include <deque>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/ControllerBase.h"

namespace UI {
class BusyIndicator;
class DialogManager;
class LoadingProgressManager;
class TooltipManager;
class UIButton;
class UICanvas;
}  // namespace UI

namespace Controllers {

class BadgeAchievementUnlocked;
class DialogSample;

class DialogShowcase : public UI::ControllerBase {
 public:
  DialogShowcase();
  ~DialogShowcase() override;

  void OpenDialog();
  void OpenStackedDialog();
  void ShowBadges();
  void ToggleBusy();
  void RunLoading();
  void EnableTooltips();

  // The container the showcase's UI services live in (its own, or the scene's once that binds
  // them).
  Engine::Di::Container* UIContainer() const;

  Engine::Ref<UI::DialogManager> dialogManager;
  Engine::Ref<UI::UICanvas> uiCanvas;
  Engine::Ref<UI::TooltipManager> tooltipManager;
  Engine::Ref<UI::BusyIndicator> busyIndicator;
  Engine::Ref<UI::LoadingProgressManager> loadingProgressManager;
  DialogSample* dialog = nullptr;
  DialogSample* stackedDialog = nullptr;
  BadgeAchievementUnlocked* badge = nullptr;
  Engine::Ref<UI::UIButton> openButton;
  Engine::Ref<UI::UIButton> stackButton;
  Engine::Ref<UI::UIButton> badgeButton;
  Engine::Ref<UI::UIButton> busyButton;
  Engine::Ref<UI::UIButton> loadingButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BindServices();
  void ShowNextBadge();
  Engine::Task<void> Loading();

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogShowcase");
  std::unique_ptr<Engine::Di::Container> container_;
  std::deque<std::string> badgeQueue_;
  int badgeShown_ = 0;
  bool busy_ = false;
  bool loading_ = false;
};

}  // namespace Controllers
