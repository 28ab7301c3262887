#pragma once
// The SDK's promotions and web views (cross-promotion, customer support), asked for by event.
#include "game/sdk-binding/PromotionEvent.h"
#include "game/sdk-binding/Types.h"

namespace tmsdk {

class Promotion {
 public:
  static ResultCode enforce(const PromotionEvent& promoEvent) { return enforce(promoEvent, {}); }
  // Keeps `onPromotionClosed` (or none) as the pending close target. Without the library:
  // NotInitialized.
  static ResultCode enforce(const PromotionEvent& promoEvent, OnPromotionClosed onPromotionClosed);
};

}  // namespace tmsdk
