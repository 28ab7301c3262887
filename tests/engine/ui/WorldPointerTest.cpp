// The UI over the world's colliders: a graphic under the pointer hides the colliders below it, the
// pointer's frame walks the canvases once for both, and the colliders hear the pointer again where
// no graphic is.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"

using namespace UiTesting;
using Engine::Component;

namespace {

std::vector<std::string>* g_heard = nullptr;

void Heard(const std::string& what) {
  if (g_heard) g_heard->push_back(what);
}

class ColliderProbe : public Component, public Engine::IMouseHandler {
 public:
  void OnMouseEnter() override { Heard("world.enter"); }
  void OnMouseExit() override { Heard("world.exit"); }
  void OnMouseDown() override { Heard("world.down"); }
};

class ButtonProbe : public Component, public Engine::UI::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::UI::PointerEventData&) override { Heard("ui.click"); }
};

// Asked once by every walk that reaches its graphic under the point.
class WalkCounter : public Component, public Engine::UI::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2) const override {
    ++walks;
    return true;
  }
  mutable int walks = 0;
};

class WorldPointerTest : public UiFixture {
 protected:
  WorldPointerTest() {
    g_heard = &heard;
    // The camera shows the world 100 pixels a unit, its origin at the screen's middle; the box
    // covers the whole screen.
    auto* cam = SceneObject::Create("Main Camera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(4);
    camera->SetIsMain(true);
    auto* world = SceneObject::Create("World");
    world->AddComponent<Engine::SpriteRenderer>();
    world->AddComponent<ColliderProbe>();
    world->AddComponent<Engine::BoxCollider2D>()->SetSize({20, 20});
    // The panel: the screen's left half.
    panel = MakeAt(root, "Panel", Rect{0, 0, 640, 800});
    sprite = MakeOpaqueSprite(4, 4);
    panel->AddComponent<Engine::UI::Image>()->SetSprite(sprite.get());
    panel->AddComponent<ButtonProbe>();
    counter = panel->AddComponent<WalkCounter>();
  }
  ~WorldPointerTest() override { g_heard = nullptr; }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  SceneObject* panel = nullptr;
  std::unique_ptr<Sprite> sprite;
  WalkCounter* counter = nullptr;
};

TEST_F(WorldPointerTest, OneWalkAFrameAndTheGraphicHidesTheWorldBelowIt) {
  Move({900, 400});
  EXPECT_EQ(Take(), (std::vector<std::string>{"world.enter"}));
  EXPECT_EQ(counter->walks, 0) << "the point is not over the panel";

  // Each frame over the panel: one walk answers the UI and the world's pick.
  for (const int frames : {1, 2, 3}) {
    counter->walks = 0;
    Move({100 + 10.0f * frames, 400});
    stepper.Frames(frames - 1);
    EXPECT_EQ(counter->walks, frames);
  }
  EXPECT_EQ(Take(), (std::vector<std::string>{"world.exit"}));

  counter->walks = 0;
  Click({200, 300});
  EXPECT_EQ(Take(), (std::vector<std::string>{"ui.click"})) << "the press is the panel's, not the world's";
  EXPECT_EQ(counter->walks, 2) << "the press and the release, a frame each";

  Click({800, 300});
  EXPECT_EQ(Take(), (std::vector<std::string>{"world.down", "world.enter"})) << "the press, then the hover, as alone";
}

TEST_F(WorldPointerTest, WithThePointerOffTheUiStillKeepsTheWorldBehindAGraphic) {
  // Pointer events off: the UI raycasts nothing of its own, so the world's pick walks for itself.
  EventSystem::Current().SetIsProcessing(false);
  Move({300, 400});
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(counter->walks, 1);
  Move({900, 400});
  EXPECT_EQ(Take(), (std::vector<std::string>{"world.enter"}));
}

}  // namespace
