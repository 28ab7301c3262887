#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

namespace {

class DrawWalker final : public Detail::CanvasWalker {
 public:
  explicit DrawWalker(DrawContext& ctx) : ctx_(ctx) {}

 protected:
  void VisitGraphic(Graphic& graphic, const Detail::WalkNode& node) override {
    if (!drawn_ || node.alpha <= 0) return;
    // Culled when a mask above leaves none of it.
    if (node.hasClip && !Detail::ScreenBounds(node.toScreen, node.rect).Overlaps(node.clip) && node.layoutRect) return;
    graphic.Draw(ctx_, node);
  }
  void OnPushClip(const Rect& clip) override { ctx_.list.PushClip(clip); }
  void OnPopClip() override { ctx_.list.PopClip(); }
  bool GetWantsSubtree(const Detail::WalkNode& node) const override {
    return !node.hasClip || (node.clip.width > 0 && node.clip.height > 0);
  }

 private:
  DrawContext& ctx_;
};

}  // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() {
  if (registered_ && Runtime::HasCurrent()) {
    if (auto* r = Runtime::Current().FindSystem<Render::RenderSystem>()) r->Unregister(this);
    if (auto* ui = Runtime::Current().FindSystem<UISystem>()) ui->UnregisterCanvas(this);
  }
}

void Canvas::OnEnable() {
  Runtime& rt = Runtime::Current();
  rt.System<Render::RenderSystem>().Register(this);
  UISystem& ui = rt.System<UISystem>();
  ui.RegisterCanvas(this);
  registered_ = true;
  if (GetIsRootCanvas()) UpdateRoot(ui.ScreenSize());
}

void Canvas::OnDisable() {
  if (!Runtime::HasCurrent()) return;
  if (auto* r = Runtime::Current().FindSystem<Render::RenderSystem>()) r->Unregister(this);
  if (auto* ui = Runtime::Current().FindSystem<UISystem>()) ui->UnregisterCanvas(this);
  registered_ = false;
}

bool Canvas::GetIsRootCanvas() const {
  for (const SceneObject* o = Owner() ? Owner()->Parent() : nullptr; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->GetIsActiveAndEnabled()) return false;
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (const SceneObject* o = Owner() ? Owner()->Parent() : nullptr; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->GetIsActiveAndEnabled()) root = c;
  return root;
}

float Canvas::ScaleFor(Vector2 screen) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blended in log space, so that halving one side and doubling the other meets at 1.
  const float logW = std::log2(screen.x / referenceResolution_.x);
  const float logH = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(Mathf::LerpUnclamped(logW, logH, matchWidthOrHeight_));
}

float Canvas::ScaleFactor() const {
  if (!GetIsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
  const Vector2 screen = screen_.x > 0 ? screen_ : (Runtime::HasCurrent() ? UISystem::Current().ScreenSize() : Vector2{});
  return ScaleFor(screen);
}

Rect Canvas::PixelRect() const {
  const Vector2 screen = screen_.x > 0 ? screen_ : (Runtime::HasCurrent() ? UISystem::Current().ScreenSize() : Vector2{});
  return Rect{0, 0, screen.x, screen.y};
}

void Canvas::UpdateRoot(Vector2 screenSize) {
  LayoutRect* r = GetLayoutRect();
  if (!r || screenSize.x <= 0 || screenSize.y <= 0) return;
  if (!driven_) {
    ownAnchoredPosition_ = r->AnchoredPosition();
    ownSizeDelta_ = r->SizeDelta();
    ownScale_ = r->LocalScale();
    ownRotation_ = r->LocalEulerZ();
    driven_ = true;
  }
  screen_ = screenSize;
  const float s = ScaleFor(screenSize);
  // Setters only on a change: a layout rect's version tells layout and graphics to rebuild.
  const Vector2 size = screenSize / s;
  if (!(r->SizeDelta() == size)) r->SetSizeDelta(size);
  const Vector3 scale{s, s, 1};
  if (!(r->LocalScale() == scale)) r->SetLocalScale(scale);
  const Vector2 pos{r->Pivot().x * screenSize.x, r->Pivot().y * screenSize.y};
  if (!(r->AnchoredPosition() == pos)) r->SetAnchoredPosition(pos);
  if (r->LocalEulerZ() != 0) r->SetLocalEulerZ(0);
}

void Canvas::OnTransformParentChanged() {
  if (!driven_ || GetIsRootCanvas()) return;
  LayoutRect* r = GetLayoutRect();
  if (!r) return;
  r->SetAnchoredPosition(ownAnchoredPosition_);
  r->SetSizeDelta(ownSizeDelta_);
  r->SetLocalScale(ownScale_);
  r->SetLocalEulerZ(ownRotation_);
  driven_ = false;
}

void Canvas::ForceUpdateCanvases() { UISystem::Current().RebuildLayouts(); }

bool Canvas::GetIsRaycasting() const {
  if (!Owner()) return false;
  for (int i = 0; i < Owner()->ComponentCount(); ++i)
    if (auto* g = dynamic_cast<const GraphicRaycaster*>(Owner()->GetComponentAt(i))) return g->Enabled();
  return true;
}

bool Canvas::GetIsDrawing() const { return GetIsActiveAndEnabled() && GetIsSortingItself(); }

void Canvas::Draw(Render::DrawList& list, Vector2 screenSize) {
  if (GetIsRootCanvas()) UpdateRoot(screenSize);
  DrawContext ctx{list, screenSize, ScaleFactor()};
  DrawWalker walker(ctx);
  walker.Walk(*this);
}

void Canvas::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  static const char* const modes[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
  static const char* const scales[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
  Detail::ReadEnum(ctx, data, "renderMode", renderMode_, modes);
  ctx.Read(data, "sortingOrder", sortingOrder_);
  ctx.Read(data, "overrideSorting", overrideSorting_);
  Detail::ReadEnum(ctx, data, "scaleMode", scaleMode_, scales);
  ctx.Read(data, "referenceResolution", referenceResolution_);
  ctx.Read(data, "matchWidthOrHeight", matchWidthOrHeight_);
  matchWidthOrHeight_ = Mathf::Clamp01(matchWidthOrHeight_);
  float s = constantScale_;
  if (ctx.Read(data, "scaleFactor", s)) SetScaleFactor(s);
  ctx.Read(data, "referencePixelsPerUnit", referencePixelsPerUnit_);
  ctx.ReadRef(data, "worldCamera", worldCamera_);
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::Canvas, "Canvas");
SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::GraphicRaycaster, "GraphicRaycaster");
