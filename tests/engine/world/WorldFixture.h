#pragma once
// A runtime on the virtual clock with a fixed screen, and small pictures made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"

namespace WorldTest {

inline constexpr float kFrame = 0.1f;

// A picture of w x h pixels (opaque) at `ppu` pixels per unit.
inline std::unique_ptr<Engine::Sprite> MakeSprite(int w, int h, float ppu = 100, Engine::Vector2 pivot = {0.5f, 0.5f},
                                                  std::vector<Engine::Vector2> outline = {}) {
  auto tex = std::make_shared<Engine::SpriteTexture>();
  tex->width = w;
  tex->height = h;
  tex->pixels.assign(static_cast<std::size_t>(w * h * 4), 255);
  return std::make_unique<Engine::Sprite>(tex, Engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, pivot,
                                          ppu, Engine::SpriteBorder{}, std::move(outline));
}

inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() { world().SetScreenSize(Engine::Vector2{1000, 800}); }

  Engine::WorldSystem& world() { return rt.System<Engine::WorldSystem>(); }

  // A camera at (x, y, -10) showing `size` world units above and below its centre.
  Engine::Camera* MakeCamera(const std::string& name, Engine::Vector2 at, float size, bool main = true) {
    auto* o = Engine::SceneObject::Create(name);
    o->GetTransform()->SetPosition({at.x, at.y, -10});
    auto* c = o->AddComponent<Engine::Camera>();
    c->SetOrthographicSize(size);
    c->SetIsMain(main);
    return c;
  }
  // A sprite renderer of a 100 x 100 picture (one unit) at `at`.
  Engine::SpriteRenderer* MakeSpriteObject(const std::string& name, Engine::Vector3 at, int order = 0,
                                           Engine::SceneObject* parent = nullptr) {
    auto* o = Engine::SceneObject::Create(name, parent);
    o->GetTransform()->SetPosition(at);
    auto* r = o->AddComponent<Engine::SpriteRenderer>();
    r->SetSprite(unitSprite.get());
    r->SetSortingOrder(order);
    return r;
  }

  // Pictures outlive the runtime, as loaded resources do.
  std::unique_ptr<Engine::Sprite> unitSprite = MakeSprite(100, 100);
  Engine::Runtime rt;
};

}  // namespace WorldTest
