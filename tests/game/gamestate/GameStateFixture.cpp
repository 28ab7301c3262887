/*
 * Builds the world each test runs in. SetUp writes a content pack, points the resource system and
 * scene builder at it, and makes preferences in its data folder. It then injects and sets up the
 * profiles, and injects the manager last, once the app and profiles it is given exist. UseConfig
 * and WriteLocations are called by a test afterwards, as UseConfig needs the manager and
 * WriteLocations adds to the same pack.
 */
#include "tests/game/gamestate/GameStateFixture.h"

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"

namespace GameStateTest {

std::unique_ptr<Game::GameMode> MakeMode(const std::string& name, Game::GameModeType type, Game::SceneMode sceneMode) {
  auto mode = std::make_unique<Game::GameMode>();
  mode->SetName(name);
  mode->gameModeType = type;
  mode->sceneMode = sceneMode;
  return mode;
}

void GameStateFixture::SetUp() {
  stepper.SetDeltaTime(0.05f);
  content.Write("Scenes/finale.json", R"({"objects": [{"name": "Finale"}]})");
  stepper.Runtime().System<Engine::ResourceSystem>().SetContentRoot(content.Root());
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content.Root());
  data = content.Root() / "data";
  Engine::Paths::SetPersistentDataPath(data);
  preferences = std::make_unique<Engine::Preferences>(data);
  Engine::Preferences::SetCurrent(preferences.get());

  // A container of its own for the profiles. It binds the same progress object as the manager's
  // container below, so both work on one state.
  Engine::Di::Container players;
  players.Bind<Player::PlayerSettings>().FromInstance(&settings);
  players.Bind<Player::PlayerProgress>().FromInstance(&progress);
  profiles = Engine::SceneObject::Create("Profiles")->AddComponent<Player::PlayerProfiles>();
  profiles->Inject(players);
  profiles->Setup();

  app = Engine::SceneObject::Create("App")->AddComponent<Core::App>();
  manager = Engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();
  container.Bind<Core::App>().FromInstance(app);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
  container.Bind<Monetization::IMonetizationEvents>().FromInstance(&events);
  container.FinishInstall();
  manager->Inject(container);
}

void GameStateFixture::TearDown() {
  // The last frame runs while the preferences are still current. The current pointer is then
  // cleared before its object is destroyed, so it does not dangle.
  stepper.Frames(1);
  Engine::Preferences::SetCurrent(nullptr);
  preferences.reset();
}

void GameStateFixture::UseConfig(int totalScenes) {
  config.totalScenes = totalScenes;
  config.maxSpecialItemsInScene = 4;
  config.maxBonusItemsInScene = 3;
  config.maxHiddenItemsInScene = 2;
  manager->SetSceneConfig(&config);
}

void GameStateFixture::WriteLocations(const std::vector<std::string>& names) {
  std::string list;
  // The comma goes before each entry but the first, and no names give an empty array. Names are
  // inserted unescaped, so they must hold no quotes or backslashes.
  for (const auto& name : names) list += (list.empty() ? "" : ", ") + std::string(R"({"name": ")") + name + "\"}";
  content.Write("Resources/Levels.SE/Scenes/scene_infos.json",
                R"({"$type": "Game.SceneInfos", "sceneInfos": [)" + list + "]}");
}

}  // namespace GameStateTest
