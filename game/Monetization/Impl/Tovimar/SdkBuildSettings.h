#pragma once
// What a build hands the publisher's SDK when it starts: only a development build runs the SDK in
// debug mode, at its most verbose log level, with the crash reporter debugging and the ad
// test-device ids; a shipped build keeps the SDK's quiet defaults and no test devices.
#include <string>
#include <string_view>
#include <vector>

#include "game/sdk-binding/TovimarSDK.h"

namespace Monetization::Impl::Tovimar {

// A build whose manifest names the debug configuration.
bool GetIsDevelopmentBuild(std::string_view buildConfiguration);

// Sets the debug mode, the SDK's log levels and the ad test devices of `config` for the build.
void ApplyBuildSettings(tmsdk::Config& config, bool isDevelopmentBuild, const std::vector<std::string>& testDevices);

// The crash reporter's own log level: debug only in a development build.
bool GetIsCrashReporterDebug(bool isDevelopmentBuild);

}  // namespace Monetization::Impl::Tovimar
