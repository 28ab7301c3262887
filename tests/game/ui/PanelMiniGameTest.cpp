// The mini-game counters: the first count shows, the group separator, a count-up from the last
// target, and a count shown at once during a count-up that stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/UI/PanelMiniGame.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

class PanelMiniGameTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Engine::SceneObject* object = Engine::SceneObject::Create("Panel", canvasObject, true);
    panel = object->AddComponent<UI::PanelMiniGameTime>();
    label = Engine::SceneObject::Create("Count", object, true)->AddComponent<Engine::UI::Label>();
    panel->countLabel = label;
    panel->updateDuration = 0.5f;
    Frames(1);
  }
  std::string Text() const { return label->GetText(); }

  UI::PanelMiniGameTime* panel = nullptr;
  Engine::UI::Label* label = nullptr;
};

TEST_F(PanelMiniGameTest, FirstZeroShowsAndTheSameCountDoesNothing) {
  panel->ShowCount(0, false);
  EXPECT_EQ(Text(), "0");
  label->SetText("marked");
  panel->ShowCount(0, true);
  Seconds(0.6f);
  EXPECT_EQ(Text(), "marked");
}

TEST_F(PanelMiniGameTest, ThousandsCarryTheGroupSeparator) {
  panel->ShowCount(1500, false);
  EXPECT_EQ(Text(), "1,500");
}

TEST_F(PanelMiniGameTest, AnInterruptedCountUpCountsFromTheFirstTarget) {
  panel->ShowCount(100, false);
  panel->ShowCount(1100, true);
  Frames(2);
  panel->ShowCount(2100, true);
  Frames(1);
  std::string digits = Text();
  digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
  const int shown = std::stoi(digits);
  EXPECT_GE(shown, 1100);
  Seconds(0.6f);
  EXPECT_EQ(Text(), "2,100");
}

TEST_F(PanelMiniGameTest, ACountShownAtOnceDuringACountUpStays) {
  panel->ShowCount(0, false);
  panel->ShowCount(5000, true);
  Frames(2);
  ASSERT_TRUE(panel->GetIsCounting());
  panel->ShowCount(7, false);
  EXPECT_FALSE(panel->GetIsCounting());
  Seconds(0.6f);
  EXPECT_EQ(Text(), "7");
}

TEST_F(PanelMiniGameTest, TimeAndTotalForms) {
  panel->ShowTime(3, 7);
  EXPECT_EQ(Text(), "<mspace=20>03:07</mspace>");
  panel->ShowCountWithTotal(4, 12);
  EXPECT_EQ(Text(), "4 / 12");
}

}  // namespace
}  // namespace UiTest
