#include "game/Playkit/YieldHelpers.h"

#include <cmath>

namespace Playkit {

bool YieldHelpers::FloatComparer::operator()(float a, float b) const { return std::fabs(a - b) < 0.01f; }

YieldHelpers::Cache& YieldHelpers::TimeInterval() {
  static Cache timeInterval = [] {
    Cache cache;
    cache.reserve(100);
    return cache;
  }();
  return timeInterval;
}

const Engine::WaitForSeconds& YieldHelpers::Get(float seconds) {
  Cache& cache = TimeInterval();
  auto it = cache.find(seconds);
  if (it == cache.end()) it = cache.emplace(seconds, Engine::WaitForSeconds{seconds}).first;
  // The map's nodes never move, so the reference stays valid for the run.
  return it->second;
}

}  // namespace Playkit
