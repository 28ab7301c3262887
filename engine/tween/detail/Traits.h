#pragma once
#include <type_traits>

#include "engine/core/Math.h"

namespace Engine::Tweening::Detail {

// The value type a getter gives.
template <class G>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<G&>>;

template <class T>
inline constexpr bool kIsTweenable = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                     std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                     std::is_same_v<T, Color>;

}  // namespace Engine::Tweening::Detail
