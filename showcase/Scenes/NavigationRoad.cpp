// For the scripted runs of the binary until the world map exists: the scene plays the world map's
// part of a level's road from the game state. When it starts it makes a demo location's first
// level the current one and asks for the loading card, as a scene card does; a key then leaves
// the level as a finished level does, through the postcard.
#include <cstdio>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Core/App.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/SceneLevels.h"

namespace App {

class NavigationRoad : public Engine::Component {
 public:
  void Inject(Engine::Di::Container& container) override {
    services_ = Controllers::ScreenSwitch::Services::From(container);
  }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override {
    ctx.Read(data, "location", location_);
    std::string key = "L";
    ctx.Read(data, "leaveKey", key);
    if (const Engine::KeyCode code = Engine::KeyCodeFromName(key); code != Engine::KeyCode::None) leaveKey_ = code;
  }

 protected:
  void Start() override { Enter().Forget(); }

  void Update() override {
    if (!entered_ || !Engine::Input::GetKeyDown(leaveKey_)) return;
    entered_ = false;
    Say("leave " + location_);
    Controllers::ScreenSwitch::LeaveLevel(services_, Core::TransitionManager::State::ReturnToMap);
  }

 private:
  static void Say(const std::string& line) {
    std::printf("navigation road: %s\n", line.c_str());
    std::fflush(stdout);
  }

  Engine::Task<void> Enter() {
    Game::GameManager* game = services_.gameManager;
    if (!game || !services_.app) co_return;
    Engine::Task<void> init = services_.app->Init();
    co_await init;
    Engine::Task<void> gameInit = game->Init();
    co_await gameInit;
    auto* levels = Engine::Resources::Load<Game::SceneLevels>(game->LevelsFolder() + "/Scenes/" + location_ + "_levels");
    const Game::SceneLevelInfo* level = levels ? levels->GetCurrentSceneLevelInfo(0, false) : nullptr;
    if (!level) {
      Say("no level list for " + location_);
      co_return;
    }
    game->SetMap(Controllers::Screens::Map);
    if (services_.transitionManager) services_.transitionManager->SetTransitionState(Core::TransitionManager::State::FromMap);
    Say("enter " + location_);
    game->LoadGreetings(location_, *level, levels->GetStateInfo());
    entered_ = true;
  }

  Controllers::ScreenSwitch::Services services_;
  std::string location_ = "harbor";
  Engine::KeyCode leaveKey_ = Engine::KeyCode::L;
  bool entered_ = false;
};

}  // namespace App

SEEKSCAPE_REGISTER_COMPONENT(App::NavigationRoad, "Showcase.NavigationRoad");
