/*
 * Builds a throwaway content folder, starts the program on it and drives the memory screen by
 * stepping frames until a condition holds. SetUp lays out the folder, Boot must follow before a
 * screen is opened, and PlayToTheWin expects one already open. Waiting goes through StepUntil,
 * which gives up after 2400 frames by default, so a stuck screen comes back as false instead of
 * hanging. The service accessors share the project container that Boot installs.
 */
#include "MiniGameRun.h"

#include <map>
#include <vector>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/resources/Resources.h"
#include "engine/text/TermsFolder.h"
#include "game/Controllers/MemoryMatch.h"
#include "game/Core/App.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/SceneLevelInfo.h"
#include "game/Game/StateInfo.h"
#include "game/MiniGames/MemoryMatch/Tile.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogBaseCore.h"
#include "game/Views/MiniGameBase.h"

namespace MiniGameTest {

namespace fs = std::filesystem;
using States = UI::DialogBaseCore::States;

void MiniGameRun::SetUp() {
  MakeFolders("seekscape-minigame");
  // A fatal assertion inside MakeFolders only leaves that function, so SetUp has to stop here
  // itself before it builds on Root().
  if (HasFatalFailure()) return;
  // The pack seen through a folder of the test's own, so a test can add a level beside its own.
  const fs::path pack = SEEKSCAPE_CONTENT_DIR;
  content_ = Root() / "content";
  fs::create_directories(content_ / "Resources");
  fs::create_directory_symlink(pack / "Scenes", content_ / "Scenes");
  fs::create_directory_symlink(pack / "StreamingAssets", content_ / "StreamingAssets");
  // Resources is a real folder with its entries linked one by one. Were it a single link like the
  // two above, a file added at its top would land in the pack.
  for (const fs::directory_entry& entry : fs::directory_iterator(pack / "Resources"))
    fs::create_symlink(entry.path(), content_ / "Resources" / entry.path().filename());
  InstallServices(content_);
}

void MiniGameRun::AddResource(const std::string& path, const std::string& json) {
  Testkit::WriteText(content_ / "Resources" / (path + ".json"), json);
}

void MiniGameRun::Boot(const std::function<void(Player::PlayerSettings&)>& configure) {
  Engine::Text::LoadTermsFolder(localization, content_ / "Resources" / "Terms", [](const std::string&) {});
  localization.SetCurrentLanguageCode("en-US");
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content_);
  Engine::Di::ProjectContext::Install(stepper.Runtime());
  Engine::Task<void> init = App().Init();
  // A start-up that does not finish in time ends Boot here, with the settings below left unset.
  ASSERT_TRUE(StepUntil([&] { return init.GetIsCompleted(); }));
  Settings().SetCurrentHelpAndTooltipsMode(Player::PlayerSettings::HelpAndTooltipsMode::None);
  Settings().SetCurrentHintMode(Player::PlayerSettings::HintMode::Unlimited);
  // Runs last so that it can override both defaults; an empty function is skipped, as calling it
  // would throw.
  if (configure) configure(Settings());
}

// Looks the controller up afresh on each call and gives null until the scene and its Controller
// object exist, so a wait can poll it during loading.
Controllers::MemoryMatch* MiniGameRun::Game() {
  Engine::Scene* scene = stepper.Runtime().Scenes().GetSceneByName("memorymatch");
  Engine::SceneObject* root = scene ? scene->Find("Controller") : nullptr;
  return root ? root->GetComponent<Controllers::MemoryMatch>() : nullptr;
}

bool MiniGameRun::GetIsPlaying() { return Game() && Game()->GetIsPlaying(); }

bool MiniGameRun::OpenDirectly() {
  App().LoadSceneAsync("memorymatch", Engine::LoadSceneMode::Single).Forget();
  return StepUntil([&] { return GetIsPlaying(); });
}

bool MiniGameRun::OpenFromMap(int level) {
  // Loaded first, so a missing mode returns false before any game state has changed.
  const auto* mode = Engine::Resources::Load<Game::GameMode>("GameModes/memorymatch");
  if (!mode) return false;
  State().SetMap("map");
  State().SetCurrentLevelIndex(level);
  Transition().SetTransitionState(Core::TransitionManager::State::FromMap);
  State().LoadGreetings("harbor", Game::SceneLevelInfo(mode, false, true, {}), Game::StateInfo());
  // The loading card has gone and the screen has started; its opening (help or play) follows.
  return StepUntil([&] {
    return Game() && Game()->Session() && !stepper.Runtime().Scenes().GetIsSceneLoaded("greetings");
  });
}

bool MiniGameRun::PlayToTheWin() {
  Controllers::MemoryMatch* game = Game();
  if (!game || !game->GetRules()) return false;
  std::map<int, std::vector<MiniGames::MemoryMatch::Tile*>> pairs;
  // The tile's index picks its card in the rules, and tiles are grouped by that card's matchIndex:
  // if cards 0 and 5 both have matchIndex 3, their tiles become pairs[3]. Each group needs at
  // least two tiles, since the loop below reads tiles[0] and tiles[1].
  for (MiniGames::MemoryMatch::Tile* tile : game->Tiles()) pairs[game->GetRules()->Cards()[static_cast<std::size_t>(tile->Index())].matchIndex].push_back(tile);
  for (auto& [match, tiles] : pairs) {
    // Waits for play to be running and the previous turn to have cleared before tapping again.
    if (!StepUntil([&] { return GetIsPlaying() && !game->GetRules()->GetIsTurnFull(); })) return false;
    game->OnTileSelected(*tiles[0]);
    game->OnTileSelected(*tiles[1]);
    stepper.Seconds(0.5f);
  }
  return StepUntil([&] { return game->GetIsCompleted(); });
}

bool MiniGameRun::WaitOpen(const UI::DialogBaseCore& dialog) {
  return StepUntil([&] { return dialog.State() == States::Open; });
}

bool MiniGameRun::WaitClosed(const UI::DialogBaseCore& dialog) {
  return StepUntil([&] { return dialog.State() == States::Closed; });
}

// These accessors dereference what Resolve returns without a check, so call them only after Boot
// has installed the project context.
Core::App& MiniGameRun::App() { return *Project().Resolve<Core::App>(); }
Core::TransitionManager& MiniGameRun::Transition() { return *Project().Resolve<Core::TransitionManager>(); }
Game::GameManager& MiniGameRun::State() { return *Project().Resolve<Game::GameManager>(); }
Player::PlayerProgress& MiniGameRun::Progress() { return *Project().Resolve<Player::PlayerProgress>(); }
Player::PlayerProfiles& MiniGameRun::Profiles() { return *Project().Resolve<Player::PlayerProfiles>(); }
Player::PlayerSettings& MiniGameRun::Settings() { return *Project().Resolve<Player::PlayerSettings>(); }

}  // namespace MiniGameTest
