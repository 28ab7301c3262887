/*
 * Checks that the build kind alone decides the SDK's debug flag, log levels and test device list,
 * and that the kind comes from an exact match on the manifest's configuration text.
 */
#include <gtest/gtest.h>

#include "game/Monetization/Impl/Tovimar/SdkBuildSettings.h"

namespace Tovimar = Monetization::Impl::Tovimar;

TEST(SdkBuildSettings, OnlyADevelopmentBuildDebugsTheSdkAndNamesTestDevices) {
  const std::vector<std::string> devices{"test-device-0001"};
  tmsdk::Config development;
  Tovimar::ApplyBuildSettings(development, true, devices);
  EXPECT_TRUE(development.debugMode);
  EXPECT_EQ(development.logLevel, tmsdk::LogLevel::All);
  EXPECT_EQ(development.crashReporterLogLevel, tmsdk::LogLevel::Debug);
  EXPECT_EQ(development.ads.testDevicesIdList, devices);
  EXPECT_TRUE(Tovimar::GetIsCrashReporterDebug(true));

  tmsdk::Config shipped;
  // The shipped config starts with development values on purpose: the checks below then show that
  // they are reset, not merely left at their defaults. The device list is passed in here as well
  // and must still not arrive.
  shipped.debugMode = true;
  shipped.logLevel = tmsdk::LogLevel::All;
  shipped.ads.testDevicesIdList = devices;
  Tovimar::ApplyBuildSettings(shipped, false, devices);
  EXPECT_FALSE(shipped.debugMode);
  EXPECT_EQ(shipped.logLevel, tmsdk::LogLevel::Fatal) << "the SDK's own default";
  EXPECT_EQ(shipped.crashReporterLogLevel, tmsdk::LogLevel::Warn);
  EXPECT_TRUE(shipped.ads.testDevicesIdList.empty());
  EXPECT_FALSE(Tovimar::GetIsCrashReporterDebug(false));
}

TEST(SdkBuildSettings, ADevelopmentBuildIsOneWhoseManifestSaysDebug) {
  EXPECT_TRUE(Tovimar::GetIsDevelopmentBuild("debug"));
  // The match is case-sensitive, and an empty configuration counts as no development build.
  for (const char* configuration : {"release", "relwithdebinfo", "none", "", "Debug"})
    EXPECT_FALSE(Tovimar::GetIsDevelopmentBuild(configuration)) << configuration;
}
