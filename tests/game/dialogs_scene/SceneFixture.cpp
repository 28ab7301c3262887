/*
 * Prepares what the dialog tests run in and finds mode assets and view parts for them. SetUp
 * readies the data folder, the terms and the players before it loads the showcase scene, because
 * the scene's project container is bound to those very objects. Tests and dialogs therefore share
 * one progress and one settings object.
 */
#include "SceneFixture.h"

#include "engine/resources/Resources.h"
#include "game/Game/GameMode.h"
#include "game/UI/UICanvasGroup.h"

namespace SceneDialogsTest {

void SceneFixture::SetUp() {
  DialogSceneFixture::SetUp();
  UseDataFolder("scene-dialogs");
  ASSERT_GT(UseTerms("en-US", true), 0);
  profiles = SetUpPlayers(settings, progress);
  ASSERT_NE(profiles, nullptr);
  // The players live in the project context, past the showcase scene's load.
  profiles->Owner()->DontDestroyOnLoad();
  // A fatal check inside a helper ends only that helper, so this stops SetUp before the scene
  // loads on a half-built base.
  ASSERT_FALSE(HasFailure());
  showcase = LoadShowcaseScene<Controllers::DialogsSceneShowcase>("dialogs_scene", [this](Engine::Di::Container& project) {
    project.Bind<Player::PlayerSettings>().FromInstance(&settings);
    project.Bind<Player::PlayerProgress>().FromInstance(&progress);
    project.Bind<Player::PlayerProfiles>().FromInstance(profiles);
    project.Bind<UI::ISfxPlayer>().FromInstance(&sfx);
  });
  ASSERT_NE(showcase, nullptr);
  ASSERT_TRUE(showcase->dialogManager);
  ASSERT_NE(showcase->GetGameManager(), nullptr);
}

Game::GameMode* SceneFixture::Mode(const std::string& name) {
  return Engine::Resources::Load<Game::GameMode>("GameModes/" + name);
}

Engine::SceneObject* SceneFixture::Part(const UI::UICanvasGroup* view, const std::string& path) {
  // A null view, or one without an owner, gives null.
  return view && view->Owner() ? view->Owner()->Find(path) : nullptr;
}

}  // namespace SceneDialogsTest
