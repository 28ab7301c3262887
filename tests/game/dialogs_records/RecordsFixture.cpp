/*
 * Sets up the player data, the screen and the container for the records tests, and finds scene
 * objects by a path of names.
 */
#include "tests/game/dialogs_records/RecordsFixture.h"

namespace RecordsTest {

void RecordsFixture::SetUp() {
  DialogSceneFixture::SetUp();
  data = UseDataFolder("records");
  UseLocalization();
  profiles = SetUpPlayers(settings, progress);

  BuildScreen();
  gameManager = Engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();
  container.Bind<Player::PlayerSettings>().FromInstance(&settings);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
  container.Bind<Game::GameManager>().FromInstance(gameManager);
  // The test's own services go in between the common bindings and FinishScreen; the game manager
  // is injected after that, when everything can be resolved.
  BindMore(container);
  FinishScreen();
  gameManager->Inject(container);
  Frames(1);
}

Engine::SceneObject* RecordsFixture::Find(Engine::SceneObject* root, const std::string& path) {
  Engine::SceneObject* at = root;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t end = path.find('/', start);
    const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    Engine::SceneObject* next = nullptr;
    // Among children of the same name the last one wins. For "Panel/Close" the first round takes
    // "Panel", the second "Close"; a missing name ends the walk with null.
    for (int i = 0; i < at->ChildCount(); ++i)
      if (at->GetChild(i)->Name() == name) next = at->GetChild(i);
    at = next;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return at;
}

}  // namespace RecordsTest
