/*
 * Tests two rules without an SDK or clock: the spacing between ads, where the time is passed in
 * and AdSpacing remembers the last rewarded close, and the condition for offering rewarded hints.
 */
#include <gtest/gtest.h>

#include "game/Monetization/Impl/Tovimar/AdRules.h"

using Monetization::Impl::Tovimar::AdSpacing;

TEST(AdSpacingRule, TheFirstAdOfARunIsAlwaysAllowed) {
  const AdSpacing spacing;
  EXPECT_TRUE(spacing.GetCanShowAd(0, 30));
  // Even a huge minimum does not hold back the first ad, since there is no earlier close to
  // measure from.
  EXPECT_TRUE(spacing.GetCanShowAd(5, 1000000));
}

TEST(AdSpacingRule, ARewardedCloseHoldsTheNextAdForTheMinimum) {
  AdSpacing spacing;
  spacing.OnAdClosed(true, 100);
  // Time counts from the close at 100. At 129.9 just 29.9 seconds have passed, which is too few;
  // at 130 exactly 30 have passed, and the limit itself is enough. A minimum of zero or below
  // holds nothing back.
  const struct Case {
    float now;
    std::int64_t minSeconds;
    bool allowed;
  } cases[] = {
      {120, 30, false}, {129.9f, 30, false}, {130, 30, true}, {500, 30, true}, {100, 0, true}, {101, -5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "now " << c.now << " min " << c.minSeconds);
    EXPECT_EQ(spacing.GetCanShowAd(c.now, c.minSeconds), c.allowed);
  }
}

TEST(AdSpacingRule, OnlyARewardedCloseMovesTheSpacing) {
  AdSpacing spacing;
  spacing.OnAdClosed(false, 50);
  EXPECT_EQ(spacing.LastAdTime(), 0);
  EXPECT_TRUE(spacing.GetCanShowAd(51, 30));
  spacing.OnAdClosed(true, 60);
  spacing.OnAdClosed(false, 70);
  // The unrewarded close at 70 leaves the mark at 60, so at 80 the distance is 20 seconds, still
  // under 30.
  EXPECT_EQ(spacing.LastAdTime(), 60);
  EXPECT_FALSE(spacing.GetCanShowAd(80, 30));
}

TEST(AdSpacingRule, ARewardedCloseAtTimeZeroCountsAsNone) {
  AdSpacing spacing;
  spacing.OnAdClosed(true, 0);
  // Time 0 doubles as the mark for no ad yet. That is why an ad is allowed after 1 second despite
  // the minimum of 30.
  EXPECT_TRUE(spacing.GetCanShowAd(1, 30));
}

TEST(RewardedHints, OfferedWithAdsOnAtLeastOneHintAndNoGameId) {
  using Monetization::Impl::Tovimar::GetIsRewardedHintsSupported;
  EXPECT_TRUE(GetIsRewardedHintsSupported(true, 1, ""));
  EXPECT_TRUE(GetIsRewardedHintsSupported(true, 3, ""));
  EXPECT_FALSE(GetIsRewardedHintsSupported(true, 1, "harbor"));
  EXPECT_FALSE(GetIsRewardedHintsSupported(true, 0, ""));
  EXPECT_FALSE(GetIsRewardedHintsSupported(true, -1, ""));
  EXPECT_FALSE(GetIsRewardedHintsSupported(false, 1, ""));
}
