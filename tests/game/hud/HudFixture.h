#pragma once
// The play screen's display on its own: the frame stepper over the built pack, a main camera that
// shows the location picture as a level does (its whole width on screens wider than 16:10, its
// whole height otherwise), and one variant of the display from its template on a root canvas.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/world/Camera.h"
#include "game/Game/HudSceneBase.h"
#include "testkit/DialogSceneFixture.h"

namespace HudTest {

class HudFixture : public Testkit::DialogSceneFixture {
 protected:
  explicit HudFixture(Engine::Vector2 screen = {1280, 800});

  void SetUp() override;
  // Services of the test's own, bound before the container is finished.
  virtual void BindServices() {}
  // The display "UI/Hud/<variant>" on the canvas, started (one frame), its intro not played.
  Game::HudSceneBase* MakeHud(const std::string& variant);
  // The display's own object at that path, or none.
  Engine::SceneObject* Find(const std::string& path) const;
  // The rect of an object in screen pixels (bottom-left origin).
  Engine::Rect ScreenRect(const std::string& path) const;
  // A screen pixel (bottom-left origin) in the world, through the main camera.
  Engine::Vector3 ToWorld(Engine::Vector2 screenPoint) const;

  Engine::Vector2 screen;
  Engine::Camera* mainCamera = nullptr;
  Game::HudSceneBase* hud = nullptr;
};

// Screens the display is laid out for, by name: "1280x800" (16:10), "1920x1080" (16:9),
// "1600x1200" (4:3), "2560x1600" and a wide phone "2400x1080".
Engine::Vector2 ScreenOf(const std::string& name);

}  // namespace HudTest
