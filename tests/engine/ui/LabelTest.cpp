#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;

// Labels at font size 20: the headless metrics give 10 units a character, ascent 16, descent 4,
// 24 between baselines.
class LabelTest : public UiFixture {
 protected:
  Label* MakeLabel(Rect r, const std::string& text) {
    auto* l = MakeAt(root, "Label", r)->AddComponent<Label>();
    l->SetFontSize(20);
    l->SetText(text);
    return l;
  }
  std::vector<Render::TextRun> Runs() { return Draw().texts; }
};

TEST_F(LabelTest, MeasuresItsTextWithTheFontMetrics) {
  Label* l = MakeLabel(Rect{100, 100, 300, 100}, "<b>he</b>llo");
  EXPECT_FLOAT_EQ(l->PreferredWidth(), 50);
  EXPECT_FLOAT_EQ(l->PreferredHeight(), 20);
  EXPECT_EQ(l->ParsedText(), "hello");
  const Rect b = l->TextBounds();  // top-left in a rect whose local origin is its centre
  EXPECT_FLOAT_EQ(b.x, -150);
  EXPECT_FLOAT_EQ(b.width, 50);
  EXPECT_FLOAT_EQ(b.y + b.height, 50);
  EXPECT_FLOAT_EQ(b.height, 20);
  l->SetText("two\nlines");
  EXPECT_FLOAT_EQ(l->PreferredWidth(), 50);
  EXPECT_FLOAT_EQ(l->PreferredHeight(), 44);
  EXPECT_EQ(l->GetPreferredValues(0, 0), (Vector2{50, 44}));
}

TEST_F(LabelTest, WrapsAtSpacesAndBreaksWordsTooLongForALine) {
  Label* l = MakeLabel(Rect{0, 0, 100, 200}, "aaaa bbbb cccc");
  EXPECT_EQ(l->LineCount(), 2);
  const auto c = l->GetCharacterInfo(10);
  EXPECT_EQ(c.line, 1);
  EXPECT_FLOAT_EQ(c.bottomLeft.x, -50);
  EXPECT_FLOAT_EQ(c.baseline, 100 - 16 - 24);
  EXPECT_FALSE(l->GetCharacterInfo(9).isVisible);  // the space the line broke at
  l->SetText("abcdefghijklmno");
  EXPECT_EQ(l->LineCount(), 2);
  EXPECT_EQ(l->GetCharacterInfo(10).line, 1);
  l->SetEnableWordWrapping(false);
  EXPECT_EQ(l->LineCount(), 1);
}

TEST_F(LabelTest, AlignsNineWays) {
  Label* l = MakeLabel(Rect{0, 0, 200, 100}, "abcd");
  struct Case {
    TextAlignment a;
    float left, top;
  };
  for (const Case& c : {Case{TextAlignment::TopLeft, -100, 50}, Case{TextAlignment::Center, -20, 10},
                        Case{TextAlignment::BottomRight, 60, -30}, Case{TextAlignment::Bottom, -20, -30}}) {
    l->SetAlignment(c.a);
    const Rect b = l->TextBounds();
    EXPECT_FLOAT_EQ(b.x, c.left) << static_cast<int>(c.a);
    EXPECT_FLOAT_EQ(b.y + b.height, c.top) << static_cast<int>(c.a);
  }
}

TEST_F(LabelTest, OverflowModesCutWhatDoesNotFit) {
  Label* l = MakeLabel(Rect{0, 0, 60, 50}, "aaaa bbbb cccc dddd");
  EXPECT_EQ(l->LineCount(), 4);
  l->SetOverflow(Label::OverflowMode::Truncate);
  EXPECT_EQ(l->LineCount(), 2);  // 20 for the first line, 24 for each next: two fit in 50
  EXPECT_FALSE(l->GetCharacterInfo(10).isVisible);
  EXPECT_EQ(l->GetCharacterInfo(10).line, -1);

  l->SetOverflow(Label::OverflowMode::Ellipsis);
  l->GetLayoutRect()->SetSizeDelta({100, 50});
  l->SetEnableWordWrapping(false);
  l->SetText("abcdefghijkl");
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].utf8, "abcdefghi");
  EXPECT_EQ(runs[1].utf8, "\u2026");
  EXPECT_FLOAT_EQ(runs[1].origin.x, runs[0].origin.x + 90);
  // Wrapped text cut at the height ends its last line with the ellipsis.
  l->SetEnableWordWrapping(true);
  l->SetText("aaaa bbbb cccc dddd eeee ffff");
  const auto wrapped = Runs();
  ASSERT_EQ(wrapped.size(), 3u);
  EXPECT_EQ(wrapped[1].utf8, "cccc dddd");
  EXPECT_EQ(wrapped[2].utf8, "\u2026");
}

TEST_F(LabelTest, AutoSizingFindsTheLargestSizeThatFits) {
  Label* l = MakeLabel(Rect{0, 0, 100, 40}, "abcdefghij");
  l->SetEnableAutoSizing(true);
  l->SetFontSizeMin(10);
  l->SetFontSizeMax(40);
  EXPECT_NEAR(l->FontSizeInUse(), 20, 0.02f);  // ten characters of half an em in 100
  l->SetText("abcde");
  EXPECT_NEAR(l->FontSizeInUse(), 40, 0.02f);  // the height stops it at the largest
  l->SetText(std::string(200, 'x'));
  EXPECT_FLOAT_EQ(l->FontSizeInUse(), 10);
  l->SetEnableAutoSizing(false);
  EXPECT_FLOAT_EQ(l->FontSizeInUse(), 20);
}

TEST_F(LabelTest, DrawsOneRunPerLineAndStyleSpanInScreenPixels) {
  Label* l = MakeLabel(Rect{100, 300, 400, 100}, "ab <b>cd</b> <color=#ff0000>ef</color>\ngh");
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].utf8, "ab");
  EXPECT_EQ(runs[1].utf8, "cd");
  EXPECT_EQ(runs[1].style, Render::Bold);
  EXPECT_EQ(runs[2].utf8, "ef");
  EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[3].utf8, "gh");
  EXPECT_EQ(runs[0].origin, (Vector2{100, 384}));  // the rect's top is 400; the baseline 16 below
  EXPECT_EQ(runs[1].origin, (Vector2{130, 384}));
  EXPECT_EQ(runs[3].origin, (Vector2{100, 360}));
  EXPECT_FLOAT_EQ(runs[0].pixelSize, 20);

  // The canvas scale and the groups' alpha reach the runs.
  canvas->SetScaleFactor(2);
  l->Owner()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  l->SetColor({1, 1, 1, 0.5f});
  const auto scaled = Draw().texts;
  EXPECT_FLOAT_EQ(scaled[0].pixelSize, 40);
  EXPECT_FLOAT_EQ(scaled[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(scaled[2].color.a, 0.25f);
}

// A label's own scale (a button's press, a dialog's open transition) is applied when drawing: its
// text keeps the size the canvas scale gives it, so its picture is made once.
TEST_F(LabelTest, ItsOwnScaleAppliesWhenDrawingAndOnlyTheCanvasScaleSetsThePixelSize) {
  struct Case {
    float canvasScale, ownScale, characterScale;
    float pixelSize, drawScale;
  };
  const Case cases[] = {
      {1, 1, 1, 20, 1}, {2, 1, 1, 40, 1}, {1, 0.5f, 1, 20, 0.5f}, {0.5f, 1.25f, 1, 10, 1.25f}, {2, 1.5f, 2, 40, 3},
  };
  Label* l = MakeLabel(Rect{100, 300, 400, 100}, "ab");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "canvas " << c.canvasScale << " own " << c.ownScale << " character "
                                    << c.characterScale);
    canvas->SetScaleFactor(c.canvasScale);
    l->GetLayoutRect()->SetLocalScale({c.ownScale, c.ownScale, 1});
    l->SetCharacterScale(1, c.characterScale);
    const auto runs = Runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_FLOAT_EQ(runs.back().pixelSize, c.pixelSize);
    EXPECT_FLOAT_EQ(runs.back().scale, c.drawScale);
  }
}

TEST_F(LabelTest, CharacterEffectsAndFixedWidthCellsDrawCharactersAlone) {
  Label* l = MakeLabel(Rect{0, 0, 400, 100}, "abc");
  l->SetCharacterAlpha(1, 0.5f);
  l->SetCharacterScale(2, 2);
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].utf8, "b");
  EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);
  EXPECT_FLOAT_EQ(runs[2].scale, 2);
  // Scaled about its middle: the origin moves left by half a glyph and down by half its height.
  EXPECT_FLOAT_EQ(runs[2].origin.x, 20 - 5);
  EXPECT_FLOAT_EQ(runs[2].origin.y, 84 - 6);
  // A new text drops the effects.
  l->SetText("abd");
  EXPECT_EQ(Runs().size(), 1u);
  EXPECT_FLOAT_EQ(l->CharacterAlpha(1), 1);

  l->SetText("<mspace=20>12</mspace>3");
  runs = Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FLOAT_EQ(runs[0].origin.x, 5);
  EXPECT_FLOAT_EQ(runs[1].origin.x, 25);
  EXPECT_FLOAT_EQ(runs[2].origin.x, 40);
}

TEST_F(LabelTest, FindsTheLinkUnderAPoint) {
  Label* l = MakeLabel(Rect{100, 100, 400, 100}, "go <u><link=\"https://example.test\">here</link></u> now");
  EXPECT_EQ(l->FindIntersectingLink({100 + 35, 190}), 0);
  EXPECT_EQ(l->LinkId(0), "https://example.test");
  EXPECT_EQ(l->FindIntersectingLink({100 + 15, 190}), -1);
  EXPECT_EQ(l->FindIntersectingLink({100 + 35, 120}), -1);
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].style, Render::Underline);
}

TEST_F(LabelTest, StyleBitsAndCaseChangeWhatIsDrawn) {
  Label* l = MakeLabel(Rect{0, 0, 400, 100}, "Mixed");
  l->SetFontStyle(static_cast<std::uint8_t>(Bold | Underline | UpperCase));
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].utf8, "MIXED");
  EXPECT_EQ(runs[0].style, Render::Bold | Render::Underline);
  l->SetFontStyle(Strikethrough);
  EXPECT_EQ(Runs()[0].style, Render::Strikethrough);
  EXPECT_EQ(Runs()[0].utf8, "Mixed");
}

class WideMetrics final : public IFontMetrics {
 public:
  float LineHeight(const std::string&, float size, std::uint8_t) override { return size; }
  float Ascent(const std::string&, float size, std::uint8_t) override { return size; }
  float Descent(const std::string&, float, std::uint8_t) override { return 0; }
  float Advance(const std::string&, float size, std::uint8_t, std::string_view utf8) override {
    return size * static_cast<float>(utf8.size());
  }
};

TEST_F(LabelTest, NewMetricsLayTheTextOutAgain) {
  Label* l = MakeLabel(Rect{0, 0, 400, 100}, "abc");
  EXPECT_FLOAT_EQ(l->TextBounds().width, 30);
  SetFontMetrics(std::make_shared<WideMetrics>());
  EXPECT_FLOAT_EQ(l->TextBounds().width, 60);
  SetFontMetrics(nullptr);
  EXPECT_FLOAT_EQ(l->TextBounds().width, 30);
}

}  // namespace
