#pragma once
// The loaded library: its named entry points and the four function tables, read once when it
// loads. Main thread only.
#include <filesystem>
#include <string>

#include "game/sdk-binding/AdManagerInternal.h"
#include "game/sdk-binding/RemoteConfigInternal.h"
#include "game/sdk-binding/TovimarSDKInternal.h"
#include "game/sdk-binding/TypesInternal.h"

namespace tmsdk::Internal {

struct NativeApi {
  TovimarSDK_initialize_t initialize = nullptr;
  TovimarSDK_isPrivacyOptionsFormRequired_t isPrivacyOptionsFormRequired = nullptr;
  TovimarSDK_showPrivacyOptionsForm_t showPrivacyOptionsForm = nullptr;
  TovimarSDK_closeActiveWebView_t closeActiveWebView = nullptr;
  Types_toHumanReadableResultCode_t toHumanReadableResultCode = nullptr;
  CAdManagerFuncs ads{};
  CAppEventTrackerFuncs tracker{};
  CPromotionFuncs promotion{};
  CRemoteConfigFuncs remote{};
};

// The loaded library's entry points; null while none has loaded.
const NativeApi* Api();

}  // namespace tmsdk::Internal
