#pragma once
// Shared wait instructions for frame-stepped routines, so a routine that waits in a loop does not
// make a new wait each time:
//   co_yield Playkit::YieldHelpers::Get(0.5f);
//   co_yield Playkit::YieldHelpers::EndOfFrame;
// Main thread only (the cache is not locked).
#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/async/Routine.h"

namespace Playkit {

class YieldHelpers {
 public:
  // Durations closer than 0.01 s are equal; the hash is the exact value's, so in practice only an
  // identical duration finds its entry again (a close one only when it lands in the same bucket).
  struct FloatComparer {
    bool operator()(float a, float b) const;
    std::size_t operator()(float value) const { return std::hash<float>{}(value); }
  };

  static inline const Engine::WaitForEndOfFrame EndOfFrame{};
  static inline const Engine::WaitForFixedUpdate NextPhysicsStep{};

  // The wait of `seconds` of game time, made on the first request for that duration and kept for
  // the run.
  static const Engine::WaitForSeconds& Get(float seconds);

 private:
  using Cache = std::unordered_map<float, Engine::WaitForSeconds, FloatComparer, FloatComparer>;
  static Cache& TimeInterval();
};

}  // namespace Playkit
