#pragma once
// Something a canvas draws: a colour, whether it takes pointer hits, a material with float
// parameters, and geometry in its rect's local space. The default geometry is a plain quad over
// the rect; images, labels and custom graphics override it. Colour tints from selectables and
// toggles cross-fade on top of the colour without changing it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class Sprite;
namespace Render {
class DrawList;
}
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Material;
namespace Detail {
struct WalkNode;
}

// What a graphic draws into.
struct DrawContext {
  Render::DrawList& list;
  Vector2 screenSize;
  float canvasScale = 1;
};

class Graphic : public UIBehaviour {
 public:
  Graphic();
  ~Graphic() override;

  Color GetColor() const { return color_; }
  void SetColor(Color c);
  float GetAlpha() const { return color_.a; }
  void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  // The material in use: the private copy once there is one, else the shared one (may be none).
  Material* GetMaterial() const;
  // Shares `material` (a loaded asset); drops a private copy.
  void SetMaterial(Material* material);
  // A copy of the shared material owned by this graphic, made on first use, so that changing its
  // parameters leaves every other user of the shared one alone.
  Material& MaterialInstance();
  float GetMaterialFloat(const std::string& name, float fallback = 0) const;
  // Writes into the private copy (made on first use).
  void SetMaterialFloat(const std::string& name, float value);

  // The tint over the colour (white: none), as it is at this moment of its cross-fade.
  Color Tint() const;
  // Fades the tint to `target` over `duration` seconds (0: at once) of unscaled or game time;
  // `useAlpha`/`useRgb` pick the channels that change.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // The nearest canvas at or above this object.
  Canvas* GetCanvas() const;
  // The rect the geometry covers (the layout rect's local rect).
  Rect GetPixelAdjustedRect() const;
  // The geometry is made again before the next draw.
  void SetVerticesDirty() { verticesDirty_ = true; }
  void SetAllDirty() { verticesDirty_ = true; }
  // Sizes the rect to the graphic's own content where it has one (an image's sprite).
  virtual void SetNativeSize() {}
  // What lies behind this graphic's backdrop blur changed: the next frame blurs it afresh. (A
  // backdrop counts as still while it shows; one that was not drawn the frame before is blurred
  // afresh anyway.)
  void SetBackdropDirty() { backdropKey_ = 0; }

  // --- for the canvas ---
  // Appends this graphic's drawing for `node` (its placement and the groups' alpha).
  virtual void Draw(DrawContext& ctx, const Detail::WalkNode& node);
  // The geometry for `rect`, made again when dirty or when the rect changed.
  const Mesh& GetMesh(const Rect& rect);

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  // Fills `mesh` (cleared) for the local rect `rect`. The default is one quad in the colour.
  virtual void OnPopulateMesh(Mesh& mesh, const Rect& rect);
  // The sprite the geometry's uvs address (none: plain colour).
  virtual const Sprite* MainTexture() const { return nullptr; }
  // Emits `mesh` through the node's placement with the tint and the groups' alpha.
  void EmitMesh(DrawContext& ctx, const Detail::WalkNode& node, const Mesh& mesh, const Sprite* sprite) const;
  // A material asking for a blur puts a backdrop blur under this graphic's screen rect.
  void EmitBlur(DrawContext& ctx, const Detail::WalkNode& node) const;

  Color color_ = Color::White();
  bool raycastTarget_ = true;

 private:
  Material* sharedMaterial_ = nullptr;
  Ref<Object> sharedMaterialRef_;  // notices a destroyed shared material
  std::unique_ptr<Material> instance_;
  // Cross-fade of the tint.
  Color tintFrom_ = Color::White();
  Color tintTo_ = Color::White();
  double tintStart_ = 0;
  float tintDuration_ = 0;
  bool tintUnscaled_ = true;

  Mesh mesh_;
  Rect meshRect_;
  bool verticesDirty_ = true;
  // The key the backend keeps this graphic's blurred backdrop under, and the frame it last drew.
  mutable std::uint64_t backdropKey_ = 0;
  mutable std::uint64_t backdropFrame_ = 0;
};

// The name the custom-mesh graphics of the game derive from.
using MaskableGraphic = Graphic;

}  // namespace Engine::UI
