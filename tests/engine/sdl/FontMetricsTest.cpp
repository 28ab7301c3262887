#include <gtest/gtest.h>

#include <filesystem>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlFontMetrics.h"
#include "engine/log/EngineLog.h"
#include "engine/ui/FontMetrics.h"

using SdlTest::Offscreen;

namespace {

std::vector<std::string> CaptureWarnings(const std::function<void()>& fn) {
  std::vector<std::string> out;
  const auto id = Engine::Debug::LogMessageReceived().Add([&out](const Engine::EngineLogMessage& m) {
    if (m.type == Engine::LogType::Warning) out.push_back(m.message);
  });
  fn();
  Engine::Debug::LogMessageReceived().Remove(id);
  return out;
}

}  // namespace

TEST(SdlFontMetrics, TheBackendInstallsItsMetricsWhileItLives) {
  {
    Offscreen o;
    EXPECT_NE(dynamic_cast<Engine::SdlFontMetrics*>(&Engine::UI::FontMetrics()), nullptr);
  }
  EXPECT_NE(dynamic_cast<Engine::UI::HeadlessFontMetrics*>(&Engine::UI::FontMetrics()), nullptr);
}

TEST(SdlFontMetrics, MeasuresProportionalTextThatScalesWithSize) {
  Offscreen o;
  auto& m = Engine::UI::FontMetrics();
  const float narrow = m.Advance("", 20, 0, "iiii");
  const float wide = m.Advance("", 20, 0, "WWWW");
  EXPECT_GT(wide, narrow * 2);
  EXPECT_NEAR(m.Advance("", 40, 0, "WWWW"), 2 * wide, 3);
  EXPECT_EQ(m.Advance("", 20, 0, ""), 0);
  const float ascent = m.Ascent("", 20, 0), descent = m.Descent("", 20, 0), line = m.LineHeight("", 20, 0);
  EXPECT_GT(ascent, 12);
  EXPECT_GT(descent, 2);
  EXPECT_GE(line, ascent + descent - 1);
  EXPECT_GT(m.Advance("", 20, Engine::UI::FaceBold, "Seekscape"), m.Advance("", 20, 0, "Seekscape"));
  // Sizes between whole pixels measure between them (hinting may round to either neighbour).
  const float at20 = m.Advance("", 20, 0, "WWWWWWWW"), at21 = m.Advance("", 21, 0, "WWWWWWWW");
  const float mid = m.Advance("", 20.5f, 0, "WWWWWWWW");
  EXPECT_LT(at20, at21);
  EXPECT_GE(mid, at20);
  EXPECT_LE(mid, at21);
}

TEST(SdlFontMetrics, FontsComeFromTheContentPackByResourcePath) {
  const char* mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (!std::filesystem::exists(mono)) GTEST_SKIP() << "no monospaced font to put in a pack";
  const auto content = SdlTest::TempFolder("fonts");
  std::filesystem::create_directories(content / "Resources" / "Fonts");
  std::filesystem::copy_file(mono, content / "Resources" / "Fonts" / "Mono.ttf");
  Offscreen o(64, 48, false, content);
  auto& m = Engine::UI::FontMetrics();
  // Monospaced: as wide either way (a W's ink may overhang its cell by a pixel).
  EXPECT_NEAR(m.Advance("Fonts/Mono", 20, 0, "iiii"), m.Advance("Fonts/Mono", 20, 0, "WWWW"), 1);
  EXPECT_LT(m.Advance("", 20, 0, "iiii") * 2, m.Advance("", 20, 0, "WWWW"));
}

TEST(SdlFontMetrics, AMissingOrEscapingFontPathIsTheDefaultFontAndOneWarning) {
  const auto content = SdlTest::TempFolder("nofonts");
  // A font file outside the pack's Resources folder must not be reachable by a path from data.
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", content / "Outside.ttf");
  Offscreen o(64, 48, false, content);
  auto& m = Engine::UI::FontMetrics();
  const float expected = m.Advance("", 20, 0, "iiii");
  for (const std::string font : {"Fonts/Missing", "../Outside", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono"}) {
    std::vector<std::string> warnings = CaptureWarnings([&] {
      EXPECT_FLOAT_EQ(m.Advance(font, 20, 0, "iiii"), expected) << font;
      EXPECT_FLOAT_EQ(m.Advance(font, 20, 0, "iiii"), expected) << font;
    });
    ASSERT_EQ(warnings.size(), 1u) << font;
    EXPECT_NE(warnings[0].find(font), std::string::npos) << warnings[0];
  }
}

TEST(SdlFontMetrics, EmojiSplitFromTextAndJoinersStayWithTheirPicture) {
  Offscreen o;
  auto& fonts = o.Backend().Fonts();
  if (!std::filesystem::exists("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")) GTEST_SKIP() << "no emoji font";
  // "Hi ", a thumbs-up with a skin tone, " ok", a heart asked for as a picture (U+FE0F).
  const auto segs = fonts.Split("", 20, 0, "Hi \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok \xE2\x9D\xA4\xEF\xB8\x8F");
  ASSERT_EQ(segs.size(), 4u);
  EXPECT_EQ(segs[0].utf8, "Hi ");
  EXPECT_FALSE(segs[0].emoji);
  EXPECT_EQ(segs[1].utf8, "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
  EXPECT_TRUE(segs[1].emoji);
  EXPECT_EQ(segs[2].utf8, " ok ");
  EXPECT_EQ(segs[3].utf8, "\xE2\x9D\xA4\xEF\xB8\x8F");
  EXPECT_TRUE(segs[3].emoji);
  // The same heart asked for as text (U+FE0E) stays with the text font, which has it.
  const auto text = fonts.Split("", 20, 0, "\xE2\x9D\xA4\xEF\xB8\x8E");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_FALSE(text[0].emoji);
}
