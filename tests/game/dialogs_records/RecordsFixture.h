#pragma once
// A screen in miniature for the records dialogs: the frame stepper on 0.05 s frames over the
// built content pack (the real view templates and controller assets), a root canvas with the
// dialog stack and its backdrop, the player data in a temporary folder with a current profile,
// the game-state service, and a container binding them as the installers do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/Game/GameManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UICanvas.h"
#include "testkit/DialogSceneFixture.h"

namespace RecordsTest {

class RecordsFixture : public Testkit::DialogSceneFixture {
 public:
  static constexpr float kFrame = 0.05f;

 protected:
  RecordsFixture() : DialogSceneFixture(SEEKSCAPE_CONTENT_DIR, kFrame) {}
  void SetUp() override;
  // More services of a test, bound before the container is finished.
  virtual void BindMore(Engine::Di::Container&) {}

  // The controller asset at Resources/<path>, injected with the fixture's container.
  template <class T>
  T* LoadController(const std::string& path);

  void Frames(int n) { stepper.Frames(n); }
  void Seconds(float s) { stepper.Seconds(s); }
  // The object at `path` below `root` ("Panel/Close"); none when there is none.
  static Engine::SceneObject* Find(Engine::SceneObject* root, const std::string& path);

  std::filesystem::path data;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Player::PlayerProfiles* profiles = nullptr;
  Game::GameManager* gameManager = nullptr;
};

}  // namespace RecordsTest

#include "engine/resources/Resources.h"

namespace RecordsTest {

template <class T>
T* RecordsFixture::LoadController(const std::string& path) {
  T* controller = Engine::Resources::Load<T>(path);
  if (controller) container.Inject(*controller);
  return controller;
}

}  // namespace RecordsTest
