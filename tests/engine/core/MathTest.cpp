#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace Engine;

TEST(Color, ParsesHtmlColours) {
  Color c;
  ASSERT_TRUE(Color::TryParseHtml("#ff800040", c));
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
  EXPECT_FALSE(Color::TryParseHtml("ff8000", c));
  EXPECT_FALSE(Color::TryParseHtml("#ff80zz", c));
}
