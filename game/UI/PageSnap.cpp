#include "game/UI/PageSnap.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "game/UI/UIButton.h"

namespace UI::PageSnap {

void ShowEnds(UIButton* previous, UIButton* next, int page, int pages) {
  if (previous) previous->SetInteractable(page > 0);
  if (next) next->SetInteractable(page < pages - 1);
}

std::vector<Engine::Vector3> RecordPositions(Engine::UI::ScrollRect& scroll, const Engine::LayoutRect& content,
                                             int pages) {
  std::vector<Engine::Vector3> positions;
  for (int i = 0; i < pages; ++i) {
    if (pages > 1) scroll.SetHorizontalNormalizedPosition(static_cast<float>(i) / static_cast<float>(pages - 1));
    positions.push_back(content.LocalPosition());
  }
  scroll.SetHorizontalNormalizedPosition(0);
  return positions;
}

int PageAt(float offset, int containerSize, int pages) {
  if (containerSize <= 1 || pages <= 0) return 0;
  const float x = Engine::Mathf::Clamp(offset, 1.0f, static_cast<float>(containerSize - 1));
  // Multiplied first: x / size x pages in float can land a hair under a whole page.
  return static_cast<int>(x * static_cast<float>(pages) / static_cast<float>(containerSize));
}

DragEnd EndDrag(const std::vector<Engine::Vector3>& positions, int pages, const DragRules& rules, int dragFrames,
                int dragStartPage, Engine::Vector3 start, Engine::Vector3 now) {
  if (rules.useFastSwipe) {
    const float moved = start.x - now.x;
    if (dragFrames <= rules.fastSwipeFrames && std::fabs(moved) > static_cast<float>(rules.fastSwipeThreshold)) {
      const int target = moved > 0 ? dragStartPage + 1 : dragStartPage - 1;
      if (target >= 0 && target < pages && target < static_cast<int>(positions.size())) return {target, true};
      return {std::nullopt, true};
    }
  }
  if (positions.empty()) return {};
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const float d = Engine::Vector3::Distance(now, positions[i]);
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  return {nearest, false};
}

GlideStep Glide(Engine::Vector3 from, Engine::Vector3 target, float speed) {
  const float t = Engine::Mathf::Clamp01(speed * Engine::Time::DeltaTime());
  GlideStep step;
  step.position = Engine::Vector3::Lerp(from, target, t);
  step.distance = Engine::Vector3::Distance(step.position, target);
  if (step.distance < 0.005f) {
    // Ends on the page itself: a hair short of it would read as the page before.
    step.position = target;
    step.arrived = true;
  }
  return step;
}

}  // namespace UI::PageSnap
