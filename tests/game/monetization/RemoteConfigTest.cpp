/*
 * Checks how a remote value is resolved: the local entry is found by name, its text is parsed by
 * its type, and the result goes to the live service as the default. Without a live service the
 * parsed default is the answer. LiveValues stands in for that service and notes every key it is
 * asked for, so the tests can also tell when it was not consulted.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Monetization/Impl/Tovimar/RemoteConfig.h"

using Monetization::Impl::Tovimar::RemoteConfig;
using Monetization::Impl::Tovimar::RemoteConfigValue;
using Param = RemoteConfig::RemoteConfigParam;

namespace {

// The publisher's service as the device sees it once started: its own values, or the default.
class LiveValues : public Monetization::Impl::Tovimar::IRemoteValues {
 public:
  // The key is noted before the lookup, so a question answered with the default is recorded too.
  // The count check keeps operator[] from inserting a missing key.
  bool GetBooleanValue(const std::string& key, bool defaultValue) override {
    asked.push_back(key);
    return booleans.count(key) ? booleans[key] : defaultValue;
  }
  std::int64_t GetLongValue(const std::string& key, std::int64_t defaultValue) override {
    asked.push_back(key);
    return longs.count(key) ? longs[key] : defaultValue;
  }
  // noText wins over both a stored text and the default, which lets a test tell "no text" from an
  // empty one.
  std::optional<std::string> GetStringValue(const std::string& key, const std::string& defaultValue) override {
    asked.push_back(key);
    if (noText) return std::nullopt;
    return texts.count(key) ? texts[key] : defaultValue;
  }

  std::map<std::string, bool> booleans;
  std::map<std::string, std::int64_t> longs;
  std::map<std::string, std::string> texts;
  bool noText = false;
  std::vector<std::string> asked;
};

// Keeps the parameters in the given order, which matters because the first entry with a matching
// name is used.
std::unique_ptr<RemoteConfig> Config(std::vector<Param> params) {
  auto config = std::make_unique<RemoteConfig>();
  config->remoteConfigParams = std::move(params);
  return config;
}

}  // namespace

// Numbers may have surrounding spaces and one sign, and must fit 64 bits: 9223372036854775807 is
// the largest accepted, one more gives no value. Booleans are the words true and false in any
// case, not 1 or yes. An empty text is a valid string but no number. Type names compare exactly,
// so "Long" yields nothing.
TEST(RemoteConfigValues, LocalDefaultsByTypeWithoutTheLiveGetter) {
  const struct Case {
    const char* type;
    const char* text;
    RemoteConfigValue expected;
  } cases[] = {
      {"long", "5", std::int64_t{5}},
      {"long", " -30 ", std::int64_t{-30}},
      {"long", "+7", std::int64_t{7}},
      {"long", "9223372036854775807", std::int64_t{9223372036854775807}},
      {"long", "9223372036854775808", {}},
      {"long", "five", {}},
      {"long", "3.5", {}},
      {"long", "", {}},
      {"long", "+-1", {}},
      {"bool", "True", true},
      {"bool", " FALSE\t", false},
      {"bool", "yes", {}},
      {"bool", "1", {}},
      {"string", "https://example.invalid/help", std::string("https://example.invalid/help")},
      {"string", "", std::string()},
      {"Long", "5", {}},
      {"int", "5", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " '" + c.text + "'");
    // A parameter takes name, text, type, whereas a Case lists the type before the text.
    const auto config = Config({{"key", c.text, c.type}});
    EXPECT_EQ(config->GetValue("key", nullptr), c.expected);
  }
}

// Covers the three outcomes for a parsed entry and a live service: its own value replaces the
// default (12 for 5), a missing one falls back to it (3), and a key without a usable local default
// is not passed on.
TEST(RemoteConfigValues, TheLiveGetterIsAskedWithTheParsedDefault) {
  const auto config = Config({{"game_rateus_start_level", "5", "long"},
                                {"game_rateus_every_x_level", "3", "long"},
                                {"ads_on", "true", "bool"},
                                {"store", "local", "string"},
                                {"broken", "five", "long"}});
  LiveValues live;
  live.longs["game_rateus_start_level"] = 12;
  live.booleans["ads_on"] = false;
  // The service does have 99 for this key, yet "five" is no number, so the value stays empty
  // instead of becoming 99.
  live.longs["broken"] = 99;
  live.longs["unknown_key"] = 4;

  EXPECT_EQ(config->GetValue("game_rateus_start_level", &live), RemoteConfigValue(std::int64_t{12}));
  EXPECT_EQ(config->GetValue("game_rateus_every_x_level", &live), RemoteConfigValue(std::int64_t{3}))
      << "the publisher has none: its default is the local one";
  EXPECT_EQ(config->GetValue("ads_on", &live), RemoteConfigValue(false));
  EXPECT_EQ(config->GetValue("store", &live), RemoteConfigValue(std::string("local")));
  EXPECT_EQ(config->GetValue("broken", &live), RemoteConfigValue()) << "a default that does not parse has no value";
  EXPECT_EQ(config->GetValue("unknown_key", &live), RemoteConfigValue()) << "no local entry, no value";
  EXPECT_EQ(live.asked, (std::vector<std::string>{"game_rateus_start_level", "game_rateus_every_x_level", "ads_on", "store"}))
      << "only keys whose local default parsed reach the publisher's service";

  // The local text "local" parsed, but it does not step in when the service returns no text at
  // all.
  live.noText = true;
  EXPECT_EQ(config->GetValue("store", &live), RemoteConfigValue()) << "the service gave no text";
}

// The duplicate with 60 is ignored rather than merged or preferred for being later. Differently
// cased names are separate entries, and a prefix of a name finds nothing.
TEST(RemoteConfigValues, TheFirstOfTwoEntriesWithOneNameWins) {
  const auto config = Config({{"game_min_seconds_between_ads", "30", "long"},
                                      {"game_min_seconds_between_ads", "60", "long"},
                                      {"Game_Min_Seconds_Between_Ads", "90", "long"}});
  EXPECT_EQ(config->GetValue("game_min_seconds_between_ads", nullptr), RemoteConfigValue(std::int64_t{30}));
  ASSERT_NE(config->GetParam("Game_Min_Seconds_Between_Ads"), nullptr);
  EXPECT_EQ(config->GetParam("Game_Min_Seconds_Between_Ads")->Value(), "90") << "names compare exactly";
  EXPECT_EQ(config->GetParam("game_min_seconds"), nullptr);
}
