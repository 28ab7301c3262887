/*
 * Presents the platform's quality levels and screen mode and applies the player's choice. A new
 * quality level is set directly, while a change of screen mode is a task that the dialog waits for
 * before it closes. During that wait a flag and the view's disabled interaction keep a second
 * apply from starting. Without a current platform the page can still be set up, with no quality
 * names and level 0.
 */
#include "game/Controllers/Dialogs/DialogSettingsVideo.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Platform.h"
#include "engine/text/Format.h"
#include "game/Core/App.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvasGroup.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSettingsVideo, "Controllers.DialogSettingsVideo");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSettingsVideo::log = Loomlog::LogManager::GetLogger("DialogSettingsVideo");

void DialogSettingsVideo::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  app = container.TryResolve<Core::App>();
}

void DialogSettingsVideo::Setup() {
  log->Method("Setup");
  // These defaults stand when there is no current platform: no names, level 0, not full screen.
  std::vector<std::string> names;
  int level = 0;
  std::string levelName;
  bool isFullScreen = false;
  if (Engine::Platform::GetHasCurrent()) {
    Engine::Platform& platform = Engine::Platform::Current();
    names = platform.QualitySettings().Names();
    level = platform.QualitySettings().Level();
    levelName = platform.QualitySettings().LevelName();
    const Engine::Screen& screen = platform.Screen();
    const Engine::Resolution current = screen.CurrentResolution();
    isFullScreen = screen.GetIsFullScreen();
    log->Information(
        "current resolution {CurrentResolutionWidth} x {CurrentResolutionHeight} @ {CurrentResolutionRefreshRateRatio} "
        "is fullscreen {FullScreen}",
        {current.width, current.height, current.refreshRate, isFullScreen});
    log->Information("quality level {QualityLevel} {QualityLevelName}", level, levelName);
    // Width and height come from the screen here, whereas the log line above takes them from the
    // current resolution; the refresh rate is the resolution's in both.
    if (Views::DialogSettingsVideo* view = DialogView())
      if (Engine::UI::Label* info = view->ResolutionInfo())
        info->SetText(Engine::Text::Format("resolution is {0} x {1} @ {2} is fullscreen {3}", screen.Width(),
                                           screen.Height(), current.refreshRate, isFullScreen));
  }
  Views::DialogSettingsVideo* view = DialogView();
  if (!view) return;
  // A line for the game's developers only: the game never runs inside an authoring tool.
  if (Engine::UI::Label* info = view->ResolutionInfo())
    if (Engine::SceneObject* o = info->Owner()) o->SetActive(false);
  // The same numbering comes back on apply, where the selected quality is passed to SetLevel as a
  // level.
  view->SetupQualities(names, level);
  if (UI::UIToggleButton* fullScreen = view->EnableFullScreen()) {
    fullScreen->SetIsOn(isFullScreen);
    if (Engine::SceneObject* o = fullScreen->Owner()) o->SetActive(!Core::App::IsMobilePlatform());
  }
  if (UI::UIButton* b = view->ApplyButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsVideo::OnApply);
  }
  if (UI::UIButton* b = view->CancelButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsVideo::OnCancel);
  }
}

void DialogSettingsVideo::OnApply() {
  log->Method("OnApply");
  Views::DialogSettingsVideo* view = DialogView();
  // A running screen change closes the dialog itself when it ends, so another apply in the
  // meantime is dropped.
  if (!view || isChangingScreen_) return;
  bool isFullScreen = false;
  if (Engine::Platform::GetHasCurrent()) {
    Engine::Platform& platform = Engine::Platform::Current();
    Engine::QualitySettings& quality = platform.QualitySettings();
    const int selected = view->GetSelectedQuality();
    // SetLevel is not called for the level already in force: with level 2 active and 2 selected,
    // the first test ends it. The log line also needs SetLevel to return true.
    if (selected != quality.Level() && quality.SetLevel(selected))
      log->Information("new quality settings {QualityLevel}", quality.LevelName());
    // Read afresh instead of kept from Setup, because the mode may have changed while the dialog
    // was open.
    isFullScreen = platform.Screen().GetIsFullScreen();
  }
  // Hidden on phones and tablets, where it keeps the current state.
  const UI::UIToggleButton* toggle = view->EnableFullScreen();
  // The toggle counts only if it exists and the platform is not mobile; otherwise the wanted mode
  // equals the current one and no change starts. On a desktop in full screen with the toggle off,
  // wanted is false and differs from true, so the screen change runs.
  const bool wanted = toggle && !Core::App::IsMobilePlatform() ? toggle->IsOn() : isFullScreen;
  if (wanted == isFullScreen || !app) {
    Close(false);
    return;
  }
  // A second apply meanwhile would start a second change.
  view->SetIsInteractable(false);
  // Nothing waits for this task; it closes the dialog by itself when the change is over.
  ChangeScreenAndClose(wanted).Forget();
}

Engine::Task<void> DialogSettingsVideo::ChangeScreenAndClose(bool isFullScreen) {
  isChangingScreen_ = true;
  try {
    // Looked up again at the time of use. If the application is gone, the change is skipped and
    // the dialog just closes.
    if (Core::App* a = app.Get()) {
      Engine::Task<void> change = a->ChangeScreen(isFullScreen, nullptr);
      co_await change;
    }
  } catch (const std::exception& e) {
    // The dialog still closes: a failed change must not leave it open without a way out.
    log->Error(e, "screen change failed");
  }
  // Reached after a success, a caught exception or a missing application. Cleared before Close, so
  // code that runs during the close already sees the change as finished.
  isChangingScreen_ = false;
  Close(false);
}

void DialogSettingsVideo::OnCancel() {
  log->Method("OnCancel");
  Close(false);
}

}  // namespace Controllers
