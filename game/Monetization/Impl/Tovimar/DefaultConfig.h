#pragma once
// The authored ad defaults that both facades read.
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"

namespace Monetization::Impl::Tovimar {

class DefaultConfig : public Engine::DataAsset {
 public:
  // Whether ads are on when the SDK can't say, and the value the SDK is started with.
  bool AdsEnabled() const { return adsEnabled; }
  // The simulator's answer NoFill still counts as a rewarded ad.
  bool CanPlayWithNoFillAd() const { return canPlayWithNoFillAd; }
  const std::vector<std::string>& TestDevices() const { return testDevices; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  bool adsEnabled = false;
  bool canPlayWithNoFillAd = false;
  std::vector<std::string> testDevices;
};

}  // namespace Monetization::Impl::Tovimar
