/*
 * Lays out the start-up record byte for byte as the library reads it, and gives the signatures of
 * the entry points looked up by name. CConfig points to the three smaller records instead of
 * holding them, so whoever fills it must keep them, and the texts they point to, alive during the
 * initialize call.
 */
#pragma once
// The start-up record, the platform records and the library's named entry points.
#include <cstddef>
#include <cstdint>

#include "game/sdk-binding/AdManagerInternal.h"
#include "game/sdk-binding/TypesInternal.h"

namespace tmsdk::Internal {

#pragma pack(push, 1)

struct CAndroidConfig {
  CText text;
};

struct CIOSConfig {
  const void* first;  // always null here
  CText* texts;
  // Number of entries in `texts`; the array carries no terminator of its own to rely on.
  std::uint32_t textsSize;
};

// Packing leaves the callbacks at odd offsets, so read and write them through the record, not
// through ordinary pointers to the fields.
struct CConfig {
  CAndroidConfig* android;
  CIOSConfig* ios;
  CAdConfig* ads;
  CBool debugMode;
  CEnum logLevel;
  CEnum crashReporterLogLevel;
  COnMessageLogged onMessageLogged;
  COnConsentFlowFinished onConsentFlowFinished;
  COnInitialized onInitialized;
  COnGlobalIdUpdated onGlobalIdUpdated;
  void (*reserved)();  // always null
};

#pragma pack(pop)

static_assert(sizeof(CAndroidConfig) == 8);
static_assert(sizeof(CIOSConfig) == 20 && alignof(CIOSConfig) == 1);
static_assert(offsetof(CIOSConfig, first) == 0 && offsetof(CIOSConfig, texts) == 8 && offsetof(CIOSConfig, textsSize) == 16);
// Three pointers, three single bytes and five function pointers: 24 + 3 + 40 = 67, with no
// padding.
static_assert(sizeof(CConfig) == 67 && alignof(CConfig) == 1);
static_assert(offsetof(CConfig, android) == 0 && offsetof(CConfig, ios) == 8 && offsetof(CConfig, ads) == 16);
static_assert(offsetof(CConfig, debugMode) == 24 && offsetof(CConfig, logLevel) == 25);
static_assert(offsetof(CConfig, crashReporterLogLevel) == 26 && offsetof(CConfig, onMessageLogged) == 27);
static_assert(offsetof(CConfig, onConsentFlowFinished) == 35 && offsetof(CConfig, onInitialized) == 43);
static_assert(offsetof(CConfig, onGlobalIdUpdated) == 51 && offsetof(CConfig, reserved) == 59);

// The named entry points, as the library exports them.
extern "C" {
using TovimarSDK_initialize_t = void (*)(const CConfig* config);
using TovimarSDK_isPrivacyOptionsFormRequired_t = CBool (*)();
using TovimarSDK_showPrivacyOptionsForm_t = void (*)(COnPrivacyOptionsFormDismissed onDismissed);
using TovimarSDK_closeActiveWebView_t = CBool (*)();
using Types_toHumanReadableResultCode_t = CText (*)(std::uint8_t resultCode);
}

}  // namespace tmsdk::Internal
