#pragma once
// Layout groups place their active children (those not ignoring layout) in a row, a column or a
// grid inside their padding, with spacing and a nine-way child alignment; rows and columns may
// set their children's sizes (from their min, preferred and flexible sizes) and stretch them to
// fill the space.
#include <vector>

#include "engine/ui/Layout.h"

namespace Engine::UI {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

enum class ChildAlignment {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

class LayoutGroup : public LayoutControllerBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; }
  ChildAlignment GetChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(ChildAlignment a) { childAlignment_ = a; }

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  // 0, 0.5 or 1 along an axis (y counts from the top).
  float AlignmentOnAxis(int axis) const;
  // Where content `size` long starts along an axis, inside the padding, by the alignment.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Anchors the child at the top-left and places it `pos` in from the padding edge (y downwards).
  void SetChildAlongAxis(LayoutRect& child, int axis, float pos, float size, float scale = 1);
  void SetChildPositionAlongAxis(LayoutRect& child, int axis, float pos, float scale = 1);
  float RectSize(int axis) const;

  std::vector<LayoutRect*> rectChildren_;
  RectOffset padding_;
  ChildAlignment childAlignment_ = ChildAlignment::UpperLeft;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool ChildForceExpandWidth() const { return forceExpand_[0]; }
  bool ChildForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; }
  void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; }
  bool ChildControlWidth() const { return controlSize_[0]; }
  bool ChildControlHeight() const { return controlSize_[1]; }
  void SetChildControlWidth(bool v) { controlSize_[0] = v; }
  void SetChildControlHeight(bool v) { controlSize_[1] = v; }
  bool ChildScaleWidth() const { return useScale_[0]; }
  bool ChildScaleHeight() const { return useScale_[1]; }
  void SetChildScaleWidth(bool v) { useScale_[0] = v; }
  void SetChildScaleHeight(bool v) { useScale_[1] = v; }
  bool ReverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) { reverse_ = v; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(LayoutRect& child, int axis, float& min, float& preferred, float& flexible) const;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool controlSize_[2] = {true, true};
  bool useScale_[2] = {false, false};
  bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 v) { cellSize_ = v; }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 v) { spacing_ = v; }
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { startCorner_ = c; }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { startAxis_ = a; }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine::UI
