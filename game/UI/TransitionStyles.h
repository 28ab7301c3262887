#pragma once
namespace UI {

// How a view comes and goes.
enum class TransitionStyles { Fade = 0, Scale = 1, Move = 2 };

}  // namespace UI
