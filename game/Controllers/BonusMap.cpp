/*
 * Brings up a paged map of bonus levels and starts the level whose card is clicked. StartSequence
 * waits for the start-up and loads the level assets, then builds the ordered list
 * shuffledBonusLevels_, from which the cards of a page are made. The page and the won levels live
 * in playerProgress; UpdateMapLayout puts the current page's cards into miniGameCards_, and
 * UpdateMap writes badges and totals onto the view. Clicks that start longer work pass a coroutine
 * to Run, and input is switched off while a page slides, a dialog is open or a level loads.
 * Coroutines that go on using the screen after a wait hold a Ref to it and stop if it is gone.
 */
#include "game/Controllers/BonusMap.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/EngineAwaits.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/Dialogs/DialogAchievements.h"
#include "game/Controllers/Dialogs/DialogConfirmation.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogOptions.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/BonusLevels.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/SceneLevels.h"
#include "game/Game/SceneLevelsCache.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/AdSupport.h"
#include "game/Monetization/IMonetizationStartup.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/BonusMap.h"
#include "game/Views/MiniGameCard.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::BonusMap, "Controllers.BonusMap");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> BonusMap::log = Loomlog::LogManager::GetLogger("BonusMap");

namespace {


// Drawn anew for each card, so the cards of a page do not all scale in at the same moment.
float CardDelay() { return Engine::Random::Range(0.f, 0.5f); }

std::string ModeText(const Game::GameMode* mode) { return mode ? UI::Localize::GetText(mode->TextId()) : std::string(); }
// "Level 2": a level's number counted from 1 in its own game's list.
std::string LevelText(int levelInList) {
  return Engine::Text::Format(Engine::Text::Culture::Current(), UI::Localize::GetText("BONUS_LEVEL_NUMBER"), levelInList + 1);
}

}  // namespace

void BonusMap::Inject(Engine::Di::Container& c) {
  ControllerBase::Inject(c);
  // TryResolve is used because the screen can run without these services; the code below tests
  // each pointer before using it.
  backKeyHandler = c.TryResolve<Core::BackKeyHandler>();
  busyIndicator = c.TryResolve<UI::BusyIndicator>();
  dialogOptions = c.TryResolve<DialogOptions>();
  dialogHelp = c.TryResolve<DialogHelp>();
  dialogConfirmation = c.TryResolve<DialogConfirmation>();
  dialogAchievements = c.TryResolve<DialogAchievements>();
}

void BonusMap::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "bonusMapView", bonusMapView);
  ctx.ReadAsset(data, "miniGameCardTemplate", miniGameCardTemplate);
}

ScreenSwitch::Services BonusMap::Switch() const {
  return ScreenSwitch::Services::From(container, busyIndicator, backKeyHandler);
}

// Takes over the coroutine and does not wait for it, so callers return at once. The flow name
// tells ScreenSwitch::Guard which piece of work it is watching.
void BonusMap::Run(const char* flow, Engine::Task<void> work) {
  ScreenSwitch::Guard(Switch(), flow, std::move(work)).Forget();
}

void BonusMap::Start() { Run("BonusMap.Start", StartSequence()); }

void BonusMap::SetInteractable(bool value) {
  if (Views::BonusMap* view = bonusMapView.Get()) view->SetIsInteractable(value);
}

int BonusMap::CurrentGroup() const {
  const int stored = playerProgress ? playerProgress->BonusMapGroup() : 0;
  const int total = bonusMapView ? bonusMapView->TotalGroups() : 0;
  // The stored page may not fit the pages there are: stored 7 with 5 pages gives 4. With no pages
  // the inner max makes the upper bound 0 instead of -1, as std::clamp needs a lower bound that is
  // not above the upper one.
  return std::clamp(stored, 0, std::max(0, total - 1));
}

Engine::Task<void> BonusMap::StartSequence() {
  // The screen can be destroyed during any of the waits below, so after each one self is tested
  // before a member is touched.
  const Engine::Ref<BonusMap> self(this);
  if (gameManager) gameManager->SetMap(std::string(Game::GameManager::BonusMapName));
  isFromMainMenu_ = app && app->PreviousActiveScene() && *app->PreviousActiveScene() == Screens::MainMenu;
  // Opened on its own the screen may come before the game state and the achievements have read
  // the progress and the totals: everything below reads them.
  Engine::Task<void> startUp = AwaitStartUp();
  co_await startUp;
  if (!self) co_return;
  Engine::Task<bool> adSupport = Monetization::AskIsAdSupported(monetizationAds, log);
  co_await adSupport;
  if (!self) co_return;
  Engine::Task<void> load = Load();
  co_await load;
  if (!self) co_return;
  Views::BonusMap* view = bonusMapView.Get();
  if (!view || !playerProgress) throw std::logic_error("the bonus map needs its view and the progress");
  // The list has to exist before SetupGroups gets its size, and the pages before CurrentGroup can
  // be compared with the stored one.
  GetLevels();
  WireButtons();
  view->Setup(Core::App::IsAchievementsSupported);
  view->SetupGroups(static_cast<int>(shuffledBonusLevels_.size()));
  // A stored page past the pages there are now (a smaller set) shows the last one.
  if (playerProgress->BonusMapGroup() != CurrentGroup()) {
    log->Warning("stored page {BonusMapGroup} is past the {TotalGroups} pages: the last one instead",
                 playerProgress->BonusMapGroup(), view->TotalGroups());
    playerProgress->SetBonusMapGroup(CurrentGroup());
  }
  view->ShowGroupCount(CurrentGroup());
  view->ShowTotalScore(playerProgress->TotalBonusScore());
  SetInteractable(false);
  // Passing false builds the page's cards new; there is no earlier page to bring back on the first
  // showing.
  UpdateMapLayout(false);
  Engine::Task<bool> intro = Engine::Tasks::ToTask(view->SetupAnimIn());
  // Runs before the intro is awaited, so badges and totals are filled in without waiting for the
  // animation to end.
  UpdateMap();
  co_await intro;
  if (!self) co_return;
  if (busyIndicator) busyIndicator->ShowBusy(false);
  // Input comes on after the intro, and the back key is registered after that, so neither can
  // leave the screen half set up.
  SetInteractable(true);
  if (backKeyHandler)
    backKeyHandler->Register(Owner(), [this] { return CanHandleBackKey(); }, [this] { OnBackKeyEvent(); });
  isReady_ = true;
  log->Information("bonus map ready: {Levels} levels, page {Page} of {TotalGroups}", static_cast<int>(shuffledBonusLevels_.size()),
                   CurrentGroup() + 1, view->TotalGroups());
}

Engine::Task<void> BonusMap::Load() {
  // Without a game manager, as when nothing has chosen an edition's folder, the standard folder
  // name is used.
  const std::string folder = gameManager ? gameManager->LevelsFolder() : std::string("Levels.SE");
  for (const std::string& path :
       {folder + "/Scenes/scene_levels_cache", folder + "/Scenes/scene_infos", folder + "/Bonus/bonus_levels"}) {
    // The assets load one after the other, each wait ending before the next request is made.
    auto request = Engine::Resources::LoadAsync<Engine::DataAsset>(path);
    std::function<bool()> loaded = [request] { return request->GetIsDone(); };
    auto wait = Engine::Tasks::WaitUntil(loaded);
    co_await wait;
    Engine::DataAsset* asset = request->Asset();
    // The asset's type, not its path, decides which field it fills. A failed load gives a null
    // asset, all three casts then give null, and the fields keep their former value. Missing scene
    // data shows up later, when LoadMiniGame refuses to start a level.
    if (auto* cache = dynamic_cast<Game::SceneLevelsCache*>(asset)) sceneLevelsCache_ = cache;
    if (auto* infos = dynamic_cast<Game::SceneInfos*>(asset)) sceneInfos_ = infos;
    if (auto* levels = dynamic_cast<Game::BonusLevels*>(asset)) bonusLevels_ = levels;
  }
  if (!bonusLevels_) log->Warning("{Path} is missing: no bonus levels", folder + "/Bonus/bonus_levels");
}

void BonusMap::GetLevels() {
  // A card's index is a position in this list, so the list must not be reordered while cards made
  // from it are on the map.
  shuffledBonusLevels_ = Game::BonusMapOrder::GetLevels(bonusLevels_, playerProgress ? playerProgress->BonusMapSeed() : 0);
}

void BonusMap::WireButtons() {
  Views::BonusMap* view = bonusMapView.Get();
  Wire(view->MainMenuButton(), [this] { OnMainMenuButtonClicked(); });
  Wire(view->HelpButton(), [this] { ShowHelp(); });
  Wire(view->AchievementsButton(), [this] { OnAchievementsButtonClicked(); });
  // Changing a page is a coroutine and so goes through Run, while the handlers called directly do
  // their work before they return or call Run themselves.
  Wire(view->PrevButton(), [this] { Run("BonusMap.OnPrevButtonClicked", OnPrevButtonClicked()); });
  Wire(view->NextButton(), [this] { Run("BonusMap.OnNextButtonClicked", OnNextButtonClicked()); });
  Wire(view->SettingsButton(), [this] { OnOptionsButtonClicked(); });
  if (UI::UIButtonContainer* settings = view->SettingsButtonContainer()) settings->SetTerm("OPTIONS");
}

// --- pages and cards ---

void BonusMap::UpdateMapLayout(bool isButtonUpdate) {
  Views::BonusMap* view = bonusMapView.Get();
  if (!view) return;
  const int group = CurrentGroup();
  // Emptied first, because both callbacks below append to it; afterwards it holds the cards of the
  // shown page and no others.
  miniGameCards_.clear();
  // A page visited before still has its cards, and they are reused with the click handlers they
  // got when made. A page seen for the first time, or any page on the first layout, is created.
  if (isButtonUpdate && view->GetHasGroup(group))
    view->ShowGroup(group, [this](Engine::SceneObject& child) { RestoreMiniGameCard(child); });
  else
    view->CreateGroup(group, [this](int index, Engine::LayoutRect& parent) { return InstantiateMiniGameCard(index, parent); });
  view->UpdateGroupButtons(group);
}

Engine::LayoutRect* BonusMap::InstantiateMiniGameCard(int index, Engine::LayoutRect& parent) {
  // A page can have more places than there are levels left. With 10 levels the valid indexes are 0
  // to 9, and index 10 returns null, which leaves its place empty.
  if (index < 0 || index >= static_cast<int>(shuffledBonusLevels_.size())) return nullptr;
  if (!miniGameCardTemplate || !container || !parent.Owner() || !playerProgress) return nullptr;
  // A copy, which the click handler below keeps for itself. A reference into the vector would
  // dangle once GetLevels replaced the list.
  const Game::BonusLevelEntry entry = shuffledBonusLevels_[static_cast<std::size_t>(index)];
  auto* card = container->InstantiatePrefabForComponent<Views::MiniGameCard>(*miniGameCardTemplate, parent.Owner());
  if (!card) return nullptr;
  card->Setup(entry.gameMode ? entry.gameMode->Name() : std::string(), ModeText(entry.gameMode), entry.resourcePath,
              entry.gameMode ? entry.gameMode->Thumbnail() : nullptr);
  card->SetLevelNumber(LevelText(entry.levelInList));
  // From the main menu nothing changed since the last visit: the badges stand still.
  if (isFromMainMenu_) card->ShowCompleted(playerProgress->GetHasBonusMiniGameBeenPlayed(entry.resourcePath), false);
  card->ScaleIn().SetDelay(CardDelay());
  log->Debug("card {Index} {GameMode} {ResourcePath}", index, entry.gameMode ? entry.gameMode->Name() : std::string(),
             entry.resourcePath);
  if (UI::UIButton* button = card->Button()) {
    button->onClick.ReplaceListeners([this, entry] { OnMiniGameCardButtonClicked(entry); });
  }
  miniGameCards_.emplace_back(card);
  return card->GetLayoutRect();
}

void BonusMap::RestoreMiniGameCard(Engine::SceneObject& child) {
  Views::MiniGameCard* card = child.GetComponent<Views::MiniGameCard>();
  if (!card || !playerProgress) return;
  // Wins are read again, since the progress may have changed since the card was made. No handler
  // is set here; the one from InstantiateMiniGameCard is still in place.
  card->ShowCompleted(playerProgress->GetHasBonusMiniGameBeenPlayed(card->ResourcePath()), false);
  card->ScaleIn().SetDelay(CardDelay());
  miniGameCards_.emplace_back(card);
}

void BonusMap::UpdateMap() {
  Views::BonusMap* view = bonusMapView.Get();
  if (!view || !playerProgress) return;
  const auto isWon = [this](const std::string& path) { return playerProgress->GetHasBonusMiniGameBeenPlayed(path); };
  // Just the shown page's cards need new badges, while the count below goes over the levels of all
  // pages.
  for (const Engine::Ref<Views::MiniGameCard>& card : miniGameCards_)
    if (Views::MiniGameCard* c = card.Get()) c->ShowCompleted(isWon(c->ResourcePath()), true);
  view->ShowTotalLevelsProgress(Game::BonusMapOrder::CountWon(shuffledBonusLevels_, isWon),
                                static_cast<int>(shuffledBonusLevels_.size()), true);
  view->ShowTotalScore(playerProgress->TotalBonusScore());
}

Engine::Task<void> BonusMap::OnNextButtonClicked() { return ChangeGroup(1); }
Engine::Task<void> BonusMap::OnPrevButtonClicked() { return ChangeGroup(-1); }

Engine::Task<void> BonusMap::ChangeGroup(int step) {
  const Engine::Ref<BonusMap> self(this);
  Views::BonusMap* view = bonusMapView.Get();
  if (!view || !playerProgress) co_return;
  SetInteractable(false);
  // Taken before the slide, because the view needs the page being left. The progress gets the new
  // page once the slide has ended.
  const int group = CurrentGroup();
  Engine::Task<void> slide = step > 0 ? view->ShowNextGroup(group) : view->ShowPrevGroup(group);
  co_await slide;
  if (!self) co_return;
  // Kept in memory; the next save of the progress stores it.
  playerProgress->SetBonusMapGroup(std::clamp(group + step, 0, std::max(0, view->TotalGroups() - 1)));
  // The old page's cards must be hidden before UpdateMapLayout, which empties the list that still
  // names them.
  for (const Engine::Ref<Views::MiniGameCard>& card : miniGameCards_)
    if (Views::MiniGameCard* c = card.Get()) c->Hide();
  UpdateMapLayout(true);
  UpdateMap();
  view->ShowGroupCount(CurrentGroup());
  SetInteractable(true);
}

// --- entering a level ---

void BonusMap::OnMiniGameCardButtonClicked(const Game::BonusLevelEntry& entry) {
  // The event system belongs to the running engine, so it is asked for just when there is one.
  // Clearing the selection takes the focus off the clicked card.
  if (Engine::Runtime::HasCurrent()) Engine::UI::EventSystem::Current().SetSelectedGameObject(nullptr);
  SetInteractable(false);
  log->Information("gameMode {GameMode} resourcePath {ResourcePath}", entry.gameMode ? entry.gameMode->Name() : std::string(),
                   entry.resourcePath);
  // A level not won yet starts at once. So does a won one when there is no dialog to ask with, and
  // its win then stays recorded.
  if (!playerProgress || !playerProgress->GetHasBonusMiniGameBeenPlayed(entry.resourcePath) || !dialogConfirmation) {
    Run("BonusMap.LoadMiniGame", LoadMiniGame(entry));
    return;
  }
  log->Information("won before: asking to play {ResourcePath} again", entry.resourcePath);
  dialogConfirmation->Load().SetTitle(ModeText(entry.gameMode)).SetBody(UI::Localize::GetText("BONUS_MINIGAMES_REPLAY"));
  // The entry is captured by value, since the answer comes long after this call has returned. Any
  // result other than Yes just gives the map its input back.
  dialogConfirmation->OnAfterClose([this, entry](DialogConfirmation& dialog) {
    SetInteractable(true);
    if (dialog.Result() != DialogResult::Yes) return;
    // Played again, the level counts as won only when it is won again.
    playerProgress->ClearHasBonusMiniGameBeenPlayed(entry.resourcePath);
    if (playerProfiles) playerProgress->Save(playerProfiles->GetPlayerProfileDataPath());
    Run("BonusMap.LoadMiniGame", LoadMiniGame(entry));
  });
  dialogConfirmation->Open(0);
}

// The entry is taken by value, because the coroutine goes on using it after its caller has
// returned and a reference might not last that long.
Engine::Task<void> BonusMap::LoadMiniGame(Game::BonusLevelEntry entry) {
  const Engine::Ref<BonusMap> self(this);
  std::vector<Game::SceneInfo> available;
  if (sceneInfos_) available = sceneInfos_->GetAvailableSceneInfos(Core::App::IsCollectorsEdition);
  Game::SceneLevels* levels = nullptr;
  // A bonus level belongs to no location of its own, so a random available one lends its level
  // list for the greetings. With no locations or no cache, levels stays null and the level is not
  // started.
  if (!available.empty() && sceneLevelsCache_) {
    const Game::SceneInfo& location = available[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(available.size())))];
    Engine::Task<Game::SceneLevels*> get = sceneLevelsCache_->GetSceneLevelsAsync(location.name);
    levels = co_await get;
    if (!self) co_return;
  }
  // Checked before the back key, the busy indicator and the transition are touched, so a refusal
  // has just the view's input to restore.
  if (!levels || !gameManager) {
    log->Warning("no location's level list to dress {ResourcePath}: not started", entry.resourcePath);
    SetInteractable(true);
    co_return;
  }
  if (backKeyHandler) backKeyHandler->SetEnabled(false);
  if (busyIndicator) busyIndicator->ShowBusy(true);
  if (transitionManager) transitionManager->SetTransitionState(Core::TransitionManager::State::FromMap);
  gameManager->SetResourcePath(entry.resourcePath);
  // Scenes are counted from 0, so this index lies one past the last: with 20 scenes it is 20,
  // which matches none of 0 to 19.
  gameManager->SetCurrentSceneIndex(gameManager->TotalScenes());
  gameManager->SetCurrentLevelIndex(entry.levelNumber);
  // Comes last, after the game manager has been given the level's path and both indexes. Nothing
  // of the screen is used after this wait, so self is not tested again.
  Engine::Task<void> greetings = gameManager->LoadGreetings(entry.gameMode, levels->GetStateInfo(), entry.levelNumber);
  co_await greetings;
}

// --- the other buttons ---

void BonusMap::OnMainMenuButtonClicked() {
  SetInteractable(false);
  Run("BonusMap.LoadMainMenu", LoadMainMenu());
}

// Ties the back key to the view's input: while a page slides or a dialog has locked the map, the
// key is not handled here.
bool BonusMap::CanHandleBackKey() const { return bonusMapView && bonusMapView->GetIsInteractable(); }

Engine::Task<void> BonusMap::LoadMainMenu() {
  // The view is passed as a Ref, which can tell when it has been destroyed, as leaving the screen
  // may outlast it.
  Engine::Task<void> leave = ScreenSwitch::Leave(Switch(), Engine::Ref<UI::UIControllerView>(bonusMapView.Get()),
                                                 Screens::BonusMap, Screens::MainMenu, true);
  co_await leave;
}

template <class Dialog>
void BonusMap::OpenDialog(Dialog* dialog) {
  if (backKeyHandler) backKeyHandler->SetEnabled(false);
  SetInteractable(false);
  // Undoes the two steps above, and is set before the dialog opens so that no closing can be
  // missed. The caller must have loaded the dialog, filled it and tested it for null.
  dialog->OnAfterClose([this](Dialog&) {
    if (backKeyHandler) backKeyHandler->SetEnabled(true);
    SetInteractable(true);
  });
  dialog->Open(0);
}

void BonusMap::ShowHelp() {
  if (!dialogHelp) return;
  dialogHelp->Load();
  dialogHelp->ShowAll();
  OpenDialog(dialogHelp);
}

void BonusMap::OnOptionsButtonClicked() {
  if (!dialogOptions) return;
  dialogOptions->Load();
  OpenDialog(dialogOptions);
}

void BonusMap::OnAchievementsButtonClicked() {
  if (!dialogAchievements) return;
  dialogAchievements->Load();
  // Without a manager the dialog gets an empty list and still opens.
  dialogAchievements->Setup(achievementsManager ? achievementsManager->Achievements()
                                                : std::vector<const Achievements::Achievement*>{});
  OpenDialog(dialogAchievements);
}

}  // namespace Controllers
