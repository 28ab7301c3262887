#pragma once
// The library's table of remote-value functions.
#include <cstdint>

#include "game/sdk-binding/TypesInternal.h"

namespace tmsdk::Internal {

struct CRemoteConfigFuncs {
  std::int64_t (*getLongValue)(CText key, std::int64_t defaultValue);
  double (*getDoubleValue)(CText key, double defaultValue);
  CText (*getStringValue)(CText key, CText defaultValue);  // the text belongs to the library
  CBool (*getBooleanValue)(CText key, CBool defaultValue);
};
static_assert(sizeof(CRemoteConfigFuncs) == 32);

extern "C" {
using RemoteConfig_Functions_t = const CRemoteConfigFuncs* (*)();
}

}  // namespace tmsdk::Internal
