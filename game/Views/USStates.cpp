/*
 * Holds the map's states in a list, shrinks them to nothing ahead of an entrance, and fits the
 * container to the screen. The two scales are separate: ScaleOut works on the individual states
 * and their loose parts, AdjustScale on the container's own rect, so a resize does not undo an
 * entrance.
 */
#include "game/Views/USStates.h"

#include <fmt/format.h>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "game/Loomlog/LogManager.h"
#include "game/Views/USState.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::USStates, "Views.USStates");

namespace Views {

const std::shared_ptr<Loomlog::ILog> USStates::log = Loomlog::LogManager::GetLogger("USStates");

namespace {

void ScaleToZero(Engine::LayoutRect* rect) {
  if (rect) rect->SetLocalScale(Engine::Vector3{0, 0, 0});
}

}  // namespace

void USStates::Start() { AdjustScale(); }

void USStates::ScaleOut() {
  // Empty references are skipped. Shadow and label are scaled on their own because shrinking the
  // state's rect does not reach them.
  for (const Engine::Ref<USState>& state : states_) {
    if (!state) continue;
    ScaleToZero(state->RectTransform());
    if (state->Shadow()) ScaleToZero(state->Shadow()->GetLayoutRect());
    if (state->Label()) ScaleToZero(state->Label()->GetLayoutRect());
  }
}

void USStates::AdjustScale() {
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return;
  const float scale = CalcScale();
  const Engine::Vector2 size = rect->Size();
  log->Debug("size {RectSize} scale {Scale}", fmt::format("({:.1f}, {:.1f})", size.x, size.y), scale);
  // The scale is assigned, not multiplied into the old one, so repeated calls do not pile up. One
  // factor on all axes keeps the map's proportions.
  rect->SetLocalScale(Engine::Vector3{scale, scale, scale});
}

void USStates::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRefList(data, "states", states_);
}

}  // namespace Views
