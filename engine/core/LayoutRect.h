#pragma once
// The placement of a UI element inside its parent's rectangle: anchors (fractions of the parent
// rect), a pivot (fraction of its own rect), the pivot's offset from the anchor reference point,
// and the size beyond the anchors' span.
#include "engine/core/Transform.h"

namespace Engine {

class LayoutRect : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; Changed(); }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; Changed(); }
  void SetAnchors(Vector2 mn, Vector2 mx) { anchorMin_ = mn; anchorMax_ = mx; Changed(); }
  // The anchored position stays, so a new pivot moves the rect around it.
  void SetPivot(Vector2 v) { pivot_ = v; Changed(); }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; Changed(); }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; Changed(); }

  // offsetMin: lower-left corner relative to the lower-left anchor; offsetMax: upper-right.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rect in its own local space (origin at the pivot).
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  void GetLocalCorners(Vector3 out[4]) const;
  Rect WorldRect() const;  // axis-aligned bounds of the world corners

  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  // A root rect (a canvas) has no parent rect: the canvas sets its size directly.
  void SetRootSize(Vector2 size) { rootSize_ = size; hasRootSize_ = true; Changed(); }

  // Bumped on every change here; layout and graphics compare it to know when to rebuild.
  unsigned Version() const { return version_; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 private:
  Rect ParentRect() const;
  void Changed() { ++version_; }

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Vector2 rootSize_{};
  bool hasRootSize_ = false;
  unsigned version_ = 0;
};

}  // namespace Engine
