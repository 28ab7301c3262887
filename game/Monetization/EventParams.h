#pragma once
// The parameters of an analytics event or an ad request: text keys to text values, in the order
// they were added, which is the order the publisher's library receives them in. Callers build a
// fresh map for each call; the services do not keep it after the call.
#include "game/Playkit/OrderedStringMap.h"

namespace Monetization {

using EventParams = Playkit::OrderedStringMap;

}  // namespace Monetization
