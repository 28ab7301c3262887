#include "game/Panekit/CanvasSafeAreaBase.h"

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"

namespace Panekit {

void CanvasSafeAreaBase::Apply(Engine::LayoutRect& rect, Mode mode, const SafeAreaOffsets& safe) {
  if (mode == Mode::None) return;
  Engine::Vector2 lower = rect.OffsetMin();
  Engine::Vector2 upper = rect.OffsetMax();
  switch (mode) {
    case Mode::BothVerticalAndHorizontal:
      lower = {safe.left, safe.bottom};
      upper = {safe.right, safe.top};
      break;
    case Mode::OnlyVertical:
      lower.y = safe.bottom;
      upper.y = safe.top;
      break;
    case Mode::OnlyHorizontal:
      lower.x = safe.left;
      upper.x = safe.right;
      break;
    default:
      throw std::out_of_range("mode: " + std::to_string(static_cast<int>(mode)));
  }
  rect.SetOffsetMin(lower);
  rect.SetOffsetMax(upper);
}

void CanvasSafeAreaBase::Apply(Mode mode) {
  if (mode == Mode::None) return;
  if (mode != Mode::BothVerticalAndHorizontal && mode != Mode::OnlyVertical && mode != Mode::OnlyHorizontal)
    throw std::out_of_range("mode: " + std::to_string(static_cast<int>(mode)));
  Engine::LayoutRect* rect = Owner() ? Owner()->GetLayoutRect() : nullptr;
  if (!rect) return;
  Apply(*rect, mode, RectTransformEx::GetSafeArea(*rect));
}

}  // namespace Panekit
