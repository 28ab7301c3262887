#pragma once
// The menu dialogs' showcase scene of the content pack, loaded as the binary loads it, over a
// project context that holds a player's progress, with the pack's terms in English. The dialogs
// are the pack's controller assets; tests open them as the screens do and press their buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "showcase/Controllers/DialogsMenuShowcase.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "testkit/DialogSceneFixture.h"

namespace MenuTest {

std::filesystem::path ContentFolder();

class MenuFixture : public Testkit::DialogSceneFixture {
 protected:
  MenuFixture() : DialogSceneFixture(ContentFolder()) {}
  void SetUp() override;

  // Long enough for any open or close transition and the backdrop.
  void Settle() { stepper.Seconds(1.2f); }
  std::size_t StackSize() const { return showcase->dialogManager->Dialogs().size(); }

  Player::PlayerProgress progress;
  Controllers::DialogsMenuShowcase* showcase = nullptr;
};

}  // namespace MenuTest
