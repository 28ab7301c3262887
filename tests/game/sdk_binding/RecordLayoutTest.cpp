// The C records and tables of the SDK's wire format, as the binding writes them and as the
// library reads them, and the bytes of the records the binding builds.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "game/sdk-binding/AdManagerInternal.h"
#include "game/sdk-binding/AppEvent.h"
#include "game/sdk-binding/LibWrapperHelper.h"
#include "game/sdk-binding/Promotion.h"
#include "game/sdk-binding/PromotionEvent.h"
#include "game/sdk-binding/RemoteConfigInternal.h"
#include "game/sdk-binding/TovimarSDKInternal.h"
#include "native/tovimarsdk/tovimarsdk.h"
#include "tests/game/sdk_binding/StandIn.h"

namespace I = tmsdk::Internal;

// Both sides of the wire agree with each other and with the interface's tables.
#define SAME_FIELD(Binding, Library, field, offset)                              \
  static_assert(offsetof(Binding, field) == (offset), #Binding "." #field);     \
  static_assert(offsetof(Library, field) == (offset), #Library "." #field);     \
  static_assert(sizeof(Binding::field) == sizeof(Library::field), #field " size")

// Pins the memory layout shared by the binding and the library, then checks the contents of what
// the binding builds. The static_asserts compare size, offset and field width on both sides, so a
// change to one side alone stops the build. The tests after them build start-up records and
// parameter arrays and read them back, send promotion blocks through the loaded library, and check
// the text forms of levels, events and codes. The numbers assume 8-byte pointers.
static_assert(sizeof(I::CKeyValueParam) == 16 && sizeof(TmKeyValueParam) == 16);
SAME_FIELD(I::CKeyValueParam, TmKeyValueParam, key, 0);
SAME_FIELD(I::CKeyValueParam, TmKeyValueParam, value, 8);

// 4 + 4 + 1 bytes with no padding at the end; natural alignment would round the size up to 12.
static_assert(sizeof(I::CLevel) == 9 && sizeof(TmLevel) == 9);
SAME_FIELD(I::CLevel, TmLevel, chapter, 0);
SAME_FIELD(I::CLevel, TmLevel, number, 4);
SAME_FIELD(I::CLevel, TmLevel, type, 8);

// One byte each for type and status, then the 9-byte level placed directly behind them at offset
// 2, which is not aligned for its integers.
static_assert(sizeof(I::CPromotionEvent) == 11 && sizeof(TmPromotionEvent) == 11);
SAME_FIELD(I::CPromotionEvent, TmPromotionEvent, type, 0);
SAME_FIELD(I::CPromotionEvent, TmPromotionEvent, status, 1);
SAME_FIELD(I::CPromotionEvent, TmPromotionEvent, level, 2);

// Four one-byte flags, two 4-byte numbers, four text pointers, the list pointer and its 4-byte
// size: 4 + 8 + 32 + 8 + 4 = 56. The pointers begin at 12, so they are not on 8-byte boundaries.
static_assert(sizeof(I::CAdConfig) == 56 && sizeof(TmAdConfig) == 56);
SAME_FIELD(I::CAdConfig, TmAdConfig, enabled, 0);
SAME_FIELD(I::CAdConfig, TmAdConfig, interstitialFallbackEnabled, 1);
SAME_FIELD(I::CAdConfig, TmAdConfig, canPlayWithNoFill, 2);
SAME_FIELD(I::CAdConfig, TmAdConfig, canPlayWithCapReached, 3);
SAME_FIELD(I::CAdConfig, TmAdConfig, loadRetryIntervalInSeconds, 4);
SAME_FIELD(I::CAdConfig, TmAdConfig, maxNotLoadedYetErrorsInARow, 8);
SAME_FIELD(I::CAdConfig, TmAdConfig, androidInterstitialAdUnit, 12);
SAME_FIELD(I::CAdConfig, TmAdConfig, androidRewardedAdUnit, 20);
SAME_FIELD(I::CAdConfig, TmAdConfig, iosInterstitialAdUnit, 28);
SAME_FIELD(I::CAdConfig, TmAdConfig, iosRewardedAdUnit, 36);
SAME_FIELD(I::CAdConfig, TmAdConfig, testDevicesIdList, 44);
SAME_FIELD(I::CAdConfig, TmAdConfig, testDevicesIdListSize, 52);

static_assert(sizeof(I::CAndroidConfig) == 8 && sizeof(TmAndroidConfig) == 8);
// Two pointers and a 4-byte count, 8 + 8 + 4 = 20, again without padding at the end.
static_assert(sizeof(I::CIOSConfig) == 20 && sizeof(TmIOSConfig) == 20);
SAME_FIELD(I::CIOSConfig, TmIOSConfig, first, 0);
SAME_FIELD(I::CIOSConfig, TmIOSConfig, texts, 8);
SAME_FIELD(I::CIOSConfig, TmIOSConfig, textsSize, 16);

// Three pointers to the nested records, three single bytes and five more pointers: 24 + 3 + 40 =
// 67. The nested records are referred to, not embedded, so their sizes don't enter into this one.
static_assert(sizeof(I::CConfig) == 67 && sizeof(TmConfig) == 67);
SAME_FIELD(I::CConfig, TmConfig, android, 0);
SAME_FIELD(I::CConfig, TmConfig, ios, 8);
SAME_FIELD(I::CConfig, TmConfig, ads, 16);
SAME_FIELD(I::CConfig, TmConfig, debugMode, 24);
SAME_FIELD(I::CConfig, TmConfig, logLevel, 25);
SAME_FIELD(I::CConfig, TmConfig, crashReporterLogLevel, 26);
SAME_FIELD(I::CConfig, TmConfig, onMessageLogged, 27);
SAME_FIELD(I::CConfig, TmConfig, onConsentFlowFinished, 35);
SAME_FIELD(I::CConfig, TmConfig, onInitialized, 43);
SAME_FIELD(I::CConfig, TmConfig, onGlobalIdUpdated, 51);
SAME_FIELD(I::CConfig, TmConfig, reserved, 59);

// The tables: pointers in the interface's order.
static_assert(sizeof(I::CAdManagerFuncs) == 56 && sizeof(TmAdManagerFuncs) == 56);
// Equal table sizes would not reveal two swapped entries, as the pointers are all equally wide.
// Checking the offset by name does, and keeps a call from landing in another function.
SAME_FIELD(I::CAdManagerFuncs, TmAdManagerFuncs, isEnabled, 0);
SAME_FIELD(I::CAdManagerFuncs, TmAdManagerFuncs, isAdReady, 8);
SAME_FIELD(I::CAdManagerFuncs, TmAdManagerFuncs, isInterstitialAdReady, 16);
SAME_FIELD(I::CAdManagerFuncs, TmAdManagerFuncs, isRewardedAdReady, 24);
SAME_FIELD(I::CAdManagerFuncs, TmAdManagerFuncs, showAd, 32);
SAME_FIELD(I::CAdManagerFuncs, TmAdManagerFuncs, showInterstitialAd, 40);
SAME_FIELD(I::CAdManagerFuncs, TmAdManagerFuncs, showRewardedAd, 48);
// A table of one pointer has no order to get wrong, so the size is enough here and for the
// promotions.
static_assert(sizeof(I::CAppEventTrackerFuncs) == 8 && sizeof(TmAppEventTrackerFuncs) == 8);
static_assert(sizeof(I::CPromotionFuncs) == 8 && sizeof(TmPromotionFuncs) == 8);
static_assert(sizeof(I::CRemoteConfigFuncs) == 32 && sizeof(TmRemoteConfigFuncs) == 32);
SAME_FIELD(I::CRemoteConfigFuncs, TmRemoteConfigFuncs, getLongValue, 0);
SAME_FIELD(I::CRemoteConfigFuncs, TmRemoteConfigFuncs, getDoubleValue, 8);
SAME_FIELD(I::CRemoteConfigFuncs, TmRemoteConfigFuncs, getStringValue, 16);
SAME_FIELD(I::CRemoteConfigFuncs, TmRemoteConfigFuncs, getBooleanValue, 24);

namespace {

// Copies the bytes out so that they can be compared as a vector. The caller must make sure that
// `size` bytes are readable.
std::vector<unsigned char> Bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  return {p, p + size};
}

// Reads a field by its offset through memcpy, because offsets such as 27 or 43 are misaligned for
// a pointer and must not be dereferenced directly. T is named by the caller and has to be
// trivially copyable.
template <class T>
T At(const void* record, std::size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
  return value;
}

}  // namespace

TEST(SdkRecords, DefaultStartUpRecordHoldsTheDefaultsAndNoNotificationPointers) {
  const tmsdk::Config config;
  // `block` owns the record and what it points to, so it has to stay in scope while the raw
  // pointers below are read.
  const auto block = tmsdk::LibWrapperHelper::_createCConfigPtr(config);
  const I::CConfig* record = block.get();
  ASSERT_NE(record, nullptr);
  // debugMode 0, logLevel 1 and crashReporterLogLevel 3, at offsets 24 to 26.
  EXPECT_EQ(Bytes(reinterpret_cast<const unsigned char*>(record) + 24, 3), (std::vector<unsigned char>{0x00, 0x01, 0x03}));
  // The five pointer slots lie 8 bytes apart, from 27 up to the reserved one at 59, which ends at
  // the record's size of 67.
  for (std::size_t offset : {27u, 35u, 43u, 51u, 59u})
    EXPECT_EQ(At<const void*>(record, offset), nullptr) << "notification pointer at " << offset;

  const void* ads = At<const void*>(record, 16);
  ASSERT_NE(ads, nullptr);
  // Ads are off by default (first byte 00) while the other three flags are on; then come 10 for
  // the retry interval and 2 for the error limit, low byte first.
  EXPECT_EQ(Bytes(ads, 12), (std::vector<unsigned char>{0x00, 0x01, 0x01, 0x01, 0x0A, 0x00, 0x00, 0x00, 0x02, 0x00,
                                                        0x00, 0x00}));
  EXPECT_EQ(At<const void*>(ads, 44), nullptr) << "an empty test-device list is a null array";
  EXPECT_EQ(At<std::uint32_t>(ads, 52), 0u);
  // Empty texts and empty lists are passed differently: the list above becomes null, while these
  // four pointers lead to an empty text that the library can read.
  for (std::size_t offset : {12u, 20u, 28u, 36u}) {
    const char* unit = At<const char*>(ads, offset);
    ASSERT_NE(unit, nullptr) << "an empty ad unit is a copy of the empty text";
    EXPECT_STREQ(unit, "");
  }

  const void* android = At<const void*>(record, 0);
  ASSERT_NE(android, nullptr);
  EXPECT_STREQ(At<const char*>(android, 0), "");
  const void* ios = At<const void*>(record, 8);
  ASSERT_NE(ios, nullptr);
  // The iOS record exists even when nothing is set; its 20 zero bytes are two null pointers and a
  // count of 0.
  EXPECT_EQ(Bytes(ios, 20), std::vector<unsigned char>(20, 0x00));
}

TEST(SdkRecords, StartUpRecordCarriesTheSettingsTheirCopiesAndTheHandlersOfGivenTargets) {
  tmsdk::Config config;
  config.debugMode = true;
  config.logLevel = tmsdk::LogLevel::All;
  config.ads.enabled = true;
  config.ads.androidRewardedAdUnit = "rewarded-unit";
  config.ads.testDevicesIdList = {"device-a", "device-b"};
  // Two of the four targets are given, so the test can tell both cases apart: a slot with a target
  // gets its handler, one without stays null.
  config.onInitialized = [] {};
  config.onGlobalIdUpdated = [](const std::string&) {};
  const auto block = tmsdk::LibWrapperHelper::_createCConfigPtr(config);
  // A packed record's fields are read by copy: a reference to one would be misaligned.
  const I::CConfig record = *block.get();
  EXPECT_EQ(record.debugMode, 1);
  EXPECT_EQ(record.logLevel, 6);
  // The braces make a temporary copy of the field, since gtest takes its arguments by reference.
  // The single-byte fields above need no copy, as a byte cannot be misaligned.
  EXPECT_EQ(I::COnMessageLogged{record.onMessageLogged}, nullptr);
  EXPECT_EQ(I::COnConsentFlowFinished{record.onConsentFlowFinished}, nullptr);
  // The record holds the binding's own static C function, not the target from the config.
  EXPECT_EQ(I::COnInitialized{record.onInitialized}, &tmsdk::LibWrapperHelper::_internalCOnInitialized);
  EXPECT_EQ(I::COnGlobalIdUpdated{record.onGlobalIdUpdated}, &tmsdk::LibWrapperHelper::_internalCOnGlobalIdUpdated);
  EXPECT_EQ(At<const void*>(block.get(), 59), nullptr);
  // This copies the struct but not what it points to: the texts and the device list still belong
  // to `block`.
  const I::CAdConfig ads = *record.ads;
  EXPECT_EQ(ads.enabled, 1);
  const char* rewardedUnit = ads.androidRewardedAdUnit;
  EXPECT_STREQ(rewardedUnit, "rewarded-unit");
  EXPECT_NE(rewardedUnit, config.ads.androidRewardedAdUnit.c_str()) << "a native copy, not the string's own";
  const std::uint32_t devices = ads.testDevicesIdListSize;
  ASSERT_EQ(devices, 2u);
  const I::CText* list = ads.testDevicesIdList;
  EXPECT_STREQ(list[0], "device-a");
  EXPECT_STREQ(list[1], "device-b");
}

// "No parameters" is passed as a null pointer with a size of 0, not as an array of length zero at
// some address.
TEST(SdkRecords, ParameterArraysFollowTheMapsOrderAndAnEmptyMapIsNone) {
  const auto empty = tmsdk::LibWrapperHelper::_toArrayOfCKeyValueParam(tmsdk::KeyValueMap());
  EXPECT_EQ(empty.data(), nullptr);
  EXPECT_EQ(empty.size(), 0u);

  // In the order the keys were added, which is not theirs.
  tmsdk::KeyValueMap map;
  map["mode"] = "relaxed";
  map["level"] = "3";
  // The result is mode=timed, level=3: the second assignment changes the value but adds no third
  // entry and does not move the first one.
  map["mode"] = "timed";  // set again: it keeps its place
  const auto array = tmsdk::LibWrapperHelper::_toArrayOfCKeyValueParam(map);
  ASSERT_EQ(array.size(), 2u);
  EXPECT_STREQ(array.data()[0].key, "mode");
  EXPECT_STREQ(array.data()[0].value, "timed");
  EXPECT_STREQ(array.data()[1].key, "level");
  EXPECT_STREQ(array.data()[1].value, "3");

  EXPECT_EQ(tmsdk::LibWrapperHelper::_toArrayOfCString({}).data(), nullptr);
  // A null text from the library becomes "no value", which stays distinct from an empty string.
  EXPECT_EQ(tmsdk::LibWrapperHelper::_intPtrToString(nullptr), std::nullopt);
}

// Sends events through the real call path and compares the bytes the library received. For
// Level(3, 7, Story) won they are type 04, status 01, then 03 00 00 00, 07 00 00 00 and level type
// 01. The main menu event has no level, so all after its type byte 05 is zero.
TEST(SdkRecords, PromotionBlocksReachTheLibraryByteForByte) {
  SdkTest::StandIn standIn;
  const struct Case {
    tmsdk::PromotionEvent event;
    const char* bytes;
  } cases[] = {
      {tmsdk::PromotionEvent::MainMenu(), "05 00 00 00 00 00 00 00 00 00 00"},
      {tmsdk::PromotionEvent::LevelEndLost(tmsdk::Level(50, 50, tmsdk::LevelType::Bonus)), "04 02 32 00 00 00 32 00 00 00 02"},
      {tmsdk::PromotionEvent::LevelEndWon(tmsdk::Level(3, 7, tmsdk::LevelType::Story)), "04 01 03 00 00 00 07 00 00 00 01"},
  };
  for (const Case& c : cases) {
    // Forgets the previous case's call, so that exactly one line is expected below.
    standIn.Do("reset");
    // The library refuses because initialize was not called, yet it records the call, and the
    // recorded bytes are what this test is after.
    EXPECT_EQ(tmsdk::Promotion::enforce(c.event), tmsdk::ResultCode::NotInitialized) << "not started yet";
    EXPECT_EQ(standIn.Calls("enforce"), std::vector<std::string>{std::string("enforce bytes=") + c.bytes + " notify=1"})
        << "the close handler is passed even without a target";
  }
}

// A level reads as chapter, number and type joined by underscores. Undefined values are handled in
// two ways: a difficulty outside its range (0 or 4) becomes "unknown", while a result code outside
// its range becomes its number, "13".
TEST(SdkTypes, TextFormsOfLevelsAndEnumerations) {
  EXPECT_EQ(tmsdk::Level(0, 0, tmsdk::LevelType::Unknown).ToString(), "0_0_unknown");
  EXPECT_EQ(tmsdk::Level(50, 50, tmsdk::LevelType::Bonus).ToString(), "50_50_bonus");
  EXPECT_EQ(tmsdk::Level(3, 7, tmsdk::LevelType::Story).ToString(), "3_7_story");
  EXPECT_EQ(tmsdk::Types::toString(static_cast<tmsdk::LevelDifficulty>(0)), "unknown");
  EXPECT_EQ(tmsdk::Types::toString(static_cast<tmsdk::LevelDifficulty>(4)), "unknown");
  EXPECT_EQ(tmsdk::Types::toString(tmsdk::LevelDifficulty::Hard), "hard");
  EXPECT_EQ(tmsdk::Types::toString(tmsdk::LevelMoment::After), "after");
  EXPECT_EQ(tmsdk::ToString(tmsdk::ResultCode::NoFill), "NoFill");
  EXPECT_EQ(tmsdk::ToString(static_cast<tmsdk::ResultCode>(13)), "13");
  EXPECT_FALSE(tmsdk::GetIsDefined(static_cast<tmsdk::ResultCode>(13)));
}

// Parameter values travel as text: the level in its 3_7_story form, the star count as "2", the
// flag as "true". The key for the level depends on the event, `level` for a completed level but
// `where` for the story events, and SoundMuted is sent under the name fxMuted without parameters.
TEST(SdkTypes, StandardEventsNameTheirParameters) {
  const tmsdk::Level level(3, 7, tmsdk::LevelType::Story);
  const struct Case {
    tmsdk::AppEvent event;
    const char* name;
    tmsdk::KeyValueMap parameters;
  } cases[] = {
      {tmsdk::AppEvent::LevelCompleted(level, 2, true), "levelCompleted",
       tmsdk::KeyValueMap{{"level", "3_7_story"}, {"stars", "2"}, {"mouse", "true"}}},
      {tmsdk::AppEvent::StoryStarted(level, tmsdk::LevelMoment::Before), "storyStarted",
       tmsdk::KeyValueMap{{"where", "3_7_story"}, {"when", "before"}}},
      {tmsdk::AppEvent::StorySkipped(level), "storySkipped", tmsdk::KeyValueMap{{"where", "3_7_story"}}},
      {tmsdk::AppEvent::SoundMuted(), "fxMuted", {}},
      {tmsdk::AppEvent::AchievementUnlocked("finder"), "achievementUnlocked", tmsdk::KeyValueMap{{"id", "finder"}}},
      {tmsdk::AppEvent::FacebookUserData("7", "a@b.c", "Ann"), "facebookUserData",
       tmsdk::KeyValueMap{{"id", "7"}, {"email", "a@b.c"}, {"name", "Ann"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.event.Name(), c.name);
    EXPECT_EQ(c.event.Parameters(), c.parameters) << c.name;
  }
}

TEST(SdkTypes, ResultCodesReadAsTheLibraryWordsThem) {
  // The wording comes from the library, so it has to be loaded first; a start is not needed. A
  // code without a meaning, such as 99, still gets a readable text.
  SdkTest::StandIn standIn;
  EXPECT_EQ(tmsdk::Types::toHumanReadable(tmsdk::ResultCode::NoFill), "No ad to show (no fill)");
  EXPECT_EQ(tmsdk::Types::toHumanReadable(static_cast<tmsdk::ResultCode>(99)), "Unknown result code");
}
