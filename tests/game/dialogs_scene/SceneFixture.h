#pragma once
// The scene dialogs' showcase scene of the content pack, loaded as the binary loads it, over a
// project context with a current player (its progress saved in a temporary folder), a sound
// player that records what it plays and the pack's terms in English. The dialogs are the pack's
// controller assets; tests open them as the map and the scene controller do and press their
// buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "showcase/Controllers/DialogsSceneShowcase.h"
#include "testkit/DialogSceneFixture.h"

namespace Game {
class GameMode;
}

namespace SceneDialogsTest {

class SceneFixture : public Testkit::DialogSceneFixture {
 protected:
  SceneFixture() : DialogSceneFixture(SEEKSCAPE_CONTENT_DIR) {}
  void SetUp() override;

  // Long enough for any open or close transition and the backdrop.
  void Settle() { stepper.Seconds(1.2f); }
  std::size_t StackSize() const { return showcase->dialogManager->Dialogs().size(); }
  Game::GameManager& Game() { return *showcase->GetGameManager(); }
  // The play mode asset "GameModes/<name>".
  static Game::GameMode* Mode(const std::string& name);
  // The object at `path` below the view's root.
  static Engine::SceneObject* Part(const UI::UICanvasGroup* view, const std::string& path);

  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Player::PlayerProfiles* profiles = nullptr;
  Testkit::RecordingSfx sfx;
  Controllers::DialogsSceneShowcase* showcase = nullptr;
};

}  // namespace SceneDialogsTest
