#pragma once
// A hidden-object location in miniature on the frame stepper: a camera that shows 25.6 x 16 units
// on a 1280 x 800 screen (50 pixels a unit), a layout root "harbor" with items of one unit square,
// a player with their settings and progress in a data folder of the test's own, the game state with
// its per-location maxima, a recording sound player, and the scene controller made on request with
// a fixed seed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "engine/world/SpriteRenderer.h"
#include "game/Controllers/Scene.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/Item.h"
#include "game/Game/Scene.h"
#include "game/Game/SceneConfig.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/Set.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "testkit/DataFolder.h"
#include "testkit/DialogSceneFixture.h"
#include "testkit/Stepper.h"
#include "tests/engine/authoring/ContentFolder.h"

namespace SceneTest {

class SceneFixture : public ::testing::Test {
 public:
  SceneFixture();
  ~SceneFixture() override;

  // An item of kind T at a world position; `silhouette` gives it a silhouette picture.
  template <class T = Game::Item>
  T* Add(const std::string& name, Engine::Vector2 at = {0, 0}, bool silhouette = true) {
    auto* o = MakeItemObject(name, at);
    T* item = o->template AddComponent<T>();
    if (silhouette) item->SetSilhouetteSprites({sprite.get()});
    return item;
  }
  // A set of the layout naming these items.
  void AddSet(const std::string& id, std::vector<std::string> items, bool interactive = false);
  // The play mode the level runs in.
  void UseMode(const std::string& name, Game::SceneMode mode);
  // The location's texts in the player's language ("en-US").
  void WriteTexts(const std::string& json);

  // Makes the controller (seeded by `seed` through the engine's source) and steps until play runs.
  Controllers::Scene& Start(int seed = 1, int frames = 3);
  // The controller made and authored, not yet started.
  Controllers::Scene& Make(int seed = 1);
  // Screen pixels (top-left origin) of a world point.
  static Engine::Vector2 Screen(Engine::Vector2 world) { return {640 + world.x * 50, 400 - world.y * 50}; }
  void Tap(Engine::Vector2 world);

  // First in, last out: whatever the scene saves as it goes lands in it.
  Testkit::DataFolder dataFolder{"scene"};
  Testkit::Stepper stepper;
  AuthoringTest::ContentFolder content;
  std::unique_ptr<Engine::Sprite> sprite;
  Engine::SceneObject* root = nullptr;
  Game::Scene* layout = nullptr;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  std::unique_ptr<Engine::Preferences> preferences;
  Player::PlayerProfiles* profiles = nullptr;
  Game::SceneConfig config;
  Game::SceneInfos infos;
  Game::GameManager* manager = nullptr;
  std::unique_ptr<Game::GameMode> mode;
  // The level's settings as the controller is authored with them: eight sets, no splits.
  Game::SceneLevelInfo::SceneModeInfo modeInfo{8, 0, 0, 0.5f, 300, false, false, false};
  Testkit::RecordingSfx sfx;
  Engine::Di::Container container;
  Controllers::Scene* controller = nullptr;

 private:
  Engine::SceneObject* MakeItemObject(const std::string& name, Engine::Vector2 at);
};

}  // namespace SceneTest
