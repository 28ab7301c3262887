/*
 * Carries a mini-game screen through its whole life, with the game itself supplied by a subclass.
 * Setup creates the play session and wires the view; the fade-in, the subclass's OnFadeInComplete,
 * first-run help and BeginPlay follow in that order, and only the last opens input. The session in
 * session_ is asked before play begins, resumes, ends or leaves, which is what turns repeated
 * calls away. Win leads through the completion dialog to ReturnToMap, which records the result and
 * calls Leave. Services and dialogs may be absent, so they are tested before use.
 */
#include "game/Controllers/MiniGameBase.h"

#include <algorithm>
#include <climits>

#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/core/Time.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogMiniGameComplete.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogSkip.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/LevelEnd.h"
#include "game/Game/SceneAchievementChecks.h"
#include "game/Game/ScoreFloatManager.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/MiniGameEnd.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/Saturating.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/Localize.h"
#include "game/Views/MiniGameBase.h"

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> MiniGameBase::log = Loomlog::LogManager::GetLogger("MiniGameBase");

namespace {
// A non-negative seed, which Setup logs so that a deal can be traced to it.
std::int32_t DrawSeed() { return Engine::Random::Range(0, INT_MAX); }

// An empty result means no limit, while 0 means no hints at all. Without player settings the hints
// are unlimited.
std::optional<int> HintsPerLevel(const Player::PlayerSettings* settings) {
  using Mode = Player::PlayerSettings::HintMode;
  switch (settings ? settings->CurrentHintMode() : Mode::Unlimited) {
    case Mode::None: return 0;
    case Mode::OnePerLevel: return 1;
    case Mode::Unlimited: break;
  }
  return std::nullopt;
}
}  // namespace

// Members are initialised in the order the class declares them, so seed has to be declared before
// random, which is built from it.
MiniGameBase::MiniGameBase(std::string helpId) : seed(DrawSeed()), random(seed), helpId_(std::move(helpId)) {}
MiniGameBase::~MiniGameBase() = default;

// Any of these may be missing from the container; the methods below then skip the step or go on
// without the dialog.
void MiniGameBase::Inject(Engine::Di::Container& c) {
  ControllerBase::Inject(c);
  backKeyHandler = c.TryResolve<Core::BackKeyHandler>();
  busyIndicator = c.TryResolve<UI::BusyIndicator>();
  dialogMiniGameComplete = c.TryResolve<DialogMiniGameComplete>();
  dialogHelp = c.TryResolve<DialogHelp>();
  dialogMenu = c.TryResolve<DialogMenu>();
  dialogSkip = c.TryResolve<DialogSkip>();
  dialogNotification = c.TryResolve<DialogNotification>();
  badgeAchievementUnlocked = c.TryResolve<BadgeAchievementUnlocked>();
}

void MiniGameBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "skipDialogs", skipDialogs);
  ctx.Read(data, "completedDelay", completedDelay);
  ctx.Read(data, "hintTimer", hintTimer);
  ctx.Read(data, "speedBonusTime", speedBonusTime);
  ctx.Read(data, "speedBonus", speedBonus);
  ctx.ReadRef(data, "scoreFloatManager", scoreFloatManager);
  // Authored times are forced into range: a completedDelay of 15 becomes 10 and one of -1 becomes
  // 0.
  completedDelay = std::clamp(completedDelay, 0.f, 10.f);
  hintTimer = std::clamp(hintTimer, 0.f, 60.f);
  speedBonusTime = std::clamp(speedBonusTime, 0.f, 10.f);
}

// An empty name stands for "no scene", which the callers below take as "nothing stored".
std::string MiniGameBase::SceneName() const { return playerProgress ? playerProgress->CurrentSceneName() : std::string(); }
int MiniGameBase::LevelIndex() const { return gameManager ? gameManager->CurrentLevelIndex() : 0; }
bool MiniGameBase::IsBonusMap() const { return gameManager && gameManager->IsBonusMap(); }

void MiniGameBase::SaveProgress() {
  if (playerProgress && playerProfiles) playerProgress->Save(playerProfiles->GetPlayerProfileDataPath());
}

// True only while the help has never been opened. Without stored progress it is false, so help
// does not open by itself.
bool MiniGameBase::GetCanShowHelpDialog(const std::string& helpId) const {
  return playerProgress && playerProgress->GetHelpOpenedCount(helpId) == 0;
}

// Without player settings only the screen's own skipDialogs flag counts.
bool MiniGameBase::GetCanSkipHelpAndTooltips() const {
  return skipDialogs || (playerSettings && !playerSettings->GetCanShowHelp());
}

// Hints stored from earlier plays plus those of this session: 2 stored and 1 used now give 3.
int MiniGameBase::GetHintCountForLevel() const {
  const std::string scene = SceneName();
  // A bonus-map level has no scene, and so no stored hints.
  const int earlier = scene.empty() || !playerProgress ? 0 : playerProgress->GetHintCountForLevel(scene, LevelIndex());
  return earlier + (session_ ? session_->HintCount() : 0);
}

bool MiniGameBase::GetCanUseHint(bool isHintAvailable) const {
  return session_ ? session_->GetCanUseHint(isHintAvailable) : false;
}

// Has to run before play, hints or the way back can work, because each of them needs the session
// created here. The order inside matters too: the session must exist before the hint button is set
// up, and the fade-in must be stored before StartAnimIn can play it.
void MiniGameBase::Setup(Views::MiniGameBase& view, std::function<void(bool)> onPause) {
  viewBase = &view;
  log->Debug("seed {Seed}", seed);
  onPauseAction_ = std::move(onPause);
  const std::string scene = SceneName();
  const int earlier = scene.empty() || !playerProgress ? 0 : playerProgress->GetHintCountForLevel(scene, LevelIndex());
  // The session learns how many hints earlier plays of this level used, along with the limit for
  // the current hint mode.
  session_ = std::make_unique<Game::PlaySession>(MiniGames::MakeSessionSettings(HintsPerLevel(playerSettings), earlier, hintTimer));
  speedBonus_.emplace(speedBonusTime, speedBonus);
  view.SetupHint(GetCanUseHint(true), false);
  Wire(view.MenuButton(), [this] { OnMenuButtonClicked(); });
  Wire(view.SkipButton(), [this] { OnSkipButtonClicked(); });
  Wire(view.HelpButton(), [this] { OnHelpButtonClicked(); });
  // Stays closed through the fade-in and the help; BeginPlay opens it.
  view.SetIsInteractable(false);
  // Only prepared here. Its end calls OnFadeInComplete, where the subclass takes over.
  animIn_ = view.SetupAnimIn([this] { OnFadeInComplete(); });
  // With no transition under way the fade-in starts at once; otherwise it waits until the
  // transition is complete.
  if (!transitionManager || transitionManager->TransitionState() == Core::TransitionManager::State::None) {
    StartAnimIn();
  } else {
    // Only this screen is called back, and only while it lives.
    transitionManager->SetOnTransitionComplete(*this, [this] {
      transitionManager->ClearOnTransitionComplete(*this);
      StartAnimIn();
    });
  }
  // After the greetings screen the busy indicator is left as it is.
  if (app && app->PreviousActiveScene() != std::optional<std::string>(Screens::Greetings) && busyIndicator && busyIndicator->IsEnabled())
    busyIndicator->ShowBusy(false);
  if (achievementsManager) achievementsManager->AddRules(GetAchievementRules());
  // The first callback tells whether the back key may act now, the second does the work.
  if (backKeyHandler)
    backKeyHandler->Register(Owner(), [this] { return CanHandleBackKey(); }, [this] { OnBackKeyEvent(); });
}

// Setup comes first even though nothing will be played, because ReturnToMap needs the session it
// creates. The level counts as neither skipped nor completed.
void MiniGameBase::RefuseLevel(Views::MiniGameBase* view, Loomlog::ILog& gameLog, std::string_view missing) {
  gameLog.Warning("the screen misses {Missing}: back to the map", missing);
  if (view) Setup(*view, [](bool) {});
  ReturnToMap(false, false);
}

// Subclasses await this before they choose a level. The app is initialised before the game
// manager, and only then is the resource path looked at, so a path the manager already holds wins
// over the command line.
Engine::Task<void> MiniGameBase::AwaitServices() {
  if (app) {
    Engine::Task<void> init = app->Init();
    co_await init;
  }
  if (gameManager) {
    Engine::Task<void> init = gameManager->Init();
    co_await init;
    // A screen opened on its own plays the level the game argument names, when there is one: the
    // way a scripted run reaches a level other than the screen's own before a map starts it.
    if (gameManager->ResourcePath().empty())
      if (const std::optional<std::string> level = Engine::CommandLine::GetValue(LevelArgument); level && !level->empty()) {
        log->Information("level from the command line {ResourcePath}", *level);
        gameManager->SetResourcePath(*level);
      }
  }
}

void MiniGameBase::StartAnimIn() {
  // The loading card's callback and a direct start cannot both play it.
  if (isAnimInStarted_ || !viewBase) return;
  isAnimInStarted_ = true;
  viewBase->StartAnimIn(animIn_);
}

// Help opens by itself only when there is a menu and a dialog, neither skipDialogs nor the
// player's setting turns it off, and its opened count is still 0. Both ways lead through
// ShowOpening to BeginPlay, so play starts either directly or when the dialog closes.
void MiniGameBase::ShowFirstRunHelp() {
  HelpInfo::HelpMenu* menu = GetHelpMenu();
  const std::string helpId = menu ? menu->Name() : std::string();
  // Without a help menu there is nothing to show: play starts.
  if (!menu || !dialogHelp || GetCanSkipHelpAndTooltips() || !GetCanShowHelpDialog(helpId)) {
    ShowOpening([this] { BeginPlay(); });
    return;
  }
  dialogHelp->Load();
  dialogHelp->Show(menu, GetHelpSubMenu());
  dialogHelp->UpdateOpenedCount(helpId);
  dialogHelp->OnAfterClose([this](DialogHelp&) { ShowOpening([this] { BeginPlay(); }); });
  dialogHelp->Open(0);
}

// onClose runs in either case, at once when there is no dialog, so a caller can hang its next step
// on it without checking. It may also be empty.
void MiniGameBase::ShowNotice(const std::string& titleTerm, const std::string& bodyTerm, float delay, std::function<void()> onClose) {
  if (!dialogNotification) {
    if (onClose) onClose();
    return;
  }
  dialogNotification->Load();
  dialogNotification->SetTitle(UI::Localize::GetText(titleTerm)).SetBody(UI::Localize::GetText(bodyTerm));
  dialogNotification->OnAfterClose([onClose = std::move(onClose)](DialogNotification&) {
    if (onClose) onClose();
  });
  dialogNotification->Open(delay);
}

// Takes effect once per session; a second call returns before it touches the view.
void MiniGameBase::BeginPlay() {
  if (!session_ || session_->GetHasBegun()) return;
  session_->Begin();
  if (viewBase) viewBase->SetIsInteractable(true);
  // The argument means "play is running": true here and in Resume, false in Pause and EndLevel.
  if (onPauseAction_) onPauseAction_(true);
}

// Both the session and the view must agree, so closing the view's input alone is enough to stop
// clicks, hints and the back key.
bool MiniGameBase::GetIsPlaying() const {
  return session_ && session_->GetIsRunning() && viewBase && viewBase->GetIsInteractable();
}

// Does not ask whether play is running, so it can also be called after the level has ended, as the
// completion dialog does.
void MiniGameBase::Pause() {
  if (session_) session_->Pause();
  if (onPauseAction_) onPauseAction_(false);
  if (viewBase) {
    viewBase->SetIsInteractable(false);
    viewBase->OnPause(true);
  }
}

// The session is resumed before the checks below, so a finished or departing level still passes
// through its Resume but keeps the view closed.
void MiniGameBase::Resume() {
  if (!session_ || !session_->Resume()) return;
  // Once the level has ended, or the way back has begun, nothing takes input again.
  if (session_->GetIsCompleted() || session_->GetIsReturning()) return;
  if (viewBase) {
    viewBase->OnPause(false);
    viewBase->SetIsInteractable(true);
  }
  if (onPauseAction_) onPauseAction_(true);
}

// gameTime_ grows with every frame once a session exists, whatever state the session is in;
// AddSpeedBonus uses it as its clock. The session keeps its own time and reports when the hint
// cooldown is over.
void MiniGameBase::Update() {
  if (!session_) return;
  const float dt = Engine::Time::DeltaTime();
  gameTime_ += dt;
  if (session_->Advance(dt).hintReady) OnHintCooldownEnded();
}

// The session is asked last, so a request made while play is stopped never reaches it. A true
// result means the hint is granted and the caller must now show it.
bool MiniGameBase::RequestHint(bool isHintAvailable) {
  if (!session_ || !GetIsPlaying() || !session_->RequestHint(isHintAvailable)) return false;
  // Same duration the session was given in Setup, so the button's display and the cooldown match.
  if (viewBase) viewBase->ShowHint(hintTimer);
  return true;
}

// Decides what the hint button becomes after a cooldown. The subclass says whether the board still
// offers a hint, and the stored notice count lets the session choose between a silent end and one
// with a notice.
void MiniGameBase::OnHintCooldownEnded() {
  const bool isHintAvailable = GetIsHintAvailable();
  const int noticesShown = playerProgress ? playerProgress->GetDialogOpenedCount(MiniGames::OutOfHintsNotice) : 0;
  using Button = Game::PlaySession::HintButton;
  switch (session_->ResolveHintButton(isHintAvailable, noticesShown)) {
    case Button::Usable:
      if (viewBase) viewBase->SetHintInteractable(true);
      return;
    // The button stays but cannot be pressed, unlike the spent cases, which set it up as unusable.
    case Button::NothingToHint:
      if (viewBase) viewBase->SetHintInteractable(false);
      return;
    case Button::Spent:
      if (viewBase) viewBase->SetupHint(false, false);
      return;
    case Button::SpentWithNotice:
      break;
  }
  if (viewBase) viewBase->SetupHint(false, false);
  if (!playerProgress || !dialogNotification) return;
  // Counted and saved before the dialog opens, so the notice counts as shown even if the game is
  // closed while it is up.
  playerProgress->SetDialogOpenedCount(MiniGames::OutOfHintsNotice, noticesShown + 1);
  SaveProgress();
  // Play stands still behind the notice until the close handler resumes it.
  Pause();
  dialogNotification->Load();
  dialogNotification->SetTitle(UI::Localize::GetText("OUT_OF_HINTS_TITLE")).SetBody(UI::Localize::GetText("OUT_OF_HINTS"));
  dialogNotification->OnAfterClose([this](DialogNotification&) {
    if (viewBase) viewBase->SetupHint(false, false);
    Resume();
  });
  dialogNotification->Open(0);
}

// Adds the bonus to score itself, so a caller must not add the returned points again. Whether
// there is one depends on the time of this scoring and on whether a hint was used. Without Setup
// the result is 0.
int MiniGameBase::AddSpeedBonus(Engine::Vector3 position) {
  if (!speedBonus_ || !session_) return 0;
  const int points = speedBonus_->OnScored(gameTime_, session_->GetIsHintUsed());
  score += points;
  if (points > 0 && scoreFloatManager) scoreFloatManager->ShowSpeedBonus(points, position);
  return points;
}

void MiniGameBase::ShowScoreFloat(int points, Engine::Vector3 position) {
  if (scoreFloatManager) scoreFloatManager->ShowScore(points, position);
}

void MiniGameBase::ShowPenaltyFloat(int points, Engine::Vector3 position) {
  if (scoreFloatManager) scoreFloatManager->ShowPenalty(points, position);
}

// With a current game mode the manager finds the menu by help id. Otherwise the mode is loaded
// from the resource folder plus the id, such as "memorymatch"; if that fails there is no menu, and
// callers handle null.
HelpInfo::HelpMenu* MiniGameBase::GetHelpMenu() const {
  if (gameManager && gameManager->CurrentGameMode()) return gameManager->GetHelpMenu(helpId_);
  // Opened on its own no play mode is current: the game's own mode, named like its help id, holds
  // the menu.
  const auto* mode = Engine::Resources::Load<Game::GameMode>(std::string(Game::GameMode::ResourceFolder) + helpId_);
  return mode ? mode->GetHelpMenu() : nullptr;
}

// Names the kind of level in the stored results and in the reports to the game manager.
std::string MiniGameBase::LevelType() const {
  const Game::GameMode* mode = gameManager ? gameManager->CurrentGameMode() : nullptr;
  return mode ? mode->Name() : helpId_;
}

void MiniGameBase::ShowComboBonusFloat(int points, Engine::Vector3 position) {
  if (scoreFloatManager) scoreFloatManager->ShowComboBonus(points, position);
}

bool MiniGameBase::CanHandleBackKey() const { return viewBase && viewBase->GetIsInteractable() && GetIsPlaying(); }

// Opens the whole menu, with no sub-menu chosen, unlike the first-run help. The menu and the
// dialog are checked before Pause, since nothing would resume play if no dialog opened.
void MiniGameBase::OnHelpButtonClicked() {
  if (!GetIsPlaying()) return;
  HelpInfo::HelpMenu* menu = GetHelpMenu();
  if (!menu || !dialogHelp) return;
  Pause();
  dialogHelp->Load();
  dialogHelp->Show(menu, nullptr);
  dialogHelp->UpdateOpenedCount(menu->Name());
  dialogHelp->OnAfterClose([this](DialogHelp&) { Resume(); });
  dialogHelp->Open(0);
}

// Asks the session whether the menu may open instead of using GetIsPlaying as the other buttons
// do.
void MiniGameBase::OnMenuButtonClicked() {
  if (!session_ || !session_->GetCanOpenMenu() || !dialogMenu) return;
  Pause();
  dialogMenu->Load();
  dialogMenu->SetOnReturnToMap([this](bool isSkipped) { ReturnToMap(isSkipped, false); });
  dialogMenu->SetOnReturnToMainMenu([this](bool isSkipped) { ReturnToMainMenu(isSkipped); });
  // Also set for the case that the player leaves: once a return has begun, Resume finds
  // GetIsReturning true and keeps the view closed.
  dialogMenu->OnAfterClose([this](DialogMenu&) { Resume(); });
  dialogMenu->Open(0);
}

// On the bonus map a level cannot be skipped, only left or resumed.
void MiniGameBase::OnSkipButtonClicked() {
  if (!GetIsPlaying() || !dialogSkip) return;
  Pause();
  dialogSkip->Load();
  dialogSkip->SetTitle(UI::Localize::GetText("RETURN_TO_MAP")).SetCanSkip(!IsBonusMap());
  // Skip and Return both go to the map and differ only in the first argument, which decides
  // whether the level is treated as skipped.
  dialogSkip->OnAfterClose([this](DialogSkip& dialog) {
    switch (dialog.Result()) {
      case DialogSkip::SkipResult::Skip: ReturnToMap(true, false); break;
      case DialogSkip::SkipResult::Return: ReturnToMap(false, false); break;
      case DialogSkip::SkipResult::Resume: Resume(); break;
    }
  });
  dialogSkip->Open(0);
}

// Only the first call gets true, since the session completes once; Win relies on this to open a
// single completion dialog.
bool MiniGameBase::EndLevel() {
  if (!session_ || !session_->Complete()) return false;
  // The view takes no input from here on: no skip, menu or back key can leave a second time.
  if (viewBase) viewBase->SetIsInteractable(false);
  if (onPauseAction_) onPauseAction_(false);
  return true;
}

// Further calls after the first do nothing, so a game may call it whenever its win condition
// holds.
void MiniGameBase::Win() {
  if (EndLevel()) ShowMiniGameCompleteDialogWithDelay().Forget();
}

Engine::Task<void> MiniGameBase::ShowMiniGameCompleteDialogWithDelay() {
  if (completedDelay > 0) co_await Engine::Tasks::Delay(completedDelay);
  ShowMiniGameCompleteDialog();
}

// Does nothing when a return has already begun during the delay. It shows the score and updates
// the running totals; the level's own result is stored later, in ReturnToMap.
void MiniGameBase::ShowMiniGameCompleteDialog() {
  if (!session_ || session_->GetIsReturning()) return;
  Pause();
  // The earlier best has to be read here, before ReturnToMap records the new score, or the dialog
  // would compare the score with itself. A bonus-map level has no stored value.
  std::optional<int> stored;
  if (!IsBonusMap() && playerProgress && !SceneName().empty())
    if (auto result = playerProgress->GetPlayerLevelProgress(SceneName(), LevelIndex())) stored = result->Score();
  const int previous = MiniGames::PreviousBest(IsBonusMap(), stored);
  int total = score;
  if (playerProgress) {
    // Bonus maps keep a total of their own. A normal total of 5000 and a score of 300 give 5300
    // there and leave the bonus total alone.
    if (IsBonusMap()) {
      playerProgress->SetTotalBonusScore(Playkit::Saturating::Add(playerProgress->TotalBonusScore(), score));
      total = playerProgress->TotalBonusScore();
    } else {
      playerProgress->SetTotalScore(Playkit::Saturating::Add(playerProgress->TotalScore(), score));
      total = playerProgress->TotalScore();
    }
  }
  log->Information("completed score {Score} previous {Previous} total {Total} time {Time}", {score, previous, total, LevelTime()});
  if (achievementsManager) {
    // Must follow the update above: the score rules read the total at the moment they are checked,
    // so a threshold crossed by this level counts at once.
    achievementsManager->CheckAchievementRules();
    achievementsManager->SetAchievements();
  }
  // Without a dialog nothing would trigger the way back later, so progress is saved and the return
  // starts here.
  if (!dialogMiniGameComplete) {
    SaveProgress();
    ReturnToMap(false, true);
    return;
  }
  dialogMiniGameComplete->Load().Setup(previous, score, total);
  dialogMiniGameComplete->OnAfterClose([this](DialogMiniGameComplete&) { ReturnToMap(false, true); });
  dialogMiniGameComplete->Open(0);
  if (achievementsManager)
    achievementsManager->ShowBadges([this](Achievements::AchievementsManager::BadgeQueue& queue) { ShowBadge(queue); });
}

void MiniGameBase::ShowBadge(Achievements::AchievementsManager::BadgeQueue& queue) {
  if (badgeAchievementUnlocked) badgeAchievementUnlocked->ShowQueued(queue);
}

// BeginReturn lets one return through, so a second button or a closing dialog cannot record the
// level twice. From there the order is fixed: gather the facts, plan, commit the session's result,
// store it, tell the game manager, leave.
void MiniGameBase::ReturnToMap(bool isSkipped, bool isCompleted) {
  if (!session_ || !session_->BeginReturn()) return;
  const Game::LevelOutcome outcome = Game::OutcomeOf(isSkipped, isCompleted);
  const std::string scene = SceneName();
  const int level = LevelIndex();
  Game::ReturnPlace place;
  place.screen = Game::ReturnPlace::Screen::MiniGame;
  place.isBonusMap = IsBonusMap();
  place.isUnlimited = gameManager && gameManager->IsUnlimitedMode();
  const std::string path = gameManager ? gameManager->ResourcePath() : std::string();
  // Read before anything below marks the level as played; afterwards even a first play would look
  // like a repeat.
  if (playerProgress)
    place.hasBeenPlayed = place.isBonusMap ? playerProgress->GetHasBonusMiniGameBeenPlayed(path)
                                           : playerProgress->GetHasPlayerLevelPreviouslyBeenPlayed(scene, level);
  const Game::ReturnPlan plan = Game::PlanReturn(outcome, place);
  // Whatever is not completed is committed as skipped. The result may be empty, in which case
  // nothing is recorded below.
  const auto result = session_->CommitResult(score, !plan.isCompleted);
  log->Information("ReturnToMap skipped {IsSkipped} completed {IsCompleted} score {Score}",
                   outcome == Game::LevelOutcome::Skipped, plan.isCompleted, score);
  // Bonus games are remembered by resource path, since they have no scene to be stored under.
  if (playerProgress && plan.markBonusPlayed) {
    playerProgress->SetHasBonusMiniGameBeenPlayed(path);
    SaveProgress();
  }
  if (playerProgress && plan.recordResult && result)
    playerProgress->OnGameModeComplete(scene, LevelType(), level,
                                       playerProfiles ? playerProfiles->GetPlayerProfileDataPath() : std::filesystem::path(),
                                       result->time, score, result->hintCount, place.isUnlimited, plan.recordSkip);
  // Told even when no result is recorded, so the manager learns about abandoned levels too,
  // through plan.isCompleted.
  if (gameManager) {
    const int total = playerProgress ? playerProgress->TotalScore() : 0;
    const int hints = session_->HintCount();
    if (place.isBonusMap)
      gameManager->OnLevelCompletedForBonusMiniGame(LevelType(), gameManager->CurrentSceneIndex(), level, score, total,
                                                    LevelTime(), hints, plan.alreadyPlayed, plan.isCompleted);
    else
      gameManager->OnLevelCompletedForMiniGame(LevelType(), scene, gameManager->CurrentSceneIndex(), level, score, total,
                                               LevelTime(), hints, plan.alreadyPlayed, plan.isCompleted);
    gameManager->SetIsSceneOrMiniGameCompleted(plan.isCompleted);
  }
  Leave(Core::TransitionManager::State::ReturnToMap);
}

// Shares the BeginReturn gate with ReturnToMap, so only one of the two can run. A record is
// written only for a skipped level outside the bonus map; otherwise the screen is left with
// nothing stored.
void MiniGameBase::ReturnToMainMenu(bool isSkipped) {
  if (!session_ || !session_->BeginReturn()) return;
  if (!IsBonusMap() && isSkipped && playerProgress) {
    const auto result = session_->CommitResult(score, true);
    // The mode named by the level's own info comes first, with LevelType as the fallback.
    const Game::GameMode* gameMode =
        gameManager && gameManager->CurrentSceneLevelInfo() ? gameManager->CurrentSceneLevelInfo()->GetGameMode() : nullptr;
    const std::string mode = gameMode ? gameMode->Name() : LevelType();
    playerProgress->OnGameModeComplete(SceneName(), mode, LevelIndex(),
                                       playerProfiles ? playerProfiles->GetPlayerProfileDataPath() : std::filesystem::path(),
                                       result ? result->time : LevelTime(), score, session_->HintCount(),
                                       gameManager && gameManager->IsUnlimitedMode(), true);
  }
  Leave(Core::TransitionManager::State::ReturnToMainMenu);
}

// The last step of both returns. Input closes first, and the transition callback is dropped so
// that a transition ending now cannot start the fade-in of a screen being left.
void MiniGameBase::Leave(Core::TransitionManager::State state) {
  if (viewBase) viewBase->SetIsInteractable(false);
  if (transitionManager) transitionManager->ClearOnTransitionComplete(*this);
  ScreenSwitch::Services services;
  services.app = app.Get();
  services.backKeyHandler = backKeyHandler;
  services.busyIndicator = busyIndicator;
  services.transitionManager = transitionManager.Get();
  services.gameManager = gameManager.Get();
  ScreenSwitch::LeaveLevel(services, state);
}

// The thresholds are in millions. Each rule holds a copy of the small total function, which
// outlives this call and reads the score when the rule is checked, not when it is added; without
// progress it gives 0.
Achievements::AchievementRules MiniGameBase::GetAchievementRules() {
  namespace Checks = Game::SceneAchievementChecks;
  Achievements::AchievementRules rules(Achievements::MiniGameBaseType, this);
  const auto total = [this] { return playerProgress ? playerProgress->TotalScore() : 0; };
  rules.Add("CheckScoreOver1Million", [total] { return Checks::ScoreOver(total(), 1); });
  rules.Add("CheckScoreOver5Million", [total] { return Checks::ScoreOver(total(), 5); });
  rules.Add("CheckScoreOver10Million", [total] { return Checks::ScoreOver(total(), 10); });
  rules.Add("CheckScoreOver20Million", [total] { return Checks::ScoreOver(total(), 20); });
  return rules;
}

// Both the transition callback and the fade-in's end call back into this object, so neither may
// outlive it.
void MiniGameBase::OnDestroy() {
  if (transitionManager) transitionManager->ClearOnTransitionComplete(*this);
  animIn_.Kill();
}

}  // namespace Controllers
