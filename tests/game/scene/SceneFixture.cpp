/*
 * Builds a small playable level in memory: a camera, a location named harbor, a player with
 * settings and progress, and a container that hands these to the scene controller. The constructor
 * prepares everything except the controller, so a test can still add items, change settings and
 * choose a mode. Make then seeds the random numbers, creates the controller and fills it, and
 * Start also runs frames. Changes to the mode or its info have to come before Make, which passes
 * them on once.
 */
#include "tests/game/scene/SceneFixture.h"

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "game/Game/ItemBase.h"
#include "game/UI/ISfxPlayer.h"
#include "testkit/TestLog.h"
#include "tests/engine/world/WorldFixture.h"

namespace SceneTest {

SceneFixture::SceneFixture() : sprite(WorldTest::MakeSprite(100, 100)) {
  // The log is shared between tests, and several of them count entries, so each begins with an
  // empty one.
  Testkit::ClearLog();
  // At this step ten seconds of play are 200 frames; a test that needs coarser steps sets its own.
  stepper.SetDeltaTime(0.05f);
  stepper.Runtime().System<Engine::ResourceSystem>().SetContentRoot(content.Root());
  auto* camera = Engine::SceneObject::Create("Main Camera");
  camera->GetTransform()->SetPosition({0, 0, -10});
  auto* c = camera->AddComponent<Engine::Camera>();
  // The orthographic size is half the height of the view, so the camera shows y from -8 to 8.
  c->SetOrthographicSize(8);
  c->SetIsMain(true);
  root = Engine::SceneObject::Create("harbor");
  layout = root->AddComponent<Game::Scene>();

  preferences = std::make_unique<Engine::Preferences>(dataFolder.Data());
  // The current preferences are a global raw pointer to an object this fixture owns; the
  // destructor has to take it back.
  Engine::Preferences::SetCurrent(preferences.get());
  profiles = Testkit::DialogSceneFixture::SetUpPlayers(settings, progress);
  settings.SetLanguageCode("en-US");
  config.totalScenes = 1;
  config.maxSpecialItemsInScene = 3;
  config.maxBonusItemsInScene = 2;
  config.maxHiddenItemsInScene = 3;
  infos.sceneInfos.push_back(Game::SceneInfo{"harbor"});
  manager = Engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();
  manager->SetSceneConfig(&config);
  manager->SetSceneInfos(&infos);
  UseMode("word", Game::SceneMode::Word);

  container.Bind<Player::PlayerSettings>().FromInstance(&settings);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
  container.Bind<Game::GameManager>().FromInstance(manager);
  container.Bind<UI::ISfxPlayer>().FromInstance(&sfx);
  // Comes after the last binding, and before Make injects the controller from this container.
  container.FinishInstall();
}

// The body runs before the members are destroyed, so the global pointer is cleared while the
// preferences still exist.
SceneFixture::~SceneFixture() { Engine::Preferences::SetCurrent(nullptr); }

// The object is created under the location's root, which is where tests look items up by name.
Engine::SceneObject* SceneFixture::MakeItemObject(const std::string& name, Engine::Vector2 at) {
  auto* o = Engine::SceneObject::Create(name, root);
  o->GetTransform()->SetPosition({at.x, at.y, 0});
  o->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite.get());
  o->AddComponent<Game::ItemBase>();
  // As the content generator makes them: the traced outline only.
  o->AddComponent<Engine::PolygonCollider2D>();
  return o;
}

void SceneFixture::AddSet(const std::string& id, std::vector<std::string> items, bool interactive) {
  // The layout takes ownership of the set in both branches. The items are moved in only one of
  // them, so the list is never used after the move.
  if (interactive)
    layout->AddSet(std::make_unique<Game::InteractiveSet>(id, std::move(items)));
  else
    layout->AddSet(std::make_unique<Game::Set>(id, std::move(items)));
}

void SceneFixture::UseMode(const std::string& name, Game::SceneMode sceneMode) {
  // This destroys the mode set before. A controller holds only a raw pointer to it, so the mode
  // must not be changed while one is running.
  mode = std::make_unique<Game::GameMode>();
  mode->SetName(name);
  mode->sceneMode = sceneMode;
}

// The file name joins the language and the location that the constructor sets up.
void SceneFixture::WriteTexts(const std::string& json) { content.Write("Resources/Locale/en-US.harbor.json", json); }

Controllers::Scene& SceneFixture::Start(int seed, int frames) {
  // Make alone serves a test that has to reach the controller before its first frame.
  Make(seed);
  stepper.Frames(frames);
  return *controller;
}

Controllers::Scene& SceneFixture::Make(int seed) {
  // Seeded before the controller exists, so whatever it draws from the shared generator repeats
  // for the same seed.
  Engine::Random::InitState(seed);
  auto* o = Engine::SceneObject::Create("Scene Controller");
  controller = o->AddComponent<Controllers::Scene>();
  controller->Inject(container);
  controller->gameMode = mode.get();
  // A copy: changing the fixture's info after this point does not reach the controller.
  controller->sceneModeInfo = modeInfo;
  controller->clipTolerance = 0.8f;
  controller->exclusionTolerance = 0.3f;
  controller->specialTolerance = 0.9f;
  return *controller;
}

void SceneFixture::Tap(Engine::Vector2 world) {
  // Tests give positions in world units, while the click is made in screen coordinates.
  const auto p = Screen(world);
  stepper.Click(p.x, p.y);
}

}  // namespace SceneTest
