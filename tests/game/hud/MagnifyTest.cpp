// The desktop lens and the mobile pinch zoom: the lens size under the wheel and the plus, minus and
// zero keys, the stored size brought into the range, the lens on the pointer (kept on the window),
// and the pinch zoom's limits, its panning only while zoomed in, and the camera kept on the
// picture, with the negative half range of a view larger than the picture on the centre.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HudFixture.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Transform.h"
#include "game/Game/HudSceneDesktop.h"
#include "game/Game/Magnify.h"
#include "game/Game/PinchZoom.h"

namespace {

using Game::Magnify;
using Game::PinchZoom;

TEST(MagnifySteps, KeysAndTheWheelMoveTheLensSizeInsideTheRange) {
  const Engine::Vector2 range{1, 4};
  float size = 3;
  for (int frame = 0; frame < 10; ++frame) size = Magnify::StepSize(size, {0, true, false, false}, range, 0.1f, 0.1f, 2.5f);
  EXPECT_NEAR(size, 2, 1e-4f) << "ten frames of plus at 0.1 from 3";
  size = 3;
  for (int frame = 0; frame < 10; ++frame)
    size = Magnify::StepSize(size, {0, true, false, false}, {2.5f, 4}, 0.1f, 0.1f, 2.5f);
  EXPECT_FLOAT_EQ(size, 2.5f) << "it stops at the strongest magnification";
  EXPECT_FLOAT_EQ(Magnify::StepSize(3.95f, {0, false, true, false}, range, 0.1f, 0.1f, 2.5f), 4);
  EXPECT_NEAR(Magnify::StepSize(2, {3, false, false, false}, range, 0.1f, 0.1f, 2.5f), 2.3f, 1e-5f)
      << "a forward wheel widens the view";
  EXPECT_FLOAT_EQ(Magnify::StepSize(2, {-30, false, false, false}, range, 0.1f, 0.1f, 2.5f), 1);
  EXPECT_FLOAT_EQ(Magnify::StepSize(2, {0, false, false, true}, range, 0.1f, 0.1f, 6), 6)
      << "the zero key goes back to the lens camera's own size, even outside the range";
}

TEST(MagnifySteps, TheLabelShowsTheWholeMagnification) {
  EXPECT_EQ(Magnify::FormatMagnification(8, 2), "2X");
  EXPECT_EQ(Magnify::FormatMagnification(8, 1.2f), "3X");
  EXPECT_EQ(Magnify::FormatMagnification(8, 0), "") << "no division by a lens of no size";
  EXPECT_FLOAT_EQ(Magnify::CalcScale(2560, 1440), 1);
  EXPECT_FLOAT_EQ(Magnify::CalcScale(1280, 800), 0.5f);
  EXPECT_FLOAT_EQ(Magnify::CalcScale(1600, 1200), 0.75f);
}

class Lens : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    desktop = static_cast<Game::HudSceneDesktop*>(MakeHud("HudSceneDesktop"));
    ASSERT_NE(desktop, nullptr);
    Engine::SceneObject* eye = Engine::SceneObject::Create("Lens Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    lensCamera = eye->AddComponent<Engine::Camera>();
    lensCamera->SetOrthographicSize(1.5f);
    lensCamera->SetRenderingToTarget(true);
    lens = desktop->magnify.Get();
  }
  void Push(Engine::InputEvent e) { stepper.Runtime().System<Engine::InputSystem>().Push(e); }
  void Hold(Engine::KeyCode key, int frames) {
    Engine::InputEvent e;
    e.type = Engine::InputEvent::Type::KeyDown;
    e.key = key;
    Push(e);
    stepper.Frames(frames);
    e.type = Engine::InputEvent::Type::KeyUp;
    Push(e);
    stepper.Frames(1);
  }

  Game::HudSceneDesktop* desktop = nullptr;
  Magnify* lens = nullptr;
  Engine::Camera* lensCamera = nullptr;
};

TEST_F(Lens, AStoredSizeOutsideTheRangeIsBroughtIntoIt) {
  desktop->SetupMagnify(lensCamera, 0);
  EXPECT_FLOAT_EQ(desktop->CurrentMagnifyOrthographicSize(), std::fmin(lens->magnification.x, lens->magnification.y));
  desktop->SetupMagnify(lensCamera, 100);
  EXPECT_FLOAT_EQ(desktop->CurrentMagnifyOrthographicSize(), std::fmax(lens->magnification.x, lens->magnification.y));
  desktop->UpdateMagnify();
  EXPECT_FALSE(lens->lbl->GetText().empty());
  EXPECT_NE(lens->lbl->GetText().find('X'), std::string::npos);
}

TEST_F(Lens, TheKeysWorkWhileTheLensIsOpenAndZeroGoesBack) {
  desktop->SetupMagnify(lensCamera, 2);
  EXPECT_FLOAT_EQ(lens->DefaultOrthographicSize(), 1.5f);
  desktop->EnableMagnify(true);
  Engine::Task<void> shown = desktop->ShowMagnify();
  stepper.Seconds(lens->duration + 0.05f);
  EXPECT_TRUE(shown.GetIsCompleted());
  const float start = desktop->CurrentMagnifyOrthographicSize();
  Hold(Engine::KeyCode::KeypadPlus, 10);
  EXPECT_NEAR(desktop->CurrentMagnifyOrthographicSize(), std::fmax(start - 11 * lens->magnificationStep, lens->magnification.x),
              lens->magnificationStep + 1e-4f);
  Hold(Engine::KeyCode::Minus, 200);
  EXPECT_FLOAT_EQ(desktop->CurrentMagnifyOrthographicSize(), lens->magnification.y);
  Engine::InputEvent wheel;
  wheel.type = Engine::InputEvent::Type::Wheel;
  wheel.wheel = {0, -2};
  Push(wheel);
  stepper.Frames(1);
  EXPECT_NEAR(desktop->CurrentMagnifyOrthographicSize(), lens->magnification.y - 2 * lens->scrollScale, 1e-4f);
  stepper.Key(Engine::KeyCode::Alpha0);
  EXPECT_FLOAT_EQ(desktop->CurrentMagnifyOrthographicSize(), 1.5f);
  // Closed, the keys do nothing.
  Engine::Task<void> hidden = desktop->HideMagnify();
  stepper.Seconds(lens->duration + 0.05f);
  EXPECT_TRUE(hidden.GetIsCompleted());
  EXPECT_NEAR(lens->canvasGroup->Alpha(), 0, 1e-4f);
  desktop->EnableMagnify(false);
  EXPECT_FALSE(desktop->IsMagnifyActiveAndEnabled());
  Hold(Engine::KeyCode::Plus, 5);
  EXPECT_FLOAT_EQ(desktop->CurrentMagnifyOrthographicSize(), 1.5f);
}

TEST_F(Lens, TheLensFollowsThePointerAndStaysOnTheWindow) {
  desktop->SetupMagnify(lensCamera, 1.5f);
  desktop->EnableMagnify(true);
  stepper.PointerMove(300, 200);  // from the top-left
  const Engine::Vector3 at = lens->RectTransform()->Position();
  EXPECT_NEAR(at.x, 300, 0.5f);
  EXPECT_NEAR(at.y, screen.y - 200, 0.5f);
  const Engine::Vector3 world = mainCamera->ScreenToWorldPoint({300, screen.y - 200, 0});
  EXPECT_NEAR(lensCamera->GetTransform()->Position().x, world.x, 1e-3f) << "the lens camera looks at the world under it";
  EXPECT_NEAR(lensCamera->GetTransform()->Position().y, world.y, 1e-3f);
  EXPECT_NEAR(lensCamera->GetTransform()->Position().z, -10, 1e-3f);
  stepper.PointerMove(-500, 5000);
  EXPECT_NEAR(lens->RectTransform()->Position().x, 0, 0.5f);
  EXPECT_NEAR(lens->RectTransform()->Position().y, 0, 0.5f) << "outside the window: on its nearest edge";
}

TEST(PinchClamp, TheViewStaysOnThePictureAndALargerViewOnTheCentre) {
  struct Case {
    Engine::Vector3 wanted;
    float aspect;
    float size;
    Engine::Vector3 kept;
  };
  const float wide = 16.0f / 9;
  const float l = 12.8f - wide * 4;
  for (const Case& c : std::vector<Case>{
           {{20, 20, 0}, wide, 4, {l, 4, -10}},
           {{-20, -20, 0}, wide, 4, {-l, -4, -10}},
           {{1, -1, 0}, wide, 4, {1, -1, -10}},
           {{3, 3, 0}, wide, 7.2f, {0, 0.8f, -10}},
           // Zoomed out past the picture: the negative half ranges put the view on the centre.
           {{3, 3, 0}, wide, 12, {0, 0, -10}},
           {{-3, -3, 0}, 4.0f / 3, 8, {-2.1333f, 0, -10}},
           {{5, 5, 0}, 4.0f / 3, 10, {0, 0, -10}},
       }) {
    const Engine::Vector3 kept = PinchZoom::ClampCameraPosition(c.wanted, c.aspect, c.size);
    EXPECT_NEAR(kept.x, c.kept.x, 1e-3f) << c.aspect << " " << c.size;
    EXPECT_NEAR(kept.y, c.kept.y, 1e-3f) << c.aspect << " " << c.size;
    EXPECT_EQ(kept.z, -10);
  }
}

class Pinch : public HudTest::HudFixture {
 protected:
  Pinch() : HudFixture({1600, 1200}) {}
  void SetUp() override {
    HudFixture::SetUp();
    Engine::SceneObject* o = Engine::SceneObject::Create("PinchZoom");
    zoom = o->AddComponent<PinchZoom>();
    stepper.Frames(1);
    zoom->SetIsEnabled(true);
  }
  void Touch(Engine::InputEvent::Type type, int finger, Engine::Vector2 at) {
    Engine::InputEvent e;
    e.type = type;
    e.button = finger;
    e.position = at;
    stepper.Runtime().System<Engine::InputSystem>().Push(e);
  }
  // Two fingers from `gap` apart to `to` apart about the screen's middle, over `frames` frames.
  void Spread(float gap, float to, int frames = 10) {
    const Engine::Vector2 mid{screen.x / 2, screen.y / 2};
    Touch(Engine::InputEvent::Type::TouchBegin, 0, {mid.x - gap / 2, mid.y});
    Touch(Engine::InputEvent::Type::TouchBegin, 1, {mid.x + gap / 2, mid.y});
    stepper.Frames(1);
    for (int i = 1; i <= frames; ++i) {
      const float g = gap + (to - gap) * static_cast<float>(i) / static_cast<float>(frames);
      Touch(Engine::InputEvent::Type::TouchMove, 0, {mid.x - g / 2, mid.y});
      Touch(Engine::InputEvent::Type::TouchMove, 1, {mid.x + g / 2, mid.y});
      stepper.Frames(1);
    }
    Touch(Engine::InputEvent::Type::TouchEnd, 0, {});
    Touch(Engine::InputEvent::Type::TouchEnd, 1, {});
    stepper.Frames(1);
  }
  // One finger dragged by `by` pixels.
  void Drag(Engine::Vector2 from, Engine::Vector2 by) {
    Touch(Engine::InputEvent::Type::TouchBegin, 0, from);
    stepper.Frames(1);
    for (int i = 1; i <= 5; ++i) {
      Touch(Engine::InputEvent::Type::TouchMove, 0, {from.x + by.x * i / 5, from.y + by.y * i / 5});
      stepper.Frames(1);
    }
    Touch(Engine::InputEvent::Type::TouchEnd, 0, {});
    stepper.Frames(1);
  }
  Engine::Vector3 CameraAt() const { return mainCamera->GetTransform()->Position(); }

  PinchZoom* zoom = nullptr;
};

TEST_F(Pinch, ItTakesTheStartOfTheMainCameraAndStartsOff) {
  PinchZoom* fresh = Engine::SceneObject::Create("Another")->AddComponent<PinchZoom>();
  EXPECT_FALSE(fresh->IsEnabled());
  EXPECT_FLOAT_EQ(fresh->StartingSize(), 8);
  EXPECT_EQ(fresh->StartingPosition().z, -10);
}

TEST_F(Pinch, FingersApartZoomInToTheLimitAndOnAFourThirdsScreenOneFingerPansOnlyThen) {
  Drag({800, 600}, {300, 200});
  EXPECT_NEAR(CameraAt().x, 0, 1e-4f) << "at the start size a 4:3 view does not pan";
  zoom->PanTo({5, 5, -10});
  stepper.Seconds(1);
  EXPECT_NEAR(CameraAt().x, 0, 1e-4f) << "nor does a hint move it";

  Spread(100, 100000);
  EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), zoom->minOrthographicSize);
  EXPECT_TRUE(zoom->GetIsZoomedIn());
  Drag({800, 600}, {-200, 0});
  EXPECT_GT(CameraAt().x, 0.5f) << "the picture follows the finger";
  const Engine::Vector3 kept = PinchZoom::ClampCameraPosition(CameraAt(), mainCamera->Aspect(), mainCamera->OrthographicSize());
  EXPECT_NEAR(CameraAt().x, kept.x, 1e-4f);
  zoom->PanTo({-50, -50, -10});
  stepper.Seconds(2);
  const Engine::Vector3 edge = PinchZoom::ClampCameraPosition({-50, -50, 0}, mainCamera->Aspect(), mainCamera->OrthographicSize());
  EXPECT_NEAR(CameraAt().x, edge.x, 0.01f) << "a hint's item is brought into view, as far as the picture goes";
  EXPECT_NEAR(CameraAt().y, edge.y, 0.01f);
}

TEST_F(Pinch, ZoomedOutPastTheStartTheViewDoesNotPanAndEasesBack) {
  Touch(Engine::InputEvent::Type::TouchBegin, 0, {600, 600});
  Touch(Engine::InputEvent::Type::TouchBegin, 1, {1000, 600});
  stepper.Frames(1);
  Touch(Engine::InputEvent::Type::TouchMove, 0, {799, 600});
  Touch(Engine::InputEvent::Type::TouchMove, 1, {801, 600});
  stepper.Frames(1);
  EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), zoom->maxOrthographicSize) << "fingers together zoom out to the limit";
  // One finger lifts: the other is no pan while the view is larger than at the start.
  Touch(Engine::InputEvent::Type::TouchEnd, 1, {});
  stepper.Frames(1);
  Touch(Engine::InputEvent::Type::TouchMove, 0, {300, 300});
  stepper.Frames(1);
  EXPECT_NEAR(CameraAt().x, 0, 1e-4f);
  EXPECT_NEAR(CameraAt().y, 0, 1e-4f);
  Touch(Engine::InputEvent::Type::TouchEnd, 0, {});
  stepper.Seconds(2);
  EXPECT_NEAR(mainCamera->OrthographicSize(), zoom->StartingSize(), 0.01f);
  EXPECT_NEAR(CameraAt().x, zoom->StartingPosition().x, 1e-4f);
  zoom->ResetPinchZoom();
  EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 8);
}

}  // namespace
