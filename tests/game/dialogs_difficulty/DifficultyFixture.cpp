/*
 * Builds the screen the difficulty tests run on and opens its dialogs the way the game's hub does.
 * SetUp works in a fixed order: data folder and terms, canvas, player profiles, bindings, and last
 * the dialog assets, which are injected from the finished container. The open functions then load
 * a dialog, attach a close handler and open it. The handlers write to one shared list, from which
 * tests read the order of events.
 */
#include "tests/game/dialogs_difficulty/DifficultyFixture.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/UI/UICanvasGroup.h"

namespace DifficultyTest {

namespace {

// The build's pack, with its generated pictures: a missing picture is a warning with a stack
// trace, which would make every opening slow.
std::filesystem::path ContentFolder() {
  // The difficulty dialogs' folder decides: when the build folder lacks it, the content of the
  // source tree is used.
  const std::filesystem::path built(SEEKSCAPE_CONTENT_DIR);
  if (std::filesystem::exists(built / "Resources" / "UI" / "Dialogs" / "Difficulty")) return built;
  return std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content";
}

}  // namespace

DifficultyFixture::DifficultyFixture() : DialogSceneFixture(ContentFolder(), kFrame) {}

void DifficultyFixture::SetUp() {
  DialogSceneFixture::SetUp();
  root = UseDataFolder("difficulty");
  ASSERT_FALSE(root.empty());
  UseTerms("en-US");

  BuildScreen();
  canvas->SetScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({2560, 1600});
  canvas->SetMatchWidthOrHeight(1);
  canvas->UpdateRoot(Engine::UI::UISystem::Current().ScreenSize());

  // The player services as the main installer binds them; Setup makes the first player current.
  Engine::Di::Container playerServices;
  playerServices.Bind<Settings>().FromInstance(&settings);
  playerServices.Bind<Player::PlayerProgress>().FromInstance(&progress);
  profiles = std::make_unique<Player::PlayerProfiles>();
  profiles->Inject(playerServices);
  // Has to come before PlayerFolder is asked for, as the folder belongs to the current player.
  profiles->Setup();
  ASSERT_FALSE(PlayerFolder().empty());

  // The same objects the profiles were given, so dialogs and profiles work on one state.
  container.Bind<Settings>().FromInstance(&settings);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles.get());
  container.Bind<UI::ISfxPlayer, RecordingSfx>().FromInstance(&sfx);
  FinishScreen();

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

void DifficultyFixture::StartWith(Settings::Difficulty difficulty) {
  // The difficulty goes first because SetDefaults derives the rules from it: Easy gives no timer,
  // unlimited hints and the super hint on.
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
  // The close handlers run long after this function returns, so they keep a reference that can be
  // tested instead of a bare pointer. Without a hub it is empty, and hubBack only records its
  // line.
  const Engine::Ref<UI::UICanvasGroup> hubRef(hubView);
  auto hubBack = [this, hubRef] {
    if (hubRef) hubRef->SetIsInteractable(true);
    chain.push_back("hub interactable");
  };
  page1->Load();
  page1->OnAfterClose([this, hubBack](Controllers::DialogSettingsDifficultySet1& p) {
          chain.push_back(p.IsContinueSelected() ? "page 1 continued" : "page 1 cancelled");
          // A cancelled page 1 ends the chain here, and page 2 is never loaded.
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

std::string DifficultyFixture::StoredModeSelect() const {
  // Loaded afresh from the player's folder, so the answer is what was saved, not what the progress
  // member holds in memory.
  Player::PlayerProgress stored;
  stored.Load(PlayerFolder());
  return stored.CurrentModeSelectMode();
}

}  // namespace DifficultyTest
