#pragma once
// Frame time as the game reads it. Game time is scaled by TimeScale; unscaled time is not.
// The runtime advances it once per frame from its clock (a virtual clock in headless runs).
namespace Engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  int frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float DeltaTime() { return state_.deltaTime; }
  static float UnscaledDeltaTime() { return state_.unscaledDeltaTime; }
  static float TimeSinceStart() { return static_cast<float>(state_.time); }  // scaled
  static double TimeSinceStartAsDouble() { return state_.time; }
  static float UnscaledTime() { return static_cast<float>(state_.unscaledTime); }
  static double UnscaledTimeAsDouble() { return state_.unscaledTime; }
  static float RealtimeSinceStartup() { return static_cast<float>(state_.unscaledTime); }
  static float TimeScale() { return state_.timeScale; }
  static void SetTimeScale(float s) { state_.timeScale = s < 0 ? 0 : s; }
  static float FixedDeltaTime() { return state_.fixedDeltaTime; }
  static void SetFixedDeltaTime(float s) { state_.fixedDeltaTime = s; }
  static int FrameCount() { return state_.frameCount; }
  // True while the fixed step runs (DeltaTime then reads the fixed step).
  static bool InFixedTimeStep() { return state_.inFixedStep; }


  // For the runtime only.
  using State = TimeState;
  static TimeState& Mutable() { return state_; }
  static void Reset() { state_ = TimeState{}; }

 private:
  static inline TimeState state_{};
};

}  // namespace Engine
