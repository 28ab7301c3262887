// The showcase scene as the binary loads it: every reference and picture in place, and each key
// opens its dialog over the backdrop, which Escape closes again.
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "game/Controllers/Dialogs/DialogFirstTimeItemFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllBonusItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllSpecialItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneComplete.h"
#include "game/Controllers/Dialogs/DialogSceneEnter.h"

namespace SceneDialogsTest {
namespace {

class Showcase : public SceneFixture {};

TEST_F(Showcase, LoadsWithEveryReferenceAndPictureInPlace) {
  for (const auto& m : stepper.Messages()) {
    // The language key is the binary's own component; the test program does not have it.
    if (m.message.find("Showcase.LanguageSwitch") != std::string::npos) continue;
    ADD_FAILURE() << m.message;
  }
  EXPECT_NE(showcase->dialogSceneEnter, nullptr);
  EXPECT_NE(showcase->dialogSceneComplete, nullptr);
  EXPECT_NE(showcase->dialogSceneAllBonusItemsFound, nullptr);
  EXPECT_NE(showcase->dialogSceneAllSpecialItemsFound, nullptr);
  EXPECT_NE(showcase->dialogFirstTimeItemFound, nullptr);
  EXPECT_NE(showcase->thumbnail, nullptr);
}

TEST_F(Showcase, EachKeyOpensItsDialogAndEscapeClosesIt) {
  ExpectKeysOpenTheirDialogs(*showcase->dialogManager,
                             {{Engine::KeyCode::Alpha1, showcase->dialogSceneEnter},
                              {Engine::KeyCode::Alpha2, showcase->dialogSceneEnter},
                              {Engine::KeyCode::Alpha3, showcase->dialogSceneComplete},
                              {Engine::KeyCode::Alpha4, showcase->dialogSceneComplete},
                              {Engine::KeyCode::Alpha5, showcase->dialogSceneAllBonusItemsFound},
                              {Engine::KeyCode::Alpha6, showcase->dialogSceneAllSpecialItemsFound},
                              {Engine::KeyCode::Alpha7, showcase->dialogFirstTimeItemFound},
                              {Engine::KeyCode::Alpha8, showcase->dialogFirstTimeItemFound}},
                             1.2f);
  EXPECT_FALSE(showcase->dialogFirstTimeItemFound->IsOpen()) << "the showcase's after-close clears it";
}

}  // namespace
}  // namespace SceneDialogsTest
