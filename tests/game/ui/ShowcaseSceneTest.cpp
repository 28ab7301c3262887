// The showcase scene of the content pack, loaded as the binary loads it: its templates, nested
// buttons and overlays read without a warning, and keys drive its dialogs through the stack.
#include <gtest/gtest.h>

#include <filesystem>

#include "showcase/Controllers/DialogSample.h"
#include "showcase/Controllers/DialogShowcase.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/DialogManager.h"
#include "testkit/DialogSceneFixture.h"

namespace {

// Loads the showcase scene from the source tree's content folder and drives it with simulated keys
// and time. SetUp loads the scene and keeps its controller, through which the tests reach the
// dialog manager, the backdrop and the busy indicator. The first test inspects what loading left
// behind; the others press keys, let seconds pass for the animations, then read the state.
std::filesystem::path ContentFolder() {
  return std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content";
}

class ShowcaseScene : public Testkit::DialogSceneFixture {
 protected:
  ShowcaseScene() : DialogSceneFixture(ContentFolder()) {}
  void SetUp() override {
    DialogSceneFixture::SetUp();
    showcase = LoadShowcaseScene<Controllers::DialogShowcase>("dialog_showcase");
  }

  Controllers::DialogShowcase* showcase = nullptr;
};

TEST_F(ShowcaseScene, LoadsWithEveryReferenceInPlace) {
  // A null controller ends the test here, as the checks below read its members.
  ASSERT_NE(showcase, nullptr);
  // Only a message of type Error fails the test, and it prints its own text.
  for (const auto& m : stepper.Messages())
    EXPECT_NE(m.type, Engine::LogType::Error) << m.message;
  EXPECT_TRUE(showcase->dialogManager);
  EXPECT_TRUE(showcase->uiCanvas);
  EXPECT_NE(showcase->dialog, nullptr);
  EXPECT_NE(showcase->badge, nullptr);
  EXPECT_FALSE(showcase->dialogManager->GetBlurPanel()->GetIsActive()) << "the backdrop waits, off";
}

TEST_F(ShowcaseScene, KeysOpenAndStackDialogsOverTheBackdropAndEscapeClosesThem) {
  ASSERT_NE(showcase, nullptr);
  stepper.Key(Engine::KeyCode::Alpha1);
  stepper.Seconds(1.5f);
  UI::DialogManager* stack = showcase->dialogManager.Get();
  ASSERT_EQ(stack->Dialogs().size(), 1u);
  EXPECT_TRUE(stack->GetBlurPanel()->GetIsActive());
  EXPECT_FLOAT_EQ(stack->GetBlurPanel()->Size(), 1.0f);
  EXPECT_EQ(showcase->dialog->State(), UI::DialogBaseCore::States::Open);
  stepper.Key(Engine::KeyCode::Alpha2);
  stepper.Seconds(1.5f);
  EXPECT_EQ(stack->Dialogs().size(), 2u);
  // Two dialogs are open, so Escape is pressed twice, with a second between for the first close to
  // play out. The backdrop must be off again once the stack is empty.
  stepper.Key(Engine::KeyCode::Escape);
  stepper.Seconds(1.0f);
  stepper.Key(Engine::KeyCode::Escape);
  stepper.Seconds(1.5f);
  EXPECT_TRUE(stack->Dialogs().empty());
  EXPECT_FALSE(stack->GetBlurPanel()->GetIsActive());
  EXPECT_EQ(showcase->dialog->State(), UI::DialogBaseCore::States::Closed);
}

TEST_F(ShowcaseScene, TheBusyKeyShowsTheOverlay) {
  ASSERT_NE(showcase, nullptr);
  stepper.Key(Engine::KeyCode::S);
  stepper.Seconds(0.5f);
  EXPECT_TRUE(showcase->busyIndicator->IsEnabled());
  // The same key works both ways: the second press takes the overlay away.
  stepper.Key(Engine::KeyCode::S);
  stepper.Seconds(0.5f);
  EXPECT_FALSE(showcase->busyIndicator->IsEnabled());
}

}  // namespace
