#pragma once
// How the screens between levels hand over to each other. Every switch loads the next scene beside
// the current ones and only then unloads the one that is left, so something is always on screen;
// a level leaves through the postcard with the transition state set; and a switch whose step fails
// comes back to the main menu with input on, instead of leaving the player under a spinner.
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Core/TransitionManager.h"

namespace Core {
class App;
class BackKeyHandler;
}  // namespace Core
namespace Engine::Di {
class Container;
}
namespace Game {
class GameManager;
}
namespace UI {
class BusyIndicator;
class UIControllerView;
}  // namespace UI

namespace Controllers {

// The scene names of the screens, compared exactly. A location level is the scene named like its
// location, a mini-game level the scene its play mode names.
namespace Screens {
inline constexpr const char* Splash = "splash";
inline constexpr const char* Main = "main";
inline constexpr const char* Title = "title";
inline constexpr const char* MapBack = "mapBack";
inline constexpr const char* MainMenu = "mainMenu";
inline constexpr const char* Map = "map";
inline constexpr const char* BonusMap = "bonusMap";
inline constexpr const char* Finale = "finale";
inline constexpr const char* Greetings = "greetings";
inline constexpr const char* Postcard = "postcard";

// One of the screens above (never a level).
bool GetIsScreen(std::string_view sceneName);
}  // namespace Screens

class ScreenSwitch {
 public:
  // What a switch uses; each may be missing (a screen opened on its own), and is then skipped.
  struct Services {
    Core::App* app = nullptr;
    Core::BackKeyHandler* backKeyHandler = nullptr;
    UI::BusyIndicator* busyIndicator = nullptr;
    Core::TransitionManager* transitionManager = nullptr;
    Game::GameManager* gameManager = nullptr;

    static Services From(Engine::Di::Container& container);
    // A screen's own: the container's services where it has one, with the screen's own busy
    // indicator and back key where it holds them.
    static Services From(Engine::Di::Container* container, UI::BusyIndicator* busyIndicator = nullptr,
                         Core::BackKeyHandler* backKeyHandler = nullptr);
  };

  // Whether the content pack has a scene of that name (screens that come later are requests
  // until then).
  static bool GetIsSceneAvailable(const std::string& sceneName);

  // Leaves the own screen for the next one: back key off, the own view faded out, the busy
  // indicator when asked, the next screen loaded, the own scene unloaded by name. The caller has
  // played the click and switched its view's input off. A failed step throws.
  static Engine::Task<void> Leave(Services services, Engine::Ref<UI::UIControllerView> view, std::string ownScene,
                                  std::string nextScene, bool showBusy);

  // A level ends: back key off, the transition state (ReturnToMap or ReturnToMainMenu), the busy
  // indicator on, and the postcard asked for; the postcard unloads the level and goes on.
  static void LeaveLevel(const Services& services, Core::TransitionManager::State state);

  // A flow of `flow` failed with `error` (logged here, once): no transition is under way any more,
  // every scene but "main", "mapBack" and "mainMenu" is unloaded, the last two are loaded when
  // missing, and the main menu tells the player and takes input again.
  static Engine::Task<void> RecoverToMainMenu(Services services, std::string flow, std::exception_ptr error);

  // Awaits `work`, a started flow named `flow`; when it fails, RecoverToMainMenu. A flow canceled
  // because its screen went away ends quietly.
  static Engine::Task<void> Guard(Services services, std::string flow, Engine::Task<void> work);
};

}  // namespace Controllers
