/*
 * Sets up a screen of a given size and puts one variant of the display on it. SetUp makes the
 * camera and binds the test's services between building and finishing the screen; MakeHud must
 * follow, since the lookups start from the display it stores. Paths are walked child by child, and
 * their rects are read in screen pixels.
 */
#include "HudFixture.h"

#include <sstream>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectUtility.h"

namespace HudTest {

Engine::Vector2 ScreenOf(const std::string& name) {
  std::istringstream in(name);
  float w = 0;
  float h = 0;
  char x = 0;
  in >> w >> x >> h;
  return {w, h};
}

HudFixture::HudFixture(Engine::Vector2 screenSize)
    : DialogSceneFixture(SEEKSCAPE_CONTENT_DIR, 1.0f / 60, screenSize), screen(screenSize) {}

void HudFixture::SetUp() {
  DialogSceneFixture::SetUp();
  UseTerms("en-US");
  Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  mainCamera = cameraObject->AddComponent<Engine::Camera>();
  mainCamera->SetIsMain(true);
  const float aspect = screen.x / screen.y;
  // This is half the visible height. At 1920x1080 it is 12.8 / 1.78 = 7.2, keeping the half width
  // at 12.8; at 4:3 it stays 8.
  mainCamera->SetOrthographicSize(aspect > 1.6f ? 12.8f / aspect : 8.0f);
  BuildScreen();
  BindServices();
  FinishScreen();
}

Game::HudSceneBase* HudFixture::MakeHud(const std::string& variant) {
  auto* t = Engine::Resources::Load<Engine::Template>("UI/Hud/" + variant);
  if (!t) return nullptr;
  Engine::SceneObject* root = container.InstantiatePrefab(*t, canvasObject);
  hud = root ? root->GetComponent<Game::HudSceneBase>() : nullptr;
  stepper.Frames(1);
  return hud;
}

Engine::SceneObject* HudFixture::Find(const std::string& path) const {
  Engine::SceneObject* at = hud ? hud->Owner() : nullptr;
  std::istringstream in(path);
  std::string part;
  // An empty path yields the display's own object; an unmatched part ends the walk with null.
  while (at && std::getline(in, part, '/')) {
    Engine::SceneObject* next = nullptr;
    for (int i = 0; i < at->ChildCount() && !next; ++i)
      if (at->GetChild(i)->Name() == part) next = at->GetChild(i);
    at = next;
  }
  return at;
}

Engine::Rect HudFixture::ScreenRect(const std::string& path) const {
  Engine::SceneObject* object = Find(path);
  if (!object || !object->GetLayoutRect()) return {};
  return Engine::UI::RectUtility::ScreenRect(*object->GetLayoutRect());
}

Engine::Vector3 HudFixture::ToWorld(Engine::Vector2 p) const { return mainCamera->ScreenToWorldPoint({p.x, p.y, 0}); }

}  // namespace HudTest
