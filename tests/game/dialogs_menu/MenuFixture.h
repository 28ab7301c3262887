#pragma once
// The menu dialogs' showcase scene of the content pack, loaded as the binary loads it, over a
// project context that holds a player's progress, with the pack's terms in English. The dialogs
// are the pack's controller assets; tests open them as the screens do and press their buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "game/Controllers/DialogsMenuShowcase.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "testkit/Stepper.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Label;
}
namespace UI {
class UIMultiTextGroup;
}

namespace MenuTest {

std::filesystem::path ContentFolder();

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Long enough for any open or close transition and the backdrop.
  void Settle() { stepper.Seconds(1.2f); }
  // A click from code through the button's own rules (a non-interactable button ignores it).
  void Press(UI::UIButton* button);
  void Escape();
  std::size_t StackSize() const { return showcase->dialogManager->Dialogs().size(); }
  static std::string Term(const std::string& key);
  static std::vector<std::string> Texts(const UI::UIMultiTextGroup* group);
  static bool GetIsShown(const Engine::SceneObject* object);

  Testkit::Stepper stepper;
  Engine::Text::Localization localization;
  Player::PlayerProgress progress;
  Controllers::DialogsMenuShowcase* showcase = nullptr;
};

}  // namespace MenuTest
