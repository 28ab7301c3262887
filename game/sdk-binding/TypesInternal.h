#pragma once
// The wire format of the SDK's native library: its records as C layouts, byte for byte. Texts
// are NUL-terminated UTF-8 (null when missing), bools and enumerations one byte, pointers 8 bytes.
#include <cstddef>
#include <cstdint>

namespace tmsdk::Internal {

using CText = const char*;
using CBool = std::uint8_t;
using CEnum = std::uint8_t;

struct CKeyValueParam {
  CText key;
  CText value;
};
static_assert(sizeof(CKeyValueParam) == 16);
static_assert(offsetof(CKeyValueParam, key) == 0 && offsetof(CKeyValueParam, value) == 8);

#pragma pack(push, 1)

struct CLevel {
  std::uint32_t chapter;
  std::uint32_t number;
  CEnum type;
};

struct CPromotionEvent {
  CEnum type;
  CEnum status;
  CLevel level;
};

#pragma pack(pop)

static_assert(sizeof(CLevel) == 9 && alignof(CLevel) == 1);
static_assert(offsetof(CLevel, chapter) == 0 && offsetof(CLevel, number) == 4 && offsetof(CLevel, type) == 8);
static_assert(sizeof(CPromotionEvent) == 11 && alignof(CPromotionEvent) == 1);
static_assert(offsetof(CPromotionEvent, type) == 0 && offsetof(CPromotionEvent, status) == 1);
static_assert(offsetof(CPromotionEvent, level) + offsetof(CLevel, chapter) == 2);
static_assert(offsetof(CPromotionEvent, level) + offsetof(CLevel, number) == 6);
static_assert(offsetof(CPromotionEvent, level) + offsetof(CLevel, type) == 10);

// The notifications the library calls, on any thread.
extern "C" {
using COnMessageLogged = void (*)(std::uint8_t logLevel, CText tag, CText message);
using COnConsentFlowFinished = void (*)(std::uint8_t resultCode);
using COnPrivacyOptionsFormDismissed = void (*)(std::uint8_t resultCode);
using COnInitialized = void (*)();
using COnGlobalIdUpdated = void (*)(CText newGlobalId);
using COnAdClosed = void (*)(std::uint8_t state);
using COnPromotionClosed = void (*)();
}

// The tables of the promotion and event-tracking functions; the library owns them.
struct CPromotionFuncs {
  std::uint8_t (*enforce)(const CPromotionEvent* promoEvent, COnPromotionClosed onPromotionClosed);
};
static_assert(sizeof(CPromotionFuncs) == 8);

struct CAppEventTrackerFuncs {
  void (*trackEvent)(CText name, const CKeyValueParam* params, std::uint32_t count);
};
static_assert(sizeof(CAppEventTrackerFuncs) == 8);

extern "C" {
using AppEventTracker_Functions_t = const CAppEventTrackerFuncs* (*)();
using Promotion_Functions_t = const CPromotionFuncs* (*)();
}

}  // namespace tmsdk::Internal
