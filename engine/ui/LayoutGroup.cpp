#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

namespace {
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// --- LayoutGroup

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  SceneObject* o = Owner();
  if (!o) return;
  for (int i = 0; i < o->ChildCount(); ++i) {
    SceneObject* c = o->GetChild(i);
    LayoutRect* r = c->GetLayoutRect();
    if (!r || !c->ActiveInHierarchy() || LayoutUtility::GetIsIgnored(*c)) continue;
    rectChildren_.push_back(r);
  }
}

float LayoutGroup::RectSize(int axis) const {
  const LayoutRect* r = GetLayoutRect();
  return r ? AxisOf(r->GetRect().Size(), axis) : 0;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const float surplus = RectSize(axis) - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(LayoutRect& child, int axis, float pos, float size, float scale) {
  Detail::SetAnchors(child, {0, 1}, {0, 1});
  Detail::SetSizeDeltaAxis(child, axis, size);
  const float p = axis == 0 ? pos + size * child.Pivot().x * scale : -pos - size * (1 - child.Pivot().y) * scale;
  Detail::SetAnchoredPositionAxis(child, axis, p);
}

void LayoutGroup::SetChildPositionAlongAxis(LayoutRect& child, int axis, float pos, float scale) {
  SetChildAlongAxis(child, axis, pos, AxisOf(child.SizeDelta(), axis), scale);
}

void LayoutGroup::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  static const char* const alignments[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  if (auto it = data.find("padding"); it != data.end()) {
    if (it->is_object()) {
      ctx.Read(*it, "left", padding_.left);
      ctx.Read(*it, "right", padding_.right);
      ctx.Read(*it, "top", padding_.top);
      ctx.Read(*it, "bottom", padding_.bottom);
    } else if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); })) {
      padding_ = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    } else {
      ctx.Warning(data, "padding", "expected {left, right, top, bottom} or [left, right, top, bottom]");
    }
  }
  Detail::ReadEnum(ctx, data, "childAlignment", childAlignment_, alignments);
}

// --- rows and columns

void HorizontalOrVerticalLayoutGroup::GetChildSizes(LayoutRect& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
  if (!controlSize_[axis]) {
    min = AxisOf(child.SizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  const bool alongOtherAxis = isVertical != (axis == 1);
  for (LayoutRect* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (useScale_[axis]) {
      const float s = AxisOf(child->LocalScale(), axis);
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = RectSize(axis);
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const int count = static_cast<int>(rectChildren_.size());
  auto childAt = [&](int i) -> LayoutRect& {
    return *rectChildren_[static_cast<std::size_t>(reverse_ ? count - 1 - i : i)];
  };
  if (alongOtherAxis) {
    const float inner = size - (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    for (int i = 0; i < count; ++i) {
      LayoutRect& child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, min, preferred, flexible);
      const float scale = useScale_[axis] ? AxisOf(child.LocalScale(), axis) : 1.0f;
      const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
      const float start = StartOffset(axis, required * scale);
      if (controlSize_[axis]) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        const float offsetInCell = (required - AxisOf(child.SizeDelta(), axis)) * alignment;
        SetChildPositionAlongAxis(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding_.left : padding_.top;
  float flexibleMultiplier = 0;
  const float surplus = size - totalPreferred_[axis];
  if (surplus > 0) {
    if (totalFlexible_[axis] == 0)
      pos = StartOffset(axis, totalPreferred_[axis] - (axis == 0 ? padding_.Horizontal() : padding_.Vertical()));
    else if (totalFlexible_[axis] > 0)
      flexibleMultiplier = surplus / totalFlexible_[axis];
  }
  float minMaxLerp = 0;
  if (totalMin_[axis] != totalPreferred_[axis])
    minMaxLerp = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
  for (int i = 0; i < count; ++i) {
    LayoutRect& child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, min, preferred, flexible);
    const float scale = useScale_[axis] ? AxisOf(child.LocalScale(), axis) : 1.0f;
    float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (controlSize_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - AxisOf(child.SizeDelta(), axis)) * alignment;
      SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    pos += childSize * scale + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  LayoutGroup::Deserialize(data, ctx);
  ctx.Read(data, "spacing", spacing_);
  ctx.Read(data, "childForceExpandWidth", forceExpand_[0]);
  ctx.Read(data, "childForceExpandHeight", forceExpand_[1]);
  ctx.Read(data, "childControlWidth", controlSize_[0]);
  ctx.Read(data, "childControlHeight", controlSize_[1]);
  ctx.Read(data, "childScaleWidth", useScale_[0]);
  ctx.Read(data, "childScaleHeight", useScale_[1]);
  ctx.Read(data, "reverseArrangement", reverse_);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// --- grid

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren_.size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount_ - 0.001f));
  } else {
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  SetLayoutInputForAxis(padding_.Horizontal() + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        padding_.Horizontal() + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren_.size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount_ - 0.001f));
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const float width = RectSize(0);
    const int perRow = std::max(1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                                               (cellSize_.x + spacing_.x))));
    minRows = static_cast<int>(std::ceil(static_cast<float>(n) / perRow));
  }
  const float space = padding_.Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Sizes now; positions on both axes when the vertical pass knows the rows.
  for (LayoutRect* r : rectChildren_) {
    Detail::SetAnchors(*r, {0, 1}, {0, 1});
    if (!(r->SizeDelta() == cellSize_)) r->SetSizeDelta(cellSize_);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const int n = static_cast<int>(rectChildren_.size());
  if (n == 0) return;
  const float width = RectSize(0), height = RectSize(1);
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
  } else {
    cellsX = cellSize_.x + spacing_.x <= 0
                 ? n
                 : std::max(1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                                           (cellSize_.x + spacing_.x))));
    cellsY = cellSize_.y + spacing_.y <= 0
                 ? n
                 : std::max(1, static_cast<int>(std::floor((height - padding_.Vertical() + spacing_.y + 0.001f) /
                                                           (cellSize_.y + spacing_.y))));
  }
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(static_cast<float>(n) / perMainAxis)));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(static_cast<float>(n) / perMainAxis)));
  }
  const Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    LayoutRect& r = *rectChildren_[static_cast<std::size_t>(i)];
    SetChildAlongAxis(r, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x, 1);
    SetChildAlongAxis(r, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y, 1);
  }
}

void GridLayoutGroup::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  LayoutGroup::Deserialize(data, ctx);
  static const char* const corners[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
  static const char* const axes[] = {"Horizontal", "Vertical"};
  static const char* const constraints[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
  ctx.Read(data, "cellSize", cellSize_);
  ctx.Read(data, "spacing", spacing_);
  Detail::ReadEnum(ctx, data, "startCorner", startCorner_, corners);
  Detail::ReadEnum(ctx, data, "startAxis", startAxis_, axes);
  Detail::ReadEnum(ctx, data, "constraint", constraint_, constraints);
  int c = constraintCount_;
  if (ctx.Read(data, "constraintCount", c)) SetConstraintCount(c);
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::HorizontalLayoutGroup, "HorizontalLayoutGroup");
SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::VerticalLayoutGroup, "VerticalLayoutGroup");
SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::GridLayoutGroup, "GridLayoutGroup");
