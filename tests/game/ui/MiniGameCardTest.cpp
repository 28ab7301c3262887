// The bonus map's mini-game card: its set-up, its grow-in restarted from nothing, and the played
// badge that grows in only when its state changes.
#include <gtest/gtest.h>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Views/MiniGameCard.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

class MiniGameCardTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Engine::SceneObject* object = Engine::SceneObject::Create("Card", canvasObject, true);
    object->AddComponent<Engine::LayoutRect>();
    card = object->AddComponent<Views::MiniGameCard>();
    card->gameModeName = Engine::SceneObject::Create("Title", object, true)->AddComponent<Engine::UI::Label>();
    card->thumbnail = Engine::SceneObject::Create("Thumbnail", object, true)->AddComponent<Engine::UI::Image>();
    Engine::SceneObject* badge = Engine::SceneObject::Create("Completed", object, true);
    badge->AddComponent<Engine::LayoutRect>();
    card->completed = badge->AddComponent<Engine::UI::Image>();
    badge->SetActive(false);
    card->scaleDuration = 0.3f;
    card->updateDuration = 0.3f;
    Frames(1);
  }
  float CardScale() const { return card->GetLayoutRect()->LocalScale().x; }
  float BadgeScale() const { return card->completed->GetLayoutRect()->LocalScale().x; }

  Views::MiniGameCard* card = nullptr;
};

TEST_F(MiniGameCardTest, SetupNamesTheCardAndKeepsItsLevel) {
  card->Setup("memorymatch", "Memory", "Levels.SE/Main/memorymatch/memorymatch_level_2", nullptr);
  EXPECT_EQ(card->Owner()->Name(), "memorymatch");
  EXPECT_EQ(card->gameModeName->GetText(), "Memory");
  EXPECT_EQ(card->ResourcePath(), "Levels.SE/Main/memorymatch/memorymatch_level_2");
}

TEST_F(MiniGameCardTest, ScaleInGrowsFromNothingAndARepeatRestartsTheGrowth) {
  card->ScaleIn();
  EXPECT_FLOAT_EQ(CardScale(), 0);
  Seconds(0.15f);
  EXPECT_GT(CardScale(), 0.2f);
  card->ScaleIn();
  EXPECT_FLOAT_EQ(CardScale(), 0);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(CardScale(), 1);
  card->Hide();
  EXPECT_FLOAT_EQ(CardScale(), 0);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(CardScale(), 0);
}

TEST_F(MiniGameCardTest, ThePlayedBadgeGrowsInOnceAndAnUnplayedCardHidesItWithoutAnimation) {
  card->ShowCompleted(false, true);
  EXPECT_FALSE(card->GetIsCompletedShown());
  card->ShowCompleted(true, true);
  EXPECT_TRUE(card->GetIsCompletedShown());
  EXPECT_FLOAT_EQ(BadgeScale(), 0);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(BadgeScale(), 1);
  // The same state again changes nothing.
  card->ShowCompleted(true, true);
  EXPECT_FLOAT_EQ(BadgeScale(), 1);
  card->ShowCompleted(false, false);
  EXPECT_FALSE(card->GetIsCompletedShown());
}

}  // namespace
}  // namespace UiTest
