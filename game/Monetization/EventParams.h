#pragma once
// The parameters of an analytics event or an ad request: text keys to text values. Callers build
// a fresh map for each call; the services do not keep it after the call.
#include <map>
#include <string>

namespace Monetization {

using EventParams = std::map<std::string, std::string>;

}  // namespace Monetization
