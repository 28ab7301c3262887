#pragma once
// Automatic layout. Elements say how big they would like to be (min, preferred, flexible per axis:
// labels from their text, images from their sprite, layout groups from their children, a
// LayoutElement overriding any of them); controllers (layout groups, content size fitters) set
// rects from that. A rebuild runs per tree of controllers: sizes are gathered children first and
// applied parents first, the whole horizontal axis before the vertical one (a label's height
// depends on the width it was given). The frame rebuilds every tree after LateUpdate;
// LayoutRebuilder::ForceRebuildLayoutImmediate does one tree at once.
#include <functional>

#include "engine/core/LayoutRect.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Values below 0 mean "no opinion".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  // The element with the highest priority on an object speaks for it.
  virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
// Sets its children's rects.
class ILayoutGroup : public ILayoutController {};
// Sets its own rect; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};
// A child that layout groups leave alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

namespace LayoutUtility {
// axis 0: horizontal, 1: vertical.
float GetMinSize(const LayoutRect& rect, int axis);
float GetPreferredSize(const LayoutRect& rect, int axis);  // at least the min size
float GetFlexibleSize(const LayoutRect& rect, int axis);
inline float GetMinWidth(const LayoutRect& r) { return GetMinSize(r, 0); }
inline float GetPreferredWidth(const LayoutRect& r) { return GetPreferredSize(r, 0); }
inline float GetFlexibleWidth(const LayoutRect& r) { return GetFlexibleSize(r, 0); }
inline float GetMinHeight(const LayoutRect& r) { return GetMinSize(r, 1); }
inline float GetPreferredHeight(const LayoutRect& r) { return GetPreferredSize(r, 1); }
inline float GetFlexibleHeight(const LayoutRect& r) { return GetFlexibleSize(r, 1); }
// The highest-priority answer of the object's enabled elements (the largest among equals), or
// `fallback` when none has one.
float GetLayoutProperty(const LayoutRect& rect, const std::function<float(const ILayoutElement&)>& property,
                        float fallback);
bool GetHasLayoutGroup(const SceneObject& object);
bool GetIsIgnored(const SceneObject& object);
}  // namespace LayoutUtility

class LayoutRebuilder {
 public:
  // Lays out the tree of controllers at `rect` now.
  static void ForceRebuildLayoutImmediate(LayoutRect* rect);
  // The frame lays everything out after LateUpdate; kept for callers that ask for it.
  static void MarkLayoutForRebuild(LayoutRect* rect) { (void)rect; }
};

// A controller that the frame's layout pass knows while it is enabled.
class LayoutControllerBehaviour : public UIBehaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Overrides the sizes an object's other elements report, or takes it out of layout.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool IgnoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
  float MinWidth() const override { return minWidth_; }
  float MinHeight() const override { return minHeight_; }
  float PreferredWidth() const override { return preferredWidth_; }
  float PreferredHeight() const override { return preferredHeight_; }
  float FlexibleWidth() const override { return flexibleWidth_; }
  float FlexibleHeight() const override { return flexibleHeight_; }
  int LayoutPriority() const override { return layoutPriority_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  void SetMinHeight(float v) { minHeight_ = v; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
  void SetLayoutPriority(int v) { layoutPriority_ = v; }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1, flexibleWidth_ = -1,
        flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

// Sizes its own rect to its min or preferred size (a label to its text, a list to its rows).
class ContentSizeFitter : public LayoutControllerBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode HorizontalFit() const { return horizontalFit_; }
  FitMode VerticalFit() const { return verticalFit_; }
  void SetHorizontalFit(FitMode m) { horizontalFit_ = m; }
  void SetVerticalFit(FitMode m) { verticalFit_ = m; }
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 private:
  void Fit(int axis);
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

namespace Detail {
// Rect setters that leave the rect (and its version) alone when nothing changes.
void SetSizeDeltaAxis(LayoutRect& r, int axis, float value);
void SetAnchoredPositionAxis(LayoutRect& r, int axis, float value);
void SetAnchors(LayoutRect& r, Vector2 min, Vector2 max);
void SetSizeWithCurrentAnchors(LayoutRect& r, int axis, float size);
}  // namespace Detail

}  // namespace Engine::UI
