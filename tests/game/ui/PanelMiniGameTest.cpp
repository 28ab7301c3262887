// The mini-game counters: the first count shows, the group separator, a count-up from the last
// target, and a count shown at once during a count-up that stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/text/LanguageSource.h"
#include "engine/ui/Label.h"
#include "game/Core/Config.h"
#include "game/Game/PanelFinale.h"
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

// A panel of a screen whose player changes the language mid-run: the numbers follow at once.
class PanelLanguageTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    UseLocalization();
    localization.AddSource(Engine::Text::LanguageSource::FromJsonText(
        R"({"languages": [{"name": "English", "code": "en-US"}, {"name": "German", "code": "de"}], "terms": {}})", "terms.json"));
    ASSERT_TRUE(localization.SetCurrentLanguageCode("en-US"));
    config.languageCode = "en-US";
    services.Bind<Core::Config>().FromInstance(&config);
  }
  template <class Panel>
  Panel* Make() {
    Engine::SceneObject* object = Engine::SceneObject::Create("Panel", canvasObject, true);
    auto* panel = object->AddComponent<Panel>();
    panel->countLabel = Engine::SceneObject::Create("Count", object, true)->AddComponent<Engine::UI::Label>();
    panel->Inject(services);
    Frames(1);
    return panel;
  }

  Core::Config config;
  Engine::Di::Container services;
};

TEST_F(PanelLanguageTest, AShownCountIsWrittenAgainInTheNewLanguageAndATotalFormIsLeftAlone) {
  UI::PanelMiniGame* score = Make<UI::PanelMiniGame>();
  UI::PanelMiniGame* total = Make<UI::PanelMiniGame>();
  score->ShowCount(1234567, false);
  total->ShowCountWithTotal(3, 8);
  EXPECT_EQ(score->countLabel->GetText(), "1,234,567");
  ASSERT_TRUE(localization.SetCurrentLanguageCode("de"));
  EXPECT_EQ(score->countLabel->GetText(), "1.234.567");
  EXPECT_EQ(total->countLabel->GetText(), "3 / 8");
  // The next count is in the new form too, counted up or not.
  score->ShowCount(2500, true);
  Seconds(0.6f);
  EXPECT_EQ(score->countLabel->GetText(), "2.500");
  ASSERT_TRUE(localization.SetCurrentLanguageCode("en-US"));
  EXPECT_EQ(score->countLabel->GetText(), "2,500");
}

struct PercentCase {
  int count;
  int total;
  const char* shown;
};

class PanelFinalePercent : public PanelLanguageTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(PanelFinalePercent, TheShareIsAWholePercentageAndAnEmptyQuizShowsZero) {
  const PercentCase c = GetParam();
  UI::PanelFinale* panel = Make<UI::PanelFinale>();
  panel->ShowCorrect(c.count, c.total);
  EXPECT_EQ(panel->countLabel->GetText(), c.shown);
  panel->ShowQuestions(c.count, c.total);
  EXPECT_EQ(panel->countLabel->GetText(), std::to_string(c.count) + " / " + std::to_string(c.total));
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelFinalePercent,
                         ::testing::Values(PercentCase{0, 8, "0%"}, PercentCase{2, 3, "67%"}, PercentCase{1, 3, "33%"},
                                           PercentCase{8, 8, "100%"}, PercentCase{0, 0, "0%"}));

}  // namespace
}  // namespace UiTest
