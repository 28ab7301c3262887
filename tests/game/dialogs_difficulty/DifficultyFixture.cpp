#include "tests/game/dialogs_difficulty/DifficultyFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/authoring/SceneBuilder.h"
#include "engine/log/MemorySink.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/text/TermsFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/UICanvasGroup.h"
#include "game/Views/Dialog.h"

namespace DifficultyTest {

namespace {

Engine::Log::MemorySink& Sink() {
  static const std::shared_ptr<Engine::Log::MemorySink> sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    // The console shows nothing below Fatal; the memory sink keeps everything.
    options.commandLine = {"test_game_dialogs_difficulty", "--log-level", "Fatal"};
    options.extraSinks.push_back({memory, Engine::Log::LogLevel::Verbose});
    Loomlog::LogManager::Initialize(std::move(options));
    return memory;
  }();
  return *sink;
}

[[maybe_unused]] const bool kLogInstalled = (Sink(), true);

std::string Text(const Loomlog::LogValue* value) {
  if (!value) return {};
  if (const std::string* s = value->GetString()) return *s;
  return value->ToJson().dump();
}

// The build's pack, with its generated pictures: a missing picture is a warning with a stack
// trace, which would make every opening slow.
std::filesystem::path ContentFolder() {
  const std::filesystem::path built(SEEKSCAPE_CONTENT_DIR);
  if (std::filesystem::exists(built / "Resources" / "UI" / "Dialogs" / "Difficulty")) return built;
  return std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content";
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<std::string> LogLines() {
  std::vector<std::string> out;
  for (const Engine::Log::LogEvent& e : Sink().Events())
    out.push_back(Text(e.FindProperty("SourceContext")) + ": " + e.RenderMessage());
  return out;
}

int CountLogLines(const std::string& fragment) {
  const auto lines = LogLines();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

void ClearLog() { Sink().Clear(); }

void DifficultyFixture::SetUp() {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-difficulty-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root = pattern;
  previousDataPath_ = Engine::Paths::PersistentDataPath();
  Engine::Paths::SetPersistentDataPath(root);
  preferences = std::make_unique<Engine::Preferences>(root);
  Engine::Preferences::SetCurrent(preferences.get());

  content = ContentFolder();
  stepper.SetDeltaTime(kFrame);
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content);
  Engine::Text::LoadTermsFolder(localization, content / "Resources" / "Terms", nullptr);
  Engine::Text::Localization::SetCurrent(&localization);
  localization.SetCurrentLanguageCode("en-US");

  canvasObject = Engine::SceneObject::Create("Canvas", nullptr, true);
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  uiCanvas = canvasObject->AddComponent<UI::UICanvas>();
  canvas->SetScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({2560, 1600});
  canvas->SetMatchWidthOrHeight(1);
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

  // The player services as the main installer binds them; Setup makes the first player current.
  Engine::Di::Container playerServices;
  playerServices.Bind<Settings>().FromInstance(&settings);
  playerServices.Bind<Player::PlayerProgress>().FromInstance(&progress);
  profiles = std::make_unique<Player::PlayerProfiles>();
  profiles->Inject(playerServices);
  profiles->Setup();
  ASSERT_FALSE(PlayerFolder().empty());

  container.Bind<UI::UICanvas>().FromInstance(uiCanvas);
  container.Bind<UI::DialogManager>().FromInstance(dialogManager);
  container.Bind<Views::Dialog::Factory>().AsSingle();
  container.Bind<Settings>().FromInstance(&settings);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles.get());
  container.Bind<UI::ISfxPlayer, RecordingSfx>().FromInstance(&sfx);
  container.FinishInstall();
  container.Inject(*uiCanvas);

  hub = Engine::Resources::Load<Controllers::DialogSample>("Dialogs/dialog_sample");
  page1 = Engine::Resources::Load<Controllers::DialogSettingsDifficultySet1>("Dialogs/dialog_settings_difficulty_set1");
  page2 = Engine::Resources::Load<Controllers::DialogSettingsDifficultySet2>("Dialogs/dialog_settings_difficulty_set2");
  presets = Engine::Resources::Load<Controllers::DialogSettingsDifficulty>("Dialogs/dialog_settings_difficulty");
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(page1, nullptr);
  ASSERT_NE(page2, nullptr);
  ASSERT_NE(presets, nullptr);
  for (Engine::Object* asset : {static_cast<Engine::Object*>(hub), static_cast<Engine::Object*>(page1),
                                static_cast<Engine::Object*>(page2), static_cast<Engine::Object*>(presets)})
    container.Inject(*asset);
  stepper.Frames(1);
  ClearLog();
}

void DifficultyFixture::TearDown() {
  // Deferred destroys run before the runtime goes.
  stepper.Frames(1);
  Engine::Text::Localization::SetCurrent(nullptr);
  Engine::Preferences::SetCurrent(nullptr);
  preferences.reset();
  Engine::Paths::SetPersistentDataPath(previousDataPath_);
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

void DifficultyFixture::StartWith(Settings::Difficulty difficulty) {
  settings.SetCurrentDifficulty(difficulty);
  settings.SetDefaults();
}

void DifficultyFixture::OpenHub() {
  hub->Load().SetTitle("Settings").SetBody("").SetOnMore(nullptr);
  hub->Open(0);
  Settle();
  ASSERT_EQ(hub->State(), States::Open);
}

void DifficultyFixture::OpenChain() {
  UI::UICanvasGroup* hubView = HubView();
  if (hubView) hubView->SetIsInteractable(false);
  const Engine::Ref<UI::UICanvasGroup> hubRef(hubView);
  auto hubBack = [this, hubRef] {
    if (hubRef) hubRef->SetIsInteractable(true);
    chain.push_back("hub interactable");
  };
  page1->Load();
  page1->OnAfterClose([this, hubBack](Controllers::DialogSettingsDifficultySet1& p) {
          chain.push_back(p.IsContinueSelected() ? "page 1 continued" : "page 1 cancelled");
          if (!p.IsContinueSelected()) {
            hubBack();
            return;
          }
          page2->Load().SetCanHidePreviousDialog(false);
          page2->OnAfterClose([this, hubBack](Controllers::DialogSettingsDifficultySet2&) {
                 chain.push_back("page 2 closed");
                 hubBack();
               })
              .Open(0);
        })
      .Open(0);
}

void DifficultyFixture::OpenPresets() {
  presets->Load();
  presets->OnAfterClose([this](Controllers::DialogSettingsDifficulty&) { chain.push_back("presets closed"); }).Open(0);
}

void DifficultyFixture::RunUntilClosed(const UI::DialogBaseCore& dialog, float limit) {
  for (float t = 0; t < limit && dialog.State() != States::Closed; t += kFrame) stepper.Frames(1);
}

void DifficultyFixture::Click(Engine::SceneObject& object) {
  Engine::Vector3 corners[4];
  object.GetLayoutRect()->GetWorldCorners(corners);
  const float height = Engine::UI::UISystem::Current().ScreenSize().y;
  stepper.Click((corners[0].x + corners[2].x) / 2, height - (corners[0].y + corners[2].y) / 2);
}

std::unique_ptr<Player::PlayerSettings> DifficultyFixture::ReadStoredSettings() const {
  auto stored = std::make_unique<Settings>();
  Player::StoredFiles::ReadProblems problems;
  stored->LoadFromJsonText(ReadText(SettingsFile()), problems);
  return stored;
}

std::string DifficultyFixture::StoredModeSelect() const {
  Player::PlayerProgress stored;
  stored.Load(PlayerFolder());
  return stored.CurrentModeSelectMode();
}

}  // namespace DifficultyTest
