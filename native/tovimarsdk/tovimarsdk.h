/* The C interface of the publisher SDK's native library: nine named entry points, four tables
 * of functions, packed records and the notification pointers it calls on threads of its own.
 * Texts are NUL-terminated UTF-8; bools and enumerations are one byte. The library copies what
 * it keeps of a call's arguments and owns the texts it returns. */
#ifndef TOVIMARSDK_H
#define TOVIMARSDK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TMSDK_EXPORT __attribute__((visibility("default")))

typedef struct TmKeyValueParam {
  const char* key;
  const char* value;
} TmKeyValueParam;

#pragma pack(push, 1)

typedef struct TmLevel {
  uint32_t chapter;
  uint32_t number;
  uint8_t type;
} TmLevel;

typedef struct TmPromotionEvent {
  uint8_t type;
  uint8_t status;
  TmLevel level;
} TmPromotionEvent;

typedef struct TmAdConfig {
  uint8_t enabled;
  uint8_t interstitialFallbackEnabled;
  uint8_t canPlayWithNoFill;
  uint8_t canPlayWithCapReached;
  uint32_t loadRetryIntervalInSeconds;
  int32_t maxNotLoadedYetErrorsInARow;
  const char* androidInterstitialAdUnit;
  const char* androidRewardedAdUnit;
  const char* iosInterstitialAdUnit;
  const char* iosRewardedAdUnit;
  const char** testDevicesIdList;
  uint32_t testDevicesIdListSize;
} TmAdConfig;

typedef struct TmAndroidConfig {
  const char* text;
} TmAndroidConfig;

typedef struct TmIOSConfig {
  const void* first;
  const char** texts;
  uint32_t textsSize;
} TmIOSConfig;

typedef void (*TmOnMessageLogged)(uint8_t logLevel, const char* tag, const char* message);
typedef void (*TmOnConsentFlowFinished)(uint8_t resultCode);
typedef void (*TmOnPrivacyOptionsFormDismissed)(uint8_t resultCode);
typedef void (*TmOnInitialized)(void);
typedef void (*TmOnGlobalIdUpdated)(const char* newGlobalId);
typedef void (*TmOnAdClosed)(uint8_t state);
typedef void (*TmOnPromotionClosed)(void);

typedef struct TmConfig {
  TmAndroidConfig* android;
  TmIOSConfig* ios;
  TmAdConfig* ads;
  uint8_t debugMode;
  uint8_t logLevel;
  uint8_t crashReporterLogLevel;
  TmOnMessageLogged onMessageLogged;
  TmOnConsentFlowFinished onConsentFlowFinished;
  TmOnInitialized onInitialized;
  TmOnGlobalIdUpdated onGlobalIdUpdated;
  void (*reserved)(void);
} TmConfig;

#pragma pack(pop)

typedef uint8_t (*TmShowAdFunc)(const char* placementId, const TmKeyValueParam* params, uint32_t count,
                                TmOnAdClosed onAdClosed);

typedef struct TmAdManagerFuncs {
  uint8_t (*isEnabled)(void);
  uint8_t (*isAdReady)(const char* placementId);
  uint8_t (*isInterstitialAdReady)(const char* placementId);
  uint8_t (*isRewardedAdReady)(const char* placementId);
  TmShowAdFunc showAd;
  TmShowAdFunc showInterstitialAd;
  TmShowAdFunc showRewardedAd;
} TmAdManagerFuncs;

typedef struct TmAppEventTrackerFuncs {
  void (*trackEvent)(const char* name, const TmKeyValueParam* params, uint32_t count);
} TmAppEventTrackerFuncs;

typedef struct TmPromotionFuncs {
  uint8_t (*enforce)(const TmPromotionEvent* promoEvent, TmOnPromotionClosed onPromotionClosed);
} TmPromotionFuncs;

typedef struct TmRemoteConfigFuncs {
  int64_t (*getLongValue)(const char* key, int64_t defaultValue);
  double (*getDoubleValue)(const char* key, double defaultValue);
  const char* (*getStringValue)(const char* key, const char* defaultValue);
  uint8_t (*getBooleanValue)(const char* key, uint8_t defaultValue);
} TmRemoteConfigFuncs;

TMSDK_EXPORT void TovimarSDK_initialize(const TmConfig* config);
TMSDK_EXPORT uint8_t TovimarSDK_isPrivacyOptionsFormRequired(void);
TMSDK_EXPORT void TovimarSDK_showPrivacyOptionsForm(TmOnPrivacyOptionsFormDismissed onDismissed);
TMSDK_EXPORT uint8_t TovimarSDK_closeActiveWebView(void);
TMSDK_EXPORT const char* Types_toHumanReadableResultCode(uint8_t resultCode);
TMSDK_EXPORT const TmAdManagerFuncs* AdManager_Functions(void);
TMSDK_EXPORT const TmAppEventTrackerFuncs* AppEventTracker_Functions(void);
TMSDK_EXPORT const TmPromotionFuncs* Promotion_Functions(void);
TMSDK_EXPORT const TmRemoteConfigFuncs* RemoteConfig_Functions(void);

/* The stand-in's own control, for tests; a real library has no such entry. One command a call
 * (see StandIn.cpp); the reply is written NUL-terminated into `reply` (cut to `replySize`) and
 * its full length returned. */
TMSDK_EXPORT uint32_t TovimarStandIn_Control(const char* command, char* reply, uint32_t replySize);

#ifdef __cplusplus
}
#endif

#endif
