/*
 * Sets every build-dependent field in both cases, so nothing already in the config survives: a
 * shipped build gets the log levels of a default-constructed Config and an empty device list.
 */
#include "game/Monetization/Impl/Tovimar/SdkBuildSettings.h"

namespace Monetization::Impl::Tovimar {

// The comparison is exact: "Debug" or an empty name counts as a shipped build.
bool GetIsDevelopmentBuild(std::string_view buildConfiguration) { return buildConfiguration == "debug"; }

void ApplyBuildSettings(tmsdk::Config& config, bool isDevelopmentBuild, const std::vector<std::string>& testDevices) {
  const tmsdk::Config defaults;
  config.debugMode = isDevelopmentBuild;
  config.logLevel = isDevelopmentBuild ? tmsdk::LogLevel::All : defaults.logLevel;
  config.crashReporterLogLevel = isDevelopmentBuild ? tmsdk::LogLevel::Debug : defaults.crashReporterLogLevel;
  config.ads.testDevicesIdList = isDevelopmentBuild ? testDevices : std::vector<std::string>{};
}

bool GetIsCrashReporterDebug(bool isDevelopmentBuild) { return isDevelopmentBuild; }

}  // namespace Monetization::Impl::Tovimar
