/*
 * Brings the map screen up, then runs its pages, totals, button dialogs, achievement notices and
 * the way out. Start launches one long coroutine that loads the location lists, builds the stored
 * page, plays the intro, refreshes the cards and turns input on before the notices and the check
 * after a level. The page index lives in the player progress: ChangeGroup moves it, CurrentGroup
 * clamps it, and the layout reads it from there. Flows that wait hold a Ref named self and test it
 * before they touch members again, because the map can be destroyed while they are suspended. Page
 * changes and dialogs switch input off first and back on when they end.
 */
#include "game/Controllers/Map.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/EngineAwaits.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweening.h"
#include "game/Achievements/Achievement.h"
#include "game/Achievements/AchievementRules.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/Dialogs/DialogAchievementUnlocked.h"
#include "game/Controllers/Dialogs/DialogAchievements.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogOptions.h"
#include "game/Controllers/Dialogs/DialogRestartSceneLevels.h"
#include "game/Controllers/Dialogs/DialogSceneAllBonusItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllSpecialItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneEnter.h"
#include "game/Controllers/Dialogs/DialogSceneLevelsCompleted.h"
#include "game/Controllers/Dialogs/DialogSettings.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Core/RateUs.h"
#include "game/Game/GameManager.h"
#include "game/Game/SceneLevelsCache.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Monetization/AdSupport.h"
#include "game/Monetization/IMonetizationStartup.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/Localize.h"
#include "game/UI/TooltipManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/Map.h"
#include "game/Views/SceneCard.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Map, "Controllers.Map");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Map::log = Loomlog::LogManager::GetLogger("Map");

namespace {


}  // namespace

// TryResolve lets a service or dialog be absent, so the button handlers test their dialog pointer
// before they use it.
void Map::Inject(Engine::Di::Container& c) {
  ControllerBase::Inject(c);
  backKeyHandler = c.TryResolve<Core::BackKeyHandler>();
  busyIndicator = c.TryResolve<UI::BusyIndicator>();
  tooltipManager = c.TryResolve<UI::TooltipManager>();
  dialogOptions = c.TryResolve<DialogOptions>();
  dialogSettings = c.TryResolve<DialogSettings>();
  dialogHelp = c.TryResolve<DialogHelp>();
  dialogNotification = c.TryResolve<DialogNotification>();
  dialogRestartSceneLevels = c.TryResolve<DialogRestartSceneLevels>();
  dialogSceneLevelsCompleted = c.TryResolve<DialogSceneLevelsCompleted>();
  dialogSceneEnter = c.TryResolve<DialogSceneEnter>();
  dialogSceneAllSpecialItemsFound = c.TryResolve<DialogSceneAllSpecialItemsFound>();
  dialogSceneAllBonusItemsFound = c.TryResolve<DialogSceneAllBonusItemsFound>();
  dialogAchievementUnlocked = c.TryResolve<DialogAchievementUnlocked>();
  dialogAchievements = c.TryResolve<DialogAchievements>();
}

void Map::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "rateUs", rateUs);
  ctx.ReadRef(data, "mapView", mapView);
  ctx.ReadAsset(data, "sceneCard", sceneCard);
}

// Gathered anew on every call, because the busy indicator is held by a Ref that can become empty
// between two calls.
ScreenSwitch::Services Map::Switch() const {
  return ScreenSwitch::Services::From(container, busyIndicator.Get(), backKeyHandler);
}

// Forget detaches the flow: the caller goes on without a result and cannot wait for the end.
// Whatever the flow throws therefore meets the guard, not the button handler that started it.
void Map::Run(const char* flow, Engine::Task<void> work) { ScreenSwitch::Guard(Switch(), flow, std::move(work)).Forget(); }

void Map::Start() { Run("Map.Start", StartSequence()); }

void Map::OnDestroy() {
  if (cardSequence_.GetIsActive()) cardSequence_.Kill();
  cardSequence_.Reset();
}

void Map::SetInteractable(bool value) {
  if (Views::Map* view = mapView.Get()) view->SetIsInteractable(value);
}

// Does nothing when the progress or the profiles are absent, so callers need no test of their own.
void Map::SaveProgress() {
  if (playerProgress && playerProfiles) playerProgress->Save(playerProfiles->GetPlayerProfileDataPath());
}

// With 3 pages a stored 5 gives 2. With no pages the upper bound would be -1, below the lower one,
// which std::clamp does not allow; the inner max lifts it to 0, so the result is page 0.
int Map::CurrentGroup() const {
  const int stored = playerProgress ? playerProgress->GetMapGroup(isUnlimitedMode_) : 0;
  const int total = mapView ? mapView->TotalGroups() : 0;
  return std::clamp(stored, 0, std::max(0, total - 1));
}

Engine::Task<void> Map::StartSequence() {
  const Engine::Ref<Map> self(this);
  const std::string previous = app && app->PreviousActiveScene() ? *app->PreviousActiveScene() : std::string();
  // Kept for the end of the sequence, where OnShowMapComplete passes it to the review request.
  isFromMainMenu_ = previous == Screens::MainMenu;
  Engine::Task<void> startUp = AwaitStartUp();
  co_await startUp;
  if (!self) co_return;
  Engine::Task<bool> adSupport = Monetization::AskIsAdSupported(monetizationAds, log);
  co_await adSupport;
  if (!self) co_return;
  Views::Map* view = mapView.Get();
  // The steps below use these three without further tests, so a missing one ends the start here
  // with an exception.
  if (!view || !gameManager || !playerProgress) throw std::logic_error("the map needs its view, the game state and the progress");
  gameManager->SetMap(std::string(Game::GameManager::MapName));
  // Has to be set before the first call of CurrentGroup, since the page is stored separately for
  // the normal and the unlimited map.
  isUnlimitedMode_ = gameManager->IsUnlimitedMode();
  WireButtons();
  Engine::Task<void> load = Load();
  co_await load;
  if (!self) co_return;
  // Without a location list this stays empty and the view is set up for 0 locations.
  if (sceneInfos_) availableSceneInfos_ = sceneInfos_->GetAvailableSceneInfos(Core::App::IsCollectorsEdition);
  // CurrentGroup clamps against the view's page count, so the view must learn the number of
  // locations before the stored page is checked.
  view->SetupGroups(static_cast<int>(availableSceneInfos_.size()));
  // A stored page the list no longer reaches (a shorter list) shows the last page there is.
  if (playerProgress->GetMapGroup(isUnlimitedMode_) != CurrentGroup()) {
    log->Warning("stored page {MapGroup} is past the {TotalGroups} pages: the last one instead",
                 playerProgress->GetMapGroup(isUnlimitedMode_), view->TotalGroups());
    // With 3 pages and a stored 4, CurrentGroup gives 2 and 2 is written back, so the stored page
    // and the shown page agree from here on.
    playerProgress->SetMapGroup(isUnlimitedMode_, CurrentGroup());
  }
  view->ShowGroupCount(CurrentGroup());
  view->Setup(isUnlimitedMode_, Core::App::IsAchievementsSupported);
  UpdateMapLayout(false);
  UpdateTotalCount();
  // Input stays off through the intro and the first card refresh, so no press can change the page
  // while its cards are still arriving.
  SetInteractable(false);
  const std::string& current = playerProgress->CurrentSceneName();
  if (!current.empty() && sceneInfos_) {
    const auto& all = sceneInfos_->Scenes();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Game::SceneInfo& i) { return i.name == current; });
    // An index into the full list of scenes, not into availableSceneInfos_: the third scene gives
    // 2, and a name the list does not hold gives -1.
    cheatSceneIndex_ = it == all.end() ? -1 : static_cast<int>(it - all.begin());
  }
  if (achievementsManager) {
    // The map declares no rules: this clears what the last screen bound.
    achievementsManager->AddRules(Achievements::AchievementRules("Controllers.Map", this));
    achievementsManager->CheckAchievementRules();
    achievementsManager->SetAchievements();
  }
  Engine::Task<bool> intro = Engine::Tasks::ToTask(view->SetupAnimIn());
  co_await intro;
  if (!self) co_return;
  // The cards may have finished while the intro played, or the page may have none; then there is
  // nothing to wait for.
  if (cardSequence_.GetIsPlaying()) {
    Engine::Task<bool> cards = Engine::Tasks::ToTask(cardSequence_);
    const bool played = co_await cards;
    // Killed: the map is going (its OnDestroy ends the cards), so nothing of it may run on.
    if (!self || !played) co_return;
  }
  Engine::Task<void> update = UpdateMap();
  co_await update;
  if (!self) co_return;
  if (UI::BusyIndicator* busy = busyIndicator.Get()) busy->ShowBusy(false);
  // The map takes input from here on, although GetIsReady stays false until the notices and the
  // check after a level are through.
  SetInteractable(true);
  if (monetizationEvents) {
    Engine::Task<bool> promotion = monetizationEvents->ShowPromotion("map");
    co_await promotion;
    if (!self) co_return;
  }
  if (Core::App::IsAchievementsSupported && achievementsManager && achievementsManager->GetIsAchievementUnlocked()) {
    SetInteractable(false);
    Engine::Task<void> notices = ShowAchievements();
    co_await notices;
    if (!self) co_return;
    SetInteractable(true);
  }
  // Registered after the intro, the promotion and the notices, so a back press during those does
  // not reach this handler and cannot start leaving in the middle of them.
  if (backKeyHandler)
    backKeyHandler->Register(Owner(), [this] { return CanHandleBackKey(); }, [this] { OnBackKeyEvent(); });
  Engine::Task<void> shown = OnShowMapComplete();
  co_await shown;
  if (!self) co_return;
  isReady_ = true;
  log->Information("map ready: {MapMode}, page {Page} of {TotalGroups}", isUnlimitedMode_ ? "UnlimitedMode" : "Normal",
                   CurrentGroup() + 1, view->TotalGroups());
}

// Dereferences the view untested, so it may run only after StartSequence has checked it. Handlers
// that return a Task go through Run, which keeps the coroutine going after the click returns; the
// others are called directly.
void Map::WireButtons() {
  Views::Map* view = mapView.Get();
  Wire(view->MainMenuButton(), [this] { OnMainMenuButtonClicked(); });
  Wire(view->HelpButton(), [this] { ShowHelp(); });
  Wire(view->SettingsButton(), [this] { OnOptionsButtonClicked(); });
  if (UI::UIButtonContainer* settings = view->SettingsButtonContainer()) settings->SetTerm("OPTIONS");
  Wire(view->PrevButton(), [this] { Run("Map.OnPrevButtonClicked", OnPrevButtonClicked()); });
  Wire(view->NextButton(), [this] { Run("Map.OnNextButtonClicked", OnNextButtonClicked()); });
  Wire(view->AchievementsButton(), [this] { OnAchievementsButtonClicked(); });
}

// Loads the two assets one after the other.
Engine::Task<void> Map::Load() {
  const std::string folder = gameManager ? gameManager->LevelsFolder() : std::string("Levels.SE");
  for (std::string path : {folder + "/Scenes/scene_levels_cache", folder + "/Scenes/scene_infos"}) {
    auto request = Engine::Resources::LoadAsync<Engine::DataAsset>(path);
    // The predicate captures the request by value, so it keeps its own handle while the wait polls
    // it.
    std::function<bool()> loaded = [request] { return request->GetIsDone(); };
    auto wait = Engine::Tasks::WaitUntil(loaded);
    co_await wait;
    if (Engine::DataAsset* asset = request->Asset()) {
      // The asset's type, not its path, decides which member it fills, so the order of the two
      // paths does not matter.
      if (auto* cache = dynamic_cast<Game::SceneLevelsCache*>(asset)) sceneLevelsCache_ = cache;
      if (auto* infos = dynamic_cast<Game::SceneInfos*>(asset)) sceneInfos_ = infos;
    }
  }
  // A missing list is logged and not thrown, so the start sequence goes on without it.
  if (!sceneLevelsCache_) log->Error(std::runtime_error(folder + "/Scenes/scene_levels_cache is missing"), "no level lists");
  if (!sceneInfos_) log->Error(std::runtime_error(folder + "/Scenes/scene_infos is missing"), "no location list");
}

// With isButtonUpdate set, a page the view already holds is shown again and its children pass
// through RestoreSceneCard. Otherwise the page is built from new cards with a new card sequence.
void Map::UpdateMapLayout(bool isButtonUpdate) {
  Views::Map* view = mapView.Get();
  if (!view) return;
  const int group = CurrentGroup();
  // Emptied before either path, so cards of the page being left do not stay in the list. A refresh
  // still working through the old list sees the difference and stops.
  sceneCards_.clear();
  if (isButtonUpdate && view->GetHasGroup(group)) {
    view->ShowGroup(group, [this](Engine::SceneObject& child) { RestoreSceneCard(child); });
    view->UpdateGroupButtons(group);
    return;
  }
  // Once the handle is overwritten nothing here could stop the old sequence, not even OnDestroy,
  // so it is killed first.
  if (cardSequence_.GetIsActive()) cardSequence_.Kill();
  cardSequence_ = Engine::Tweening::NewSequence();
  cardSequence_.SetEase(Engine::Tweening::Ease::OutBack);
  view->CreateGroup(group, [this](int index, Engine::LayoutRect& parent) { return InstantiateSceneCard(index, parent); });
  view->UpdateGroupButtons(group);
}

void Map::HideSceneCards() {
  for (const Engine::Ref<Views::SceneCard>& card : sceneCards_)
    if (Views::SceneCard* c = card.Get()) c->Hide();
}

Engine::Task<void> Map::OnNextButtonClicked() { return ChangeGroup(1); }
Engine::Task<void> Map::OnPrevButtonClicked() { return ChangeGroup(-1); }

// The step is 1 or -1. The page is read once before the slide, and the same value serves the slide
// and the new index: page 1 with step 1 stores 2.
Engine::Task<void> Map::ChangeGroup(int step) {
  const Engine::Ref<Map> self(this);
  Views::Map* view = mapView.Get();
  if (!view || !playerProgress) co_return;
  PlaySfx("click");
  SetInteractable(false);
  const int group = CurrentGroup();
  Engine::Task<void> slide = step > 0 ? view->ShowNextGroup(group) : view->ShowPrevGroup(group);
  co_await slide;
  if (!self) co_return;
  // The order matters. UpdateMapLayout takes its page from the progress, so the new index is
  // stored first; it also empties sceneCards_, so the old cards must be hidden while the list
  // still names them.
  playerProgress->SetMapGroup(isUnlimitedMode_, group + step);
  HideSceneCards();
  UpdateMapLayout(true);
  Engine::Task<void> update = UpdateMap();
  co_await update;
  if (!self) co_return;
  view->ShowGroupCount(CurrentGroup());
  SetInteractable(true);
}

// Refreshes the cards one at a time, waiting for each, and works on a copy because the member list
// can change during a wait.
Engine::Task<void> Map::UpdateMap() {
  const Engine::Ref<Map> self(this);
  // A page change replaces the list: this refresh then stops and leaves the new page to its own.
  const std::vector<Engine::Ref<Views::SceneCard>> cards = sceneCards_;
  for (const Engine::Ref<Views::SceneCard>& card : cards) {
    // The test of self comes first because sceneCards_ is a member and may not be read once the
    // map is gone.
    if (!self || sceneCards_ != cards) co_return;
    Engine::Task<void> update = UpdateSceneCard(card);
    co_await update;
  }
  if (!self) co_return;
  UpdateTotalCount();
}

void Map::UpdateTotalCount() {
  Views::Map* view = mapView.Get();
  if (!view || !playerProgress || !gameManager) return;
  view->ShowTotalScore(playerProgress->TotalScore());
  view->ShowTotalSpecialItemsFound(playerProgress->GetSpecialItemCount(), gameManager->MaxTotalSpecialItems());
  view->ShowTotalBonusItemsFound(playerProgress->GetBonusItemCount(), gameManager->MaxTotalBonusItems());
}

// --- dialogs of the buttons ---

void Map::ShowHelp() {
  // Returns before input is switched off: with no dialog there would be no close callback to
  // switch it on again. The settings and achievements handlers follow the same order.
  if (!dialogHelp) return;
  if (backKeyHandler) backKeyHandler->SetEnabled(false);
  SetInteractable(false);
  dialogHelp->Load();
  dialogHelp->ShowAll();
  dialogHelp->OnAfterClose([this](DialogHelp&) { OnDialogClosed(); });
  dialogHelp->Open(0);
}

void Map::OnOptionsButtonClicked() {
  // Without an options dialog the settings dialog stands in.
  if (!dialogOptions) {
    OnSettingsButtonClicked();
    return;
  }
  if (backKeyHandler) backKeyHandler->SetEnabled(false);
  SetInteractable(false);
  dialogOptions->Load().OnAfterClose([this](DialogOptions&) { OnDialogClosed(); });
  dialogOptions->Open(0);
}

void Map::OnSettingsButtonClicked() {
  if (!dialogSettings) return;
  if (backKeyHandler) backKeyHandler->SetEnabled(false);
  SetInteractable(false);
  dialogSettings->Load().OnAfterClose([this](DialogSettings&) { OnDialogClosed(); });
  dialogSettings->Open(0);
}

void Map::OnAchievementsButtonClicked() {
  if (!dialogAchievements) return;
  if (backKeyHandler) backKeyHandler->SetEnabled(false);
  SetInteractable(false);
  dialogAchievements->Load();
  // Without an achievements manager the dialog still opens, with an empty list.
  dialogAchievements->Setup(achievementsManager ? achievementsManager->Achievements()
                                                : std::vector<const Achievements::Achievement*>{});
  dialogAchievements->OnAfterClose([this](DialogAchievements&) { OnDialogClosed(); });
  dialogAchievements->Open(0);
}

// Undoes both switches the dialog handlers make before opening, the back key and the view's input,
// so the two have to be turned off together.
void Map::OnDialogClosed() {
  if (backKeyHandler) backKeyHandler->SetEnabled(true);
  SetInteractable(true);
}

// Shows the pending notices one after another, waiting for each dialog to close.
Engine::Task<void> Map::ShowAchievements() {
  const Engine::Ref<Map> self(this);
  if (!achievementsManager || !dialogAchievementUnlocked || !playerProgress) co_return;
  const std::vector<const Achievements::Achievement*> pending = achievementsManager->GetAchievementsToUnlock();
  if (pending.empty()) co_return;
  // The blur behind the dialogs opens with the first notice and closes with the last, so it stays
  // up in between. With three notices the second does neither; a single notice matches both ids
  // and does both.
  const std::string firstId = pending.front()->Id();
  const std::string lastId = pending.back()->Id();
  for (const Achievements::Achievement* achievement : pending) {
    const std::string id = achievement->Id();
    dialogAchievementUnlocked->Load().Setup(UI::Localize::GetText(achievement->Unlocked()), achievement->IconResource());
    dialogAchievementUnlocked->SetCanOpenBlurPanel(id == firstId);
    dialogAchievementUnlocked->SetCanCloseBlurPanel(id == lastId);
    Engine::Task<void> open = dialogAchievementUnlocked->OpenModal(0);
    co_await open;
    if (!self) co_return;
    // Marked after its dialog has closed, so an achievement whose notice was cut short by the map
    // going away is not marked as shown.
    playerProgress->SetIsAchievementUnlocked(id, true);
  }
  // One save covers the whole run of notices.
  SaveProgress();
}

Engine::Task<void> Map::OnShowMapComplete() {
  const Engine::Ref<Map> self(this);
  if (tooltipManager) tooltipManager->SetIsEnabled(true);
  // A copy, because the name is needed again after the wait below.
  const std::string current = playerProgress ? playerProgress->CurrentSceneName() : std::string();
  if (!current.empty()) {
    Engine::Task<void> check = CheckIfSceneComplete(current);
    co_await check;
    if (!self) co_return;
    // The found flags are cleared after the check has ended, so they are still set while it runs.
    // The progress needs no test here: a name that is not empty can only have come from it.
    playerProgress->SetIsSpecialItemFound(current, false);
    playerProgress->SetIsBonusItemFound(current, false);
  }
  // Comes last, so the request does not overlap the check after a level.
  if (Core::RateUs* review = rateUs.Get()) {
    Engine::Task<void> ask = review->AskForReview(isFromMainMenu_);
    co_await ask;
  }
}

// --- leaving ---

void Map::OnMainMenuButtonClicked() {
  PlaySfx("click");
  // With input off, CanHandleBackKey refuses as well, so a back press cannot start leaving a
  // second time.
  SetInteractable(false);
  Run("Map.LoadMainMenu", LoadMainMenu());
}

void Map::OnBackKeyEvent() { OnMainMenuButtonClicked(); }

// Follows the view's input switch, so the back key is also refused during a page slide or behind
// an open dialog. Without a view the answer is false.
bool Map::CanHandleBackKey() {
  const bool interactable = mapView && mapView->GetIsInteractable();
  log->Method("mapView.IsInteractable {IsInteractable}", interactable, "CanHandleBackKey");
  return interactable;
}

Engine::Task<void> Map::LoadMainMenu() {
  Engine::Task<void> leave =
      ScreenSwitch::Leave(Switch(), Engine::Ref<UI::UIControllerView>(mapView.Get()), Screens::Map, Screens::MainMenu, true);
  co_await leave;
}

}  // namespace Controllers
