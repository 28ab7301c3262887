#pragma once
// The screen controller of the showcase scene "dialog_showcase": the dialog stack, the blur
// backdrop, a badge and the overlays, driven by its buttons or by keys so an input script can run
// it through the binary: 1 opens a dialog, 2 stacks a second one over it, B queues three notices,
// S switches the busy overlay, L runs the loading overlay to 100 %, T turns tooltips on (Escape
// closes the top dialog through the stack).
//
// It binds its tooltips and overlays with the stack and the canvas, when the scene has none.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"
#include "game/Loomlog/LogManager.h"

namespace UI {
class BusyIndicator;
class LoadingProgressManager;
class TooltipManager;
}  // namespace UI

namespace Controllers {

class BadgeAchievementUnlocked;
class DialogSample;

class DialogShowcase : public DialogsShowcaseBase {
 public:
  DialogShowcase();
  ~DialogShowcase() override;

  void OpenDialog();
  void OpenStackedDialog();
  void ShowBadges();
  void ToggleBusy();
  void RunLoading();
  void EnableTooltips();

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
  std::vector<Action> Actions() override;
  void BindMore(Engine::Di::Container& c) override;
  void InjectMore(Engine::Di::Container& c) override;

 private:
  void ShowNextBadge();
  Engine::Task<void> Loading();

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogShowcase");
  std::deque<std::string> badgeQueue_;
  int badgeShown_ = 0;
  bool busy_ = false;
  bool loading_ = false;
};

}  // namespace Controllers
