// The scene controller's life: made, camera fitted, the asynchronous start of a level, the help at
// start, the switch into play and the pause switch every dialog goes through.
#include "game/Controllers/Scene.h"

#include <nlohmann/json.hpp>

#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/world/WorldSystem.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/world/Camera.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"
#include "game/Controllers/Dialogs/DialogFirstTimeItemFound.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogSceneComplete.h"
#include "game/Controllers/ScenePlayDisplay.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/HudSceneVariants.h"
#include "game/Game/Item.h"
#include "game/Game/Scene.h"
#include "game/Game/SequenceTimings.h"
#include "game/Game/Set.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/BusyIndicator.h"

// Runs a location from camera setup to the moment play opens. Awake fits the camera, then Start
// launches StartFlow, a coroutine that waits for the start-up services, finds the item layout,
// settles the mode's settings, builds the session and chooses the sets and items, all with play
// paused. OnStartAnimInComplete leads on to ShowHelpDialog, and each way through that ends in
// StartScene unless the controller is destroyed meanwhile. StartScene begins the session and lifts
// the pause through EnableScene, the one switch that pauses or resumes the session, display, items
// and miss-click watcher together. The coroutines outlast the calls that start them, so they hold
// a Ref to the controller and test it after waiting.
SEEKSCAPE_REGISTER_COMPONENT(Controllers::Scene, "Controllers.Scene");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Scene::log = Loomlog::LogManager::GetLogger("Scene");

Scene::Scene() = default;
Scene::~Scene() = default;

// A service the container lacks comes back as null, so code that uses one has to test it first.
// Without dialogHelp, for example, ShowHelpDialog goes straight to StartScene.
void Scene::Inject(Engine::Di::Container& c) {
  ControllerBase::Inject(c);
  gameManager = c.TryResolve<Game::GameManager>();
  backKeyHandler = c.TryResolve<Core::BackKeyHandler>();
  busyIndicator = c.TryResolve<UI::BusyIndicator>();
  dialogMenu = c.TryResolve<DialogMenu>();
  dialogHelp = c.TryResolve<DialogHelp>();
  dialogNotification = c.TryResolve<DialogNotification>();
  dialogSceneComplete = c.TryResolve<DialogSceneComplete>();
  dialogFirstTimeItemFound = c.TryResolve<DialogFirstTimeItemFound>();
  badgeAchievementUnlocked = c.TryResolve<BadgeAchievementUnlocked>();
}

// The gameMode and sceneModeInfo read here are only the scene's own defaults: StartFlow replaces
// both when the game state has a current level.
void Scene::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadAsset(data, "hintEffect", hintEffect);
  ctx.ReadAsset(data, "superHintEffect", superHintEffect);
  ctx.ReadAsset(data, "itemFoundEffect", itemFoundEffect);
  ctx.ReadAsset(data, "specialItemFoundEffect", specialItemFoundEffect);
  ctx.ReadAsset(data, "bonusItemFoundEffect", bonusItemFoundEffect);
  ctx.ReadAsset(data, "hiddenItemFoundEffect", hiddenItemFoundEffect);
  ctx.ReadAsset(data, "missClickEffect", missClickEffect);
  ctx.ReadAsset(data, "trailTemplate", trailTemplate);
  // Without one, the lens camera the display brings.
  ctx.ReadRef(data, "magnifyCamera", magnifyCamera, Engine::Authoring::WhenUnset::Fallback);
  ctx.ReadRef(data, "hud", hudVariants);
  ctx.ReadAsset(data, "sequenceTimings", sequenceTimings);
  ctx.Read(data, "defaultOrthographicSize", defaultOrthographicSize);
  ctx.Read(data, "hintTimer", hintTimer);
  ctx.Read(data, "superHintTimer", superHintTimer);
  ctx.Read(data, "inactiveTimer", inactiveTimer);
  ctx.Read(data, "missClickTimer", missClickTimer);
  ctx.Read(data, "specialTolerance", specialTolerance);
  ctx.Read(data, "clipTolerance", clipTolerance);
  ctx.Read(data, "exclusionTolerance", exclusionTolerance);
  ctx.Read(data, "itemScore", itemScore);
  ctx.Read(data, "hintBonusScore", hintBonusScore);
  ctx.Read(data, "timeBonusScore", timeBonusScore);
  ctx.Read(data, "specialItemScore", specialItemScore);
  ctx.Read(data, "hiddenItemScore", hiddenItemScore);
  ctx.Read(data, "bonusItemScore", bonusItemScore);
  ctx.Read(data, "accuracyBonusScore", accuracyBonusScore);
  ctx.Read(data, "missClickPenalty", missClickPenalty);
  ctx.Read(data, "speedBonusTime", speedBonusTime);
  ctx.Read(data, "speedBonusInc", speedBonusInc);
  ctx.Read(data, "speedBonusMax", speedBonusMax);
  ctx.Read(data, "showDebugItems", showDebugItems);
  ctx.Read(data, "showOutlineItems", showOutlineItems);
  ctx.ReadAsset(data, "gameMode", gameMode);
  // The test comes first because at() throws on a missing key; without the key sceneModeInfo keeps
  // its defaults.
  if (data.contains("sceneModeInfo")) sceneModeInfo.Read(data.at("sceneModeInfo"), ctx);
  ctx.Read(data, "isInteractiveInFirstGroup", isInteractiveInFirstGroup);
  ctx.Read(data, "skipDialogs", skipDialogs);
  // Clamping follows the reads, so it covers authored values and untouched defaults alike: a
  // hintTimer of 90 becomes 60, and a negative one becomes 0.
  for (float* t : {&hintTimer, &superHintTimer, &inactiveTimer}) *t = std::clamp(*t, 0.0f, 60.0f);
  missClickTimer = std::clamp(missClickTimer, 0.0f, 5.0f);
  speedBonusTime = std::clamp(speedBonusTime, 0.0f, 10.0f);
  for (float* t : {&specialTolerance, &clipTolerance, &exclusionTolerance}) *t = std::clamp(*t, 0.0f, 1.0f);
}

void Scene::Awake() {
  cam = Engine::Camera::Main();
  FitCamera();
}

void Scene::Start() { StartFlow().Forget(); }

// FitCamera may have made the camera's size smaller for this location. What goes back is the
// authored defaultOrthographicSize, not the size the camera had before the fit. The transition
// callback is cleared because the postcard calls the stored one after it has unloaded the level,
// when this controller is already gone.
void Scene::OnDestroy() {
  if (Engine::Camera* c = cam.Get()) c->SetOrthographicSize(defaultOrthographicSize);
  if (Core::TransitionManager* transitions = transitionManager.Get()) transitions->ClearOnTransitionComplete(*this);
}

bool Scene::GetIsMobile() const { return Core::App::IsMobilePlatform(); }

// Empty until StartFlow has found the layout. The name is the key of the saved item counts and a
// part of the level's seed, so renaming the layout's object changes both.
std::string Scene::SceneName() const { return scene ? scene->Owner()->Name() : std::string(); }

void Scene::FitCamera() {
  useClippingBounds = true;
  Engine::Camera* c = cam.Get();
  if (!c) return;
  log->Debug("aspect {Aspect} orthographicSize {OrthographicSize}", c->Aspect(), c->OrthographicSize());
  // The screen the world is drawn on.
  const Engine::Vector2 screen = Engine::WorldSystem::Current().ScreenSize();
  // A zero width would divide by zero below, and a zero height would give the camera a size of 0.
  if (screen.x <= 0 || screen.y <= 0) return;
  // The orthographic size (half the view's height) at which the view is exactly 25.6 units wide.
  // On a 1920 x 1080 screen it is 2560 / 1920 * 1080 * 0.5 / 100 = 7.2, and 2 * 7.2 * 16 / 9 =
  // 25.6. At 1024 x 768 it is 9.6.
  const float ratio = 2560.0f / screen.x * screen.y * 0.5f / 100.0f;
  log->Debug("ratio {Ratio} orthographicSize {OrthographicSize}", ratio, c->OrthographicSize());
  // The size is only ever reduced. A camera at 8 goes down to 7.2 on the 16:9 screen, but stays at
  // 8 on the 4:3 one, where 9.6 is larger. Clipping bounds are dropped only when a mobile screen
  // needed the reduction.
  if (ratio < c->OrthographicSize()) {
    if (GetIsMobile()) useClippingBounds = false;
    c->SetOrthographicSize(ratio);
    log->Debug("ratio {Ratio} orthographicSize {OrthographicSize}", ratio, c->OrthographicSize());
  }
  log->Debug("useClippingBounds {UseClippingBounds}", useClippingBounds);
}

// The order of the steps matters: the layout gives SceneName, which the saved counts and the seed
// need; the time mode must be final before the session is built; and the sets must be chosen
// before setQueue is filled from them.
Engine::Task<void> Scene::StartFlow() {
  // The start-up services outlive this location: a location left before they are ready ends here.
  const Engine::Ref<Scene> self(this);
  EnableMagnify(false, true).Forget();
  if (app) co_await app->Init();
  // Once the controller is destroyed, reading any member would touch freed memory, so the test
  // comes straight after each wait and before the next use.
  if (!self) co_return;
  if (gameManager) co_await gameManager->Init();
  if (!self) co_return;
  const std::string languageCode = playerSettings ? playerSettings->LanguageCode() : std::string();

  // The search stops at the first root that holds a layout, so a second layout in the scene is
  // ignored.
  for (int i = 0; Owner()->GetScene() && i < Owner()->GetScene()->RootCount() && !scene; ++i)
    scene = Owner()->GetScene()->GetRoot(i)->GetComponentInChildren<Game::Scene>(true);
  if (!scene) {
    log->Error(std::runtime_error("no item layout"), "no Game.Scene in the location scene");
    co_return;
  }
  scene->InitSets();
  TakeDisplay();

  // A location opened without a current level keeps the mode and settings it was authored with.
  if (gameManager && gameManager->CurrentSceneLevelInfo()) {
    gameMode = gameManager->CurrentSceneLevelInfo()->GetGameMode();
    sceneModeInfo = gameManager->CurrentSceneLevelInfo()->ModeInfo();
  }
  const bool isSilhouette = gameMode && gameMode->GetSceneMode() == Game::SceneMode::Silhouette;
  // With debug items enabled, -1 replaces the mode's count, so code reading totalSets must not
  // take it for a plain number of sets.
  totalSets = playerProgress && playerProgress->IsDebugItemsEnabled() ? -1 : sceneModeInfo.totalSets;
  altWeighting = sceneModeInfo.altWeighting;
  splitWeighting = isSilhouette ? 1.0f : sceneModeInfo.splitWeighting;
  scrambleAmount = sceneModeInfo.scrambleAmount;
  log->Information("totalSets {TotalSets} altWeighting {AltWeighting} splitWeighting {SplitWeighting}  scrambleAmount {ScrambleAmount}",
                   {totalSets, altWeighting, splitWeighting, scrambleAmount});

  SetupItemList(isSilhouette, languageCode);

  if (playerProgress) {
    const std::string name = SceneName();
    playerItemCount.Load(playerProgress->GetPlayerItemCount(name, Player::PlayerItemCount::Items));
    playerSpecialItemCount.Load(playerProgress->GePlayerItemCountForSpecialItems(name));
    playerHiddenItemCount.Load(playerProgress->GetPlayerItemCountForHiddenItems(name));
    playerBonusItemCount.Load(playerProgress->GetPlayerItemCountForBonusItems(name));
  }

  using TimeMode = Player::PlayerSettings::TimeMode;
  levelTimeMode_ = playerSettings ? playerSettings->CurrentTimeMode() : TimeMode::None;
  if (levelTimeMode_ == TimeMode::Timed && !(sceneModeInfo.timeLimit > 0)) {
    // A countdown from nothing would end the level at once: the level counts up instead.
    log->Error(std::runtime_error("no time limit: " + std::to_string(sceneModeInfo.timeLimit)),
               "the level of {SceneName} in mode {GameMode} has no time limit: it cannot count down, its clock counts up",
               SceneName(), gameMode ? gameMode->Name() : std::string());
    // Only this level's copy changes; the player's own setting stays as it was.
    levelTimeMode_ = TimeMode::Relaxed;
  }
  // The session is built here but does not begin until StartScene, so the entrance and the help
  // come before it.
  session = Game::PlaySession(SessionSettings(levelTimeMode_, sceneModeInfo.timeLimit, PlayDisplay::HintCooldown(*this, hintTimer),
                                              PlayDisplay::SuperHintCooldown(*this, superHintTimer)));
  SetupDisplay(levelTimeMode_);
  // Play stays paused from here until StartScene calls EnableScene(true, true).
  SetIsPaused(true);

  // The list first, then the placements: the list comes from the layout and the seed alone.
  choices = Game::LevelChoices(
      Game::LevelChoices::LevelSeed(Engine::Random::Seed(), SceneName(), gameManager ? gameManager->CurrentLevelIndex() : 0));
  // The seed comes from the engine's seed, the scene's name and the level index (0 without a game
  // manager), so the same three start from the same choices.
  ChooseSets();
  LogSelectedSets();

  CheckAllWithinClipArea();
  HideSpecialItems();
  SelectSpecialItem();
  HideBonusItems();
  SelectBonusItems();
  HideHiddenItems();
  SetupHiddenItem();

  activeItems.clear();
  // This is a copy: DequeueSets removes sets from setQueue, while selectedSets keeps the whole
  // selection.
  setQueue = selectedSets;
  FillItemList();
  SetupActiveItems();
  ShuffleHints();
  SetupHints();

  ShowStartCounts();
  isSpecialItemAvailable = GetIsSpecialItemAvailable();
  isBonusItemAvailable = GetIsBonusItemAvailable();
  ShowDebugItems();
  ShowDebugOutlines();

  PlayAnimIn();
  if (achievementsManager) achievementsManager->AddRules(GetAchievementRules());
  if (backKeyHandler)
    backKeyHandler->Register(Owner(), [this] { return CanHandleBackKey(); }, [this] { OnBackKeyEvent(); });
}

// Items stay off and play stays paused while help may show. The second argument has no effect
// here, since EnableScene returns before reading it when disabling.
void Scene::OnStartAnimInComplete() {
  log->Information("OnStartAnimInComplete");
  EnableScene(false, true);
  ShowHelpDialog().Forget();
}

// Without player progress the answer is false, so a page whose opening cannot be recorded is not
// offered.
bool Scene::GetCanShowHelpDialog(const std::string& helpId) const {
  return playerProgress && playerProgress->GetHelpOpenedCount(helpId) == 0;
}

// Missing settings count as a reason to skip, so a location without them starts with no help.
bool Scene::GetCanSkipHelpAndTooltips() const { return skipDialogs || !playerSettings || !playerSettings->GetCanShowHelp(); }

bool Scene::GetCanShowPinchZoomHelp() const {
  return playerSettings && playerSettings->IsPinchZoomEnabled() && GetCanShowHelpDialog("help_menu_pinchzoom");
}

HelpInfo::HelpMenu* Scene::GetHelpMenu() const {
  return LoadHelpMenu(Game::GameModeEx::GetIsWord(gameMode) ? "help_menu_modes_word" : "help_menu_modes_scene");
}

HelpInfo::HelpMenu* Scene::LoadHelpMenu(const std::string& id) const {
  log->Information("loading menu {MenuId}", id);
  return Engine::Resources::Load<HelpInfo::HelpMenu>("Help/Menus/" + id);
}

// Up to two pages show, pinch-zoom first and then the mode's own. If both are due the player sees
// both; if only pinch-zoom is due, play starts after it; if neither is, play starts at once.
Engine::Task<void> Scene::ShowHelpDialog() {
  const Engine::Ref<Scene> self(this);
  HelpInfo::HelpMenu* menu = GetHelpMenu();
  HelpInfo::HelpMenu* subMenu = gameMode ? gameMode->GetHelpMenu() : nullptr;
  // A mode without a help page of its own has nothing to show for itself; the pinch-zoom page may
  // still show.
  const std::string modeHelpId = subMenu ? subMenu->Name() : std::string();
  const bool canShowMode = !modeHelpId.empty() && GetCanShowHelpDialog(modeHelpId);
  if (GetCanSkipHelpAndTooltips() || !dialogHelp || (!canShowMode && !GetCanShowPinchZoomHelp())) {
    StartScene();
    co_return;
  }
  if (GetCanShowPinchZoomHelp()) {
    dialogHelp->Load();
    dialogHelp->Show(LoadHelpMenu("help_menu_pinchzoom"), nullptr);
    // The opening is recorded before the wait, so leaving the location with the dialog up still
    // counts as having seen the page.
    dialogHelp->UpdateOpenedCount("help_menu_pinchzoom");
    co_await dialogHelp->OpenModal(0);
    co_await Engine::Tasks::Delay(1.0f);
    // One test covers both waits above, because nothing between them touches the controller.
    if (!self) co_return;
  }
  // Reached also when only the pinch-zoom page was due, so the mode's page needs its own test
  // here.
  if (modeHelpId.empty() || !GetCanShowHelpDialog(modeHelpId)) {
    StartScene();
    co_return;
  }
  dialogHelp->Load();
  dialogHelp->Show(menu, subMenu);
  dialogHelp->UpdateOpenedCount(modeHelpId);
  co_await dialogHelp->OpenModal(0);
  if (self) StartScene();
}

// The session begins while play is still paused, and EnableScene then lifts the pause. Its
// completion check therefore runs on a session that has already begun.
void Scene::StartScene() {
  log->Method("StartScene");
  StartDisplay();
  session.Begin();
  EnableScene(true, true);
  StartInactiveTimer();
}

void Scene::EnableScene(bool isEnabled, bool canCheckIsSceneComplete) {
  log->Method("isEnabled {IsEnabled}", isEnabled, "EnableScene");
  SetIsPaused(!isEnabled);
  PauseDisplay(!isEnabled);
  EnableItems(isEnabled);
  // The running watcher is stopped whichever way the switch goes, so enabling twice in a row never
  // leaves two watchers counting the same clicks.
  if (checkMissClicksRoutine) {
    Engine::StopRoutine(checkMissClicksRoutine);
    checkMissClicksRoutine = {};
  }
  if (!isEnabled) {
    EnableMagnify(false, true).Forget();
    return;
  }
  Engine::Routine watcher = CheckMissClicks();
  // CheckMissClicks may hand back an invalid routine; then none is started and the handle stays
  // empty from the reset above.
  if (watcher.GetIsValid()) checkMissClicksRoutine = Engine::StartRoutine(*this, std::move(watcher));
  if (canCheckIsSceneComplete) CheckIsSceneComplete();
}

// Hands out sets in the order they were selected. With A and B queued, the first call returns A,
// the second B, and a third logs an error and returns null, so callers must test the result.
Game::Set* Scene::DequeueSets() {
  if (setQueue.empty()) {
    // An authoring error (a level with no set, or a sequence list asking past its end): say so
    // rather than hand out nothing as if it were a set.
    log->Error(std::runtime_error("no set left"), "DequeueSets: no set left in the queue of {SceneName} ({SelectedSetsCount} selected)",
               SceneName(), selectedSets.size());
    return nullptr;
  }
  Game::Set* set = setQueue.front();
  setQueue.erase(setQueue.begin());
  return set;
}

}  // namespace Controllers
