#include "game/Monetization/Impl/Tovimar/DefaultConfig.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(Monetization::Impl::Tovimar::DefaultConfig, "Tovimar.DefaultConfig");

namespace Monetization::Impl::Tovimar {

void DefaultConfig::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "adsEnabled", adsEnabled);
  ctx.Read(data, "canPlayWithNoFillAd", canPlayWithNoFillAd);
  ctx.Read(data, "testDevices", testDevices);
}

}  // namespace Monetization::Impl::Tovimar
