#pragma once
// A mini-game screen of the pack, loaded as the binary loads it, on the frame stepper: a player
// with settings and progress in the project context, the screen's sounds recorded, its first-run
// dialogs skipped. A test may change the controller after its scene has loaded, before it starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/di/ProjectContext.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "testkit/DialogSceneFixture.h"

namespace MiniGameTest {

template <class Controller>
class PackScreen : public Testkit::DialogSceneFixture {
 protected:
  PackScreen() : DialogSceneFixture(SEEKSCAPE_CONTENT_DIR) {}

  // The scene loaded and a few frames run; `before` changes the controller before its start runs.
  void LoadScreen(const std::string& scene, const std::function<void(Controller&)>& before) {
    UseDataFolder(scene + "-screen");
    ASSERT_GT(UseTerms("en-US", true), 0);
    profiles = SetUpPlayers(settings, progress);
    ASSERT_NE(profiles, nullptr);
    profiles->Owner()->DontDestroyOnLoad();
    auto& project = Engine::Di::ProjectContext::Install(stepper.Runtime(), Engine::SceneObject::CreateDetached("ProjectContext"));
    project.Container().Bind<Player::PlayerSettings>().FromInstance(&settings);
    project.Container().Bind<Player::PlayerProgress>().FromInstance(&progress);
    project.Container().Bind<Player::PlayerProfiles>().FromInstance(profiles);
    project.Container().Bind<UI::ISfxPlayer>().FromInstance(&sfx);
    Engine::SceneManager& scenes = stepper.Runtime().Scenes();
    scenes.sceneLoaded.Add(this, [this, before](Engine::Scene& loaded, Engine::LoadSceneMode) {
      for (Engine::SceneObject* root : loaded.GetRootObjects())
        if (auto* found = root->GetComponent<Controller>()) screen = found;
      if (!screen) return;
      screen->skipDialogs = true;
      startedEarly = screen->GetRules() != nullptr;
      if (before) before(*screen);
    });
    scenes.LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
    stepper.Frames(3);
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(startedEarly) << "the screen started before the test could change it";
  }

  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Player::PlayerProfiles* profiles = nullptr;
  Testkit::RecordingSfx sfx;
  Controller* screen = nullptr;
  bool startedEarly = false;
};

}  // namespace MiniGameTest
