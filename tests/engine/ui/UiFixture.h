#pragma once
// A headless runtime with one canvas of 1280 x 800 layout units at scale 1, so layout units are
// screen pixels; helpers make rects, sprites and draw lists. The stepper takes pointer positions
// from the top-left; Ui() converts a bottom-left UI point for it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "testkit/Stepper.h"

// Readable values in failure messages.
namespace Engine {
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) { *os << "[" << r.x << ", " << r.y << " " << r.width << " x " << r.height << "]"; }
inline void PrintTo(const Color& c, std::ostream* os) { *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace Engine

namespace UiTesting {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::SpriteBorder;
using Engine::SpriteTexture;
using Engine::Vector2;
using Engine::UI::Canvas;
using Engine::UI::EventSystem;
namespace Render = Engine::Render;

inline constexpr Vector2 kScreen{1280, 800};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : stepper(kScreen) {
    root = SceneObject::Create("Canvas", nullptr, true);
    canvas = root->AddComponent<Canvas>();
    canvas->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    canvas->SetScaleFactor(1);
    canvas->UpdateRoot(kScreen);
    EventSystem::Current();
  }

  // A rect anchored at its parent's centre: `center` from there, of `size`.
  static SceneObject* MakeRect(SceneObject* parent, const std::string& name, Vector2 center, Vector2 size) {
    SceneObject* o = SceneObject::Create(name, parent, true);
    Engine::LayoutRect* r = o->GetLayoutRect();
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition(center);
    r->SetSizeDelta(size);
    return o;
  }
  // A rect by its place on the screen (bottom-left corner and size), under a parent at scale 1.
  static SceneObject* MakeAt(SceneObject* parent, const std::string& name, Rect screen) {
    return MakeRect(parent, name, screen.Center() - parent->GetLayoutRect()->WorldRect().Center(), screen.Size());
  }

  // A sprite over a whole `w` x `h` picture whose alpha is `alpha(x, y)` (y up).
  template <class F>
  static std::unique_ptr<Sprite> MakeSprite(int w, int h, F alpha, SpriteBorder border = {}) {
    auto tex = std::make_shared<SpriteTexture>();
    tex->width = w;
    tex->height = h;
    tex->pixels.assign(static_cast<std::size_t>(w * h * 4), 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        tex->pixels[static_cast<std::size_t>(((h - 1 - y) * w + x) * 4 + 3)] = static_cast<std::uint8_t>(alpha(x, y));
    return std::make_unique<Sprite>(tex, Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, Vector2{0.5f, 0.5f},
                                    100.0f, border);
  }
  static std::unique_ptr<Sprite> MakeOpaqueSprite(int w, int h, SpriteBorder border = {}) {
    return MakeSprite(w, h, [](int, int) { return 255; }, border);
  }

  Render::DrawList Draw() {
    Render::DrawList list;
    stepper.Runtime().System<Render::RenderSystem>().BuildFrame(list, kScreen);
    return list;
  }

  // A bottom-left UI point as the stepper's top-left pixel.
  static Vector2 Ui(Vector2 p) { return {p.x, kScreen.y - p.y}; }
  void Click(Vector2 p) { stepper.Click(p.x, kScreen.y - p.y); }
  void Down(Vector2 p) { stepper.PointerDown(p.x, kScreen.y - p.y); }
  void Move(Vector2 p) { stepper.PointerMove(p.x, kScreen.y - p.y); }
  void Up(Vector2 p) { stepper.PointerUp(p.x, kScreen.y - p.y); }

  SceneObject* TopHit(Vector2 p) {
    auto hits = EventSystem::Current().RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().Object();
  }

  Testkit::Stepper stepper;
  SceneObject* root = nullptr;
  Canvas* canvas = nullptr;
};

// Bounds of the vertices of a draw list's triangle commands.
inline Rect VertexBounds(const Render::DrawList& list) {
  if (list.vertices.empty()) return {};
  Vector2 mn = list.vertices[0].position, mx = mn;
  for (auto& v : list.vertices) {
    mn = {std::min(mn.x, v.position.x), std::min(mn.y, v.position.y)};
    mx = {std::max(mx.x, v.position.x), std::max(mx.y, v.position.y)};
  }
  return Rect::MinMax(mn, mx);
}

}  // namespace UiTesting
