// One word slot: the display forms of its text (scrambled, missing vowels, letters sorted), its
// countdown on the virtual clock, and every text of every location fitting the slots of both
// display variants in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HudFixture.h"
#include "engine/core/LayoutRect.h"
#include "engine/platform/Random.h"
#include "engine/text/Unicode.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UISystem.h"
#include "game/Game/ItemLabel.h"
#include "game/Game/ItemListWord.h"
#include "testkit/ParamName.h"

namespace {

namespace fs = std::filesystem;
using Game::ItemLabel;

// Two texts with the same letters in any order give the same result, which lets the scramble tests
// compare without knowing the order drawn. Sorting bytes would tear umlauts apart, so it sorts
// text elements.
std::string Sorted(std::string s) {
  std::vector<std::string> e = Engine::Text::ToTextElements(s);
  std::sort(e.begin(), e.end());
  std::string out;
  for (const auto& x : e) out += x;
  return out;
}

TEST(ItemLabelForms, ScrambleLengthsFollowTheAmount) {
  struct Case {
    int length;
    float amount;
    int swaps;
  };
  // Longer words follow length times amount: 10 * 0.3 = 3 and 8 * 0.5 = 4. The short ones are
  // scrambled whole, as 4 * 0.5 gives 4 instead of 2 and 3 * 0.1 gives 3 instead of 0. An amount
  // of zero stays zero.
  for (const Case& c : std::vector<Case>{{10, 0.3f, 3}, {8, 0.5f, 4}, {4, 0.5f, 4}, {7, 1, 7}, {7, 0, 0}, {3, 0.1f, 3}})
    EXPECT_EQ(ItemLabel::GetScrambleLength(c.length, c.amount), c.swaps) << c.length << " at " << c.amount;
}

TEST(ItemLabelForms, AFullScrambleMovesEveryLetterAndWritesSmall) {
  // The fixed seed makes the twenty draws the same in each run.
  Engine::Random::InitState(3);
  for (int i = 0; i < 20; ++i) {
    const std::string shown = ItemLabel::ScrambleWord("Tower", 1);
    EXPECT_NE(shown, "tower");
    EXPECT_EQ(Sorted(shown), Sorted("tower"));
  }
  // No order of equal letters differs from the word, so the search for a changed one has to be
  // bounded or it would not end.
  EXPECT_EQ(ItemLabel::ScrambleWord("aaa", 1), "aaa") << "ten tries, then as it is";
  // With nothing to scramble the word comes back untouched, its capital included. The lower-casing
  // belongs to the scramble.
  EXPECT_EQ(ItemLabel::ScrambleWord("Tower", 0), "Tower");
  EXPECT_EQ(ItemLabel::Scramble("Alarm  clock", 0), "Alarm clock") << "blanks collapse into one";
  const std::string umlauts = ItemLabel::ScrambleWord("Äpfelbäume", 0.5f);
  EXPECT_EQ(Sorted(umlauts), Sorted("Äpfelbäume")) << "letters are text elements, not bytes";
}

TEST(ItemLabelForms, MissingLettersReplaceTheLanguagesVowels) {
  std::string shown;
  ASSERT_TRUE(ItemLabel::MissingVowels("Äpfel", "de", "_", shown));
  EXPECT_EQ(shown, "_pf_l");
  ASSERT_TRUE(ItemLabel::MissingVowels("Äpfel", "en-US", "_", shown));
  // The vowels come from the language: German counts Ä among them, English does not, so the same
  // word keeps its first letter here.
  EXPECT_EQ(shown, "Äpf_l");
  ASSERT_TRUE(ItemLabel::MissingVowels("Alarm clock!", "en-US", "_", shown));
  EXPECT_EQ(shown, "_l_rm cl_ck!");
  shown = "unchanged";
  // An unknown language answers false and leaves the output argument as it was, so a caller must
  // look at the result before using the text.
  EXPECT_FALSE(ItemLabel::MissingVowels("Apple", "xx", "_", shown));
  EXPECT_EQ(shown, "unchanged");
}

TEST(ItemLabelForms, AlphabeticalSortsEachWordKeepingCase) {
  // Case plays no part in the order, so B stands between a and n. A comparison of raw characters
  // would put the capital first.
  EXPECT_EQ(ItemLabel::AlphaSortWords("Banana"), "aaaBnn");
  EXPECT_EQ(ItemLabel::AlphaSort("Alarm  clock"), "Aalmr ccklo") << "a capital keeps its place among its equals";
}

class LabelCountdown : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NE(MakeHud("HudSceneDesktop"), nullptr);
    // The tests work on the first word slot of a real desktop display, with a short countdown of 4
    // seconds and a counter in place of the list's own time-out handler.
    label = hud->GetItemListWord()->itemLabels[0].Get();
    label->SetSequenceDuration(4);
    label->OnTimeOut = [this](ItemLabel*) { ++timeOuts; };
  }
  float Fill() const { return label->sequenceTimer->FillAmount(); }
  ItemLabel* label = nullptr;
  int timeOuts = 0;
};

TEST_F(LabelCountdown, ItRunsAfterItsDelayAndAPauseInTheDelayHoldsIt) {
  EXPECT_FALSE(label->sequenceTimer->Owner()->ActiveSelf()) << "hidden until shown";
  label->ShowSequence();
  label->StartSequence();
  EXPECT_TRUE(label->sequenceTimer->Owner()->ActiveSelf());
  // The delay before the countdown is one second, so this pause falls in the middle of it. The
  // fill must still be full after five paused seconds.
  stepper.Seconds(0.5f);
  label->PauseSequence(true);
  stepper.Seconds(5);
  EXPECT_FLOAT_EQ(Fill(), 1);
  label->PauseSequence(false);
  // The first half second finishes the delay and the next two are half of the 4-second run, hence
  // the fill of 0.5. The tolerance allows for whole frames.
  stepper.Seconds(0.5f + 2);
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  stepper.Seconds(2.1f);
  EXPECT_EQ(timeOuts, 1);
}

TEST_F(LabelCountdown, StoppedItHidesAndStartsAgainFull) {
  label->ShowSequence();
  label->StartSequence();
  // One second of delay and two of the run are gone, so two are left. The five seconds after the
  // stop would reach the time-out if the countdown were still alive.
  stepper.Seconds(3);
  label->StopSequence();
  EXPECT_FALSE(label->sequenceTimer->Owner()->ActiveSelf());
  stepper.Seconds(5);
  EXPECT_EQ(timeOuts, 0);
  label->ShowSequence();
  label->StartSequence();
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_TRUE(label->GetIsSequenceRunning());
}

// A done set's label strikes each line of its text through: a wrapped entry gets a stroke over
// every line, between that line's baseline and the top of its letters, across its ink.
class LabelStroke : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NE(MakeHud("HudSceneDesktop"), nullptr);
    label = hud->GetItemListWord()->itemLabels[0].Get();
  }
  // The strokes showing, filled, in screen pixels.
  std::vector<Engine::Rect> Strokes() const {
    std::vector<Engine::Rect> out;
    Engine::SceneObject* slot = label->Owner();
    for (int i = 0; i < slot->ChildCount(); ++i) {
      auto* image = slot->GetChild(i)->GetComponent<Engine::UI::Image>();
      // Inactive and partly filled images are left out, so a stroke counts once its animation is
      // over.
      if (!image || !slot->GetChild(i)->ActiveSelf() || image->FillAmount() < 1) continue;
      // rfind from position 0 tests for a prefix: children with other names, such as further
      // images in the slot, are not strokes.
      if (slot->GetChild(i)->Name().rfind("Stroke", 0) != 0) continue;
      out.push_back(Engine::UI::RectUtility::ScreenRect(*image->GetLayoutRect()));
    }
    return out;
  }
  ItemLabel* label = nullptr;
};

TEST_F(LabelStroke, EveryLineOfADoneEntryIsStruckThrough) {
  for (const char* text : {"Anchor", "A lantern that lights the way home at night"}) {
    SCOPED_TRACE(text);
    label->SetText(text);
    label->ShowSetComplete();
    stepper.Seconds(label->strokeOut + 0.1f);
    Engine::UI::Label* shown = label->Label();
    const Engine::LayoutRect* rect = shown->GetLayoutRect();
    const int lines = shown->LineCount();
    const std::vector<Engine::Rect> strokes = Strokes();
    ASSERT_EQ(static_cast<int>(strokes.size()), lines);
    // Each line's ink and letter band on the screen, from the label's own character places.
    for (int line = 0; line < lines; ++line) {
      // The horizontal limits start beyond any screen place, so the first visible character sets
      // both. Baseline and top are overwritten by each character, so the last visible one of the
      // line decides them.
      float left = 1e9f, right = -1e9f, baseline = 0, top = 0;
      for (int i = 0; i < shown->CharacterCount(); ++i) {
        const auto c = shown->GetCharacterInfo(i);
        if (c.line != line || !c.isVisible) continue;
        // Character places are local to the label while the strokes are screen rectangles, so both
        // corners go through the label's transform. The baseline replaces the character's lower
        // edge, which keeps descenders from widening the band.
        const Engine::Vector3 bl = rect->TransformPoint({c.bottomLeft.x, c.baseline, 0});
        const Engine::Vector3 tr = rect->TransformPoint({c.topRight.x, c.topRight.y, 0});
        left = std::min(left, bl.x), right = std::max(right, tr.x), baseline = bl.y, top = tr.y;
      }
      // A stroke belongs to a line when its middle lies within the letter band and it reaches from
      // the first ink to the last. Exactly one match rules out a missing stroke as well as two on
      // the same line.
      const auto over = std::count_if(strokes.begin(), strokes.end(), [&](const Engine::Rect& s) {
        const float middle = s.y + s.height / 2;
        return middle > baseline && middle < top && s.x <= left && s.x + s.width >= right;
      });
      EXPECT_EQ(over, 1) << "line " << line;
    }
  }
  EXPECT_GE(label->Label()->LineCount(), 2) << "the long text wraps";
  // A new sequence turn empties the strokes and hides the other lines'.
  label->ShowSequence();
  // No frame is stepped between ShowSequence and this check, so the reset has to happen inside the
  // call.
  EXPECT_TRUE(Strokes().empty());
}

// Every text of every location, in each language, inside a word slot of each display variant at
// no less than the slot's smallest size, on at most two lines.
class LabelFit : public HudTest::HudFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  LabelFit() : HudFixture({2560, 1600}) {}
};

TEST_P(LabelFit, EveryLocationTextFitsItsSlot) {
  ASSERT_NE(MakeHud(GetParam()), nullptr);
  ItemLabel* slot = hud->GetItemListWord()->itemLabels[0].Get();
  Engine::UI::Label* text = slot->Label();
  const Engine::Rect box = text->GetLayoutRect()->GetRect();
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources" / "Locale")) {
    std::ifstream in(entry.path());
    const nlohmann::json texts = nlohmann::json::parse(in);
    for (const auto& [key, value] : texts.items()) {
      // The quotes make each text longer than its plain form, so a text that passes here fits
      // without them too.
      const std::string shown = "'" + value.get<std::string>() + "'";  // as a drag-to-target set shows it
      text->SetText(shown);
      // No frame is stepped in this loop. Without the forced update the bounds, line count and
      // font size could still belong to the text before.
      text->ForceMeshUpdate();
      const Engine::Rect bounds = text->TextBounds();
      EXPECT_LE(bounds.width, box.width + 0.5f) << entry.path().filename() << " " << key << ": " << shown;
      EXPECT_LE(bounds.height, box.height + 0.5f) << entry.path().filename() << " " << key << ": " << shown;
      EXPECT_LE(text->LineCount(), 2) << key << ": " << shown;
      // The label shrinks its font to fit, so the size in use is checked against the slot's
      // minimum as well as the box.
      EXPECT_GE(text->FontSizeInUse(), text->FontSizeMin()) << key;
      ++checked;
    }
  }
  // An empty folder or empty files would pass every check above without testing a text. The count
  // makes that case fail.
  EXPECT_GT(checked, 500);
}

// The parameter is both the name given to MakeHud and the name of the test case.
INSTANTIATE_TEST_SUITE_P(Variants, LabelFit, ::testing::Values("HudSceneDesktop", "HudSceneMobile"),
                         Testkit::NameBy([](const std::string& v) { return v; }));

}  // namespace
