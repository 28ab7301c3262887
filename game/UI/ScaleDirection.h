#pragma once
namespace UI {

// Kept for authored data: both directions collapse a view to scale zero.
enum class ScaleDirection { Down = 0, Up = 1 };

}  // namespace UI
