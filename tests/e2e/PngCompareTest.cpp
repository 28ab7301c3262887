#include <gtest/gtest.h>

#include <cstdlib>

#include "PngCompare.h"
#include "RunBinary.h"

using E2e::ComparePng;
using E2e::Image;

TEST(PngCompare, PicturesMatchWithinTheChannelToleranceAndTheShareOfOddPixels) {
  const Image base = Image::Filled(10, 10, 100, 150, 200);
  struct Case {
    const char* what;
    int changed;  // pixels changed
    int delta;    // by this much in green
    E2e::Tolerance tolerance;
    bool match;
    int differing;
  };
  for (const Case& c : {Case{"identical", 0, 0, {0, 0}, true, 0}, Case{"within the channel tolerance", 100, 8, {8, 0}, true, 0},
                        Case{"just past it", 1, 9, {8, 0}, false, 1},
                        Case{"a few odd pixels allowed", 2, 90, {8, 0.02}, true, 2},
                        Case{"too many odd pixels", 3, 90, {8, 0.02}, false, 3}}) {
    Image img = base;
    for (int i = 0; i < c.changed; ++i) img.At(i % 10, i / 10)[1] = static_cast<std::uint8_t>(150 + c.delta);
    const auto r = ComparePng(img, base, c.tolerance);
    EXPECT_EQ(r.match, c.match) << c.what << ": " << r.why;
    EXPECT_EQ(r.differing, c.differing) << c.what;
    EXPECT_EQ(r.maxDelta, c.delta) << c.what;
    EXPECT_EQ(r.why.empty(), c.match) << c.what;
  }
}

TEST(PngCompare, AlphaCountsAndSizesMustAgree) {
  Image a = Image::Filled(4, 4, 0, 0, 0, 255);
  a.At(3, 3)[3] = 0;
  EXPECT_FALSE(ComparePng(a, Image::Filled(4, 4, 0, 0, 0, 255), {8, 0}).match);
  const auto r = ComparePng(Image::Filled(4, 3, 0, 0, 0), Image::Filled(4, 4, 0, 0, 0));
  EXPECT_FALSE(r.match);
  EXPECT_NE(r.why.find("4 x 3"), std::string::npos) << r.why;
}

TEST(PngCompare, PngFilesRoundTripAndAMissingGoldenSaysHowToMakeIt) {
  const auto dir = E2e::FreshFolder("png");
  Image img = Image::Filled(3, 2, 10, 20, 30, 40);
  img.At(2, 1)[0] = 250;
  ASSERT_TRUE(E2e::SavePng(dir / "a.png", img));
  Image back;
  ASSERT_TRUE(E2e::LoadPng(dir / "a.png", back));
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgba, img.rgba);

  std::string error;
  EXPECT_FALSE(E2e::LoadPng(dir / "none.png", back, &error));
  EXPECT_NE(error.find("none.png"), std::string::npos);
  // Not in update mode here, or the check would write the golden picture it looks for.
  const char* update = std::getenv("SEEKSCAPE_UPDATE_GOLDEN");
  const std::string saved = update ? update : "";
  unsetenv("SEEKSCAPE_UPDATE_GOLDEN");
  const auto r = E2e::CompareToGolden(dir / "a.png", "no-such-golden-picture");
  if (update) setenv("SEEKSCAPE_UPDATE_GOLDEN", saved.c_str(), 1);
  EXPECT_FALSE(r.match);
  EXPECT_NE(r.why.find("SEEKSCAPE_UPDATE_GOLDEN=1"), std::string::npos) << r.why;
}
