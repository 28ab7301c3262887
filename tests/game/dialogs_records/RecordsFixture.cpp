#include "tests/game/dialogs_records/RecordsFixture.h"

#include <unistd.h>

#include "engine/authoring/SceneBuilder.h"
#include "engine/platform/Paths.h"
#include "engine/text/LanguageSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/UI/BlurPanel.h"
#include "game/Views/Dialog.h"

namespace RecordsTest {

void RecordsFixture::SetUp() {
  static int counter = 0;
  data = std::filesystem::path(::testing::TempDir()) /
         ("seekscape_records_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  stepper.SetDeltaTime(kFrame);
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), SEEKSCAPE_CONTENT_DIR);
  Engine::Paths::SetPersistentDataPath(data);
  preferences = std::make_unique<Engine::Preferences>(data);
  Engine::Preferences::SetCurrent(preferences.get());
  Engine::Text::Localization::SetCurrent(&localization);

  Engine::Di::Container players;
  players.Bind<Player::PlayerSettings>().FromInstance(&settings);
  players.Bind<Player::PlayerProgress>().FromInstance(&progress);
  profiles = Engine::SceneObject::Create("Profiles")->AddComponent<Player::PlayerProfiles>();
  profiles->Inject(players);
  profiles->Setup();

  canvasObject = Engine::SceneObject::Create("Canvas", nullptr, true);
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  uiCanvas = canvasObject->AddComponent<UI::UICanvas>();
  canvas->UpdateRoot(Engine::UI::UISystem::Current().ScreenSize());
  Engine::UI::EventSystem::Current();
  Engine::SceneObject* stack = Engine::SceneObject::Create("DialogManager", canvasObject, true);
  Engine::SceneObject* blur = Engine::SceneObject::Create("Blur", stack, true);
  blur->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
  blur->GetLayoutRect()->SetSizeDelta({0, 0});
  blur->AddComponent<Engine::UI::CanvasGroup>();
  auto* blurPanel = blur->AddComponent<UI::BlurPanel>();
  dialogManager = stack->AddComponent<UI::DialogManager>();
  dialogManager->SetBlurPanel(blurPanel);
  dialogManager->SetBlurDuration(0.2f);

  gameManager = Engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();

  container.Bind<UI::UICanvas>().FromInstance(uiCanvas);
  container.Bind<UI::DialogManager>().FromInstance(dialogManager);
  container.Bind<Views::Dialog::Factory>().AsSingle();
  container.Bind<Player::PlayerSettings>().FromInstance(&settings);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
  container.Bind<Game::GameManager>().FromInstance(gameManager);
  BindMore(container);
  container.FinishInstall();
  container.Inject(*uiCanvas);
  gameManager->Inject(container);
  Frames(1);
}

void RecordsFixture::TearDown() {
  Frames(1);
  Engine::Text::Localization::SetCurrent(nullptr);
  Engine::Preferences::SetCurrent(nullptr);
  preferences.reset();
  std::filesystem::remove_all(data);
}

Engine::SceneObject* RecordsFixture::Find(Engine::SceneObject* root, const std::string& path) {
  Engine::SceneObject* at = root;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t end = path.find('/', start);
    const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    Engine::SceneObject* next = nullptr;
    for (int i = 0; i < at->ChildCount(); ++i)
      if (at->GetChild(i)->Name() == name) next = at->GetChild(i);
    at = next;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return at;
}

void RecordsFixture::ClickObject(Engine::SceneObject& object) {
  Engine::Vector3 corners[4];
  object.GetLayoutRect()->GetWorldCorners(corners);
  const float height = Engine::UI::UISystem::Current().ScreenSize().y;
  stepper.Click((corners[0].x + corners[2].x) / 2, height - (corners[0].y + corners[2].y) / 2);
}

}  // namespace RecordsTest
