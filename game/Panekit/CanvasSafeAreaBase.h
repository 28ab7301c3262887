#pragma once
// Keeps a rect inside the device safe area by replacing its offsets with the safe-area offsets,
// on both axes or on one.
#include "engine/core/Component.h"
#include "game/Panekit/RectTransformEx.h"

namespace Panekit {

class CanvasSafeAreaBase : public Engine::Component {
 public:
  enum class Mode { None = 0, BothVerticalAndHorizontal = 1, OnlyVertical = 2, OnlyHorizontal = 3 };

  // Throws std::out_of_range for a value outside the four.
  void Apply(Mode mode);
  // The same with the offsets given (the safe area already in the rect's units).
  static void Apply(Engine::LayoutRect& rect, Mode mode, const SafeAreaOffsets& safeArea);

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace Panekit
