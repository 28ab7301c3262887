// The showcase scene as the binary loads it: every reference and picture in place, and each key
// opens its dialog over the backdrop, which Escape closes again.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "game/Controllers/Dialogs/DialogConfirmation.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogRestartOrMap.h"
#include "game/Controllers/Dialogs/DialogRestartSceneLevels.h"
#include "game/Controllers/Dialogs/DialogSceneLevelsCompleted.h"
#include "game/Controllers/Dialogs/DialogSkip.h"

namespace MenuTest {
namespace {

class Showcase : public MenuFixture {};

TEST_F(Showcase, LoadsWithEveryReferenceAndPictureInPlace) {
  for (const auto& m : stepper.Messages()) {
    // The language key is the binary's own component; the test program does not have it.
    if (m.message.find("Showcase.LanguageSwitch") != std::string::npos) continue;
    ADD_FAILURE() << m.message;
  }
  EXPECT_NE(showcase->dialogConfirmation, nullptr);
  EXPECT_NE(showcase->dialogNotification, nullptr);
  EXPECT_NE(showcase->dialogMenu, nullptr);
  EXPECT_NE(showcase->dialogSkip, nullptr);
  EXPECT_NE(showcase->dialogHelp, nullptr);
  EXPECT_NE(showcase->dialogRestartOrMap, nullptr);
  EXPECT_NE(showcase->dialogRestartSceneLevels, nullptr);
  EXPECT_NE(showcase->dialogSceneLevelsCompleted, nullptr);
  EXPECT_NE(showcase->GetGameManager(), nullptr);
}

TEST_F(Showcase, EachKeyOpensItsDialogAndEscapeClosesIt) {
  ExpectKeysOpenTheirDialogs(*showcase->dialogManager,
                             {{Engine::KeyCode::Alpha1, showcase->dialogConfirmation},
                              {Engine::KeyCode::Alpha2, showcase->dialogNotification},
                              {Engine::KeyCode::Alpha3, showcase->dialogMenu},
                              {Engine::KeyCode::Alpha4, showcase->dialogSkip},
                              {Engine::KeyCode::Alpha5, showcase->dialogRestartOrMap},
                              {Engine::KeyCode::Alpha6, showcase->dialogRestartSceneLevels},
                              {Engine::KeyCode::Alpha7, showcase->dialogSceneLevelsCompleted}},
                             1.2f);
}

}  // namespace
}  // namespace MenuTest
