/*
 * Measures a row of objects by their world rects against the middle of a frame, and describes the
 * first condition that does not hold.
 */
#include "testkit/LayoutChecks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"

namespace Testkit {

::testing::AssertionResult StandCentred(const Engine::SceneObject& frame, const std::vector<const Engine::SceneObject*>& row) {
  const Engine::LayoutRect* outer = frame.GetComponent<Engine::LayoutRect>();
  if (!outer || row.empty()) return ::testing::AssertionFailure() << "no frame or no row";
  float left = 0, right = 0, last = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Engine::LayoutRect* rect = row[i] ? row[i]->GetComponent<Engine::LayoutRect>() : nullptr;
    if (!rect) return ::testing::AssertionFailure() << "object " << i << " has no rect";
    const Engine::Rect r = rect->WorldRect();
    // Centres must strictly increase, so two equal ones fail, while overlapping rects can still
    // pass.
    if (i > 0 && r.Center().x <= last) return ::testing::AssertionFailure() << row[i]->Name() << " is not right of the one before";
    last = r.Center().x;
    // The first rect sets both edges; starting from 0 would stretch a row at 100 to 200 back to 0.
    left = i == 0 ? r.x : std::min(left, r.x);
    right = i == 0 ? r.Max().x : std::max(right, r.Max().x);
  }
  const float middle = outer->WorldRect().Center().x;
  // The middle of the outer edges, not the average of the centres: rects 10 to 30 and 50 to 90
  // give 50, so a frame middle of 50.5 passes and 51 fails.
  const float group = (left + right) / 2;
  if (std::fabs(group - middle) > 0.5f)
    return ::testing::AssertionFailure() << "the row's middle " << group << " is off the frame's " << middle;
  return ::testing::AssertionSuccess();
}

}  // namespace Testkit
