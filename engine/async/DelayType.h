#pragma once

namespace Engine {

// Which clock a timed wait follows: scaled game time (stops at TimeScale 0) or unscaled time.
enum class DelayType { DeltaTime = 0, UnscaledDeltaTime = 1 };

}  // namespace Engine
