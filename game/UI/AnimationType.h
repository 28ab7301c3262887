#pragma once
namespace UI {

// In: towards the view's resting state; Out: away from it.
enum class AnimationType { In = 0, Out = 1 };

}  // namespace UI
