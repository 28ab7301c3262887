/*
 * Carries a level choice from the world map to the caller's play or skip action. The chained
 * setters write into the view of the last Load and skip that part when there is none, while the
 * two actions and the selected mode live in the dialog itself. Setup wires the controls and may
 * swap the selected word mode for the remembered variant; the variant toggles later change that
 * same selection. Play and Skip each replace the after-close action before closing, so the
 * caller's action runs once the dialog has closed.
 */
#include "game/Controllers/Dialogs/DialogSceneEnter.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/AdSupport.h"
#include "game/Monetization/IMonetizationAds.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSceneEnter, "Controllers.DialogSceneEnter");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSceneEnter::log = Loomlog::LogManager::GetLogger("DialogSceneEnter");

namespace {

// Sets a toggle, which fires its handler only when the value changes.
void SetToggle(UI::UIToggleButton* toggle, bool isOn) {
  if (toggle) toggle->SetIsOn(isOn);
}

}  // namespace

void DialogSceneEnter::Inject(Engine::Di::Container& container) {
  log->Method("Inject");
  DialogBase::Inject(container);
  // Both lookups may come back empty. Without the game manager the item maximums count as 0; the
  // ads service is used only for the question at the end of Setup.
  gameManager_ = container.TryResolve<Game::GameManager>();
  ads_ = container.TryResolve<Monetization::IMonetizationAds>();
}

// The actions are cleared here, so SetupPlayButton and SetupSkipButton must come after Load. The
// selected mode is not cleared and stays until SetGameMode or a toggle changes it.
DialogSceneEnter& DialogSceneEnter::Load() {
  onPlay_ = nullptr;
  onSkip_ = nullptr;
  return DialogBase::Load();
}

DialogSceneEnter& DialogSceneEnter::SetAvailable(bool isEnabled) {
  if (Views::DialogSceneEnter* view = DialogView())
    if (Engine::SceneObject* available = view->available.Get()) available->SetActive(isEnabled);
  return *this;
}

DialogSceneEnter& DialogSceneEnter::SetModeSelect(bool isEnabled) {
  Views::DialogSceneEnter* view = DialogView();
  if (!view) return *this;
  if (Engine::SceneObject* select = view->modeSelect.Get()) select->SetActive(isEnabled);
  if (Panekit::ContentScaleFitter* fitter = view->contentScaleFitter.Get()) fitter->SetEnabled(isEnabled);
  return *this;
}

// Forgetting the selection first gets past the same-mode check in SetGameModeInternal, so a
// freshly loaded view receives its texts even for an unchanged mode. A null mode leaves nothing
// selected, and Play passes that null on unless a toggle has picked a mode since.
DialogSceneEnter& DialogSceneEnter::SetGameMode(Game::GameMode* gameMode) {
  selectedGameMode_ = nullptr;
  SetGameModeInternal(gameMode);
  return *this;
}

DialogSceneEnter& DialogSceneEnter::SetCollectorsEdition(bool isCollectorsEdition) {
  if (Views::DialogSceneEnter* view = DialogView()) Views::ViewParts::SetShown(view->CollectorsEdition(), isCollectorsEdition);
  return *this;
}

DialogSceneEnter& DialogSceneEnter::SetupLevelProgress(int count, int total) {
  if (total == 0) return *this;
  if (Views::DialogSceneEnter* view = DialogView())
    if (Views::SceneProgress* progress = view->sceneProgress.Get()) {
      progress->Setup();
      progress->ShowProgress(count, total, false, 0);
    }
  return *this;
}

// With a maximum of 3, a count of 2 is passed as incomplete and 3 as complete.
DialogSceneEnter& DialogSceneEnter::SetupSpecialItems(int numFound, bool isEnabled) {
  const int max = gameManager_ ? gameManager_->MaxSpecialItemsInScene() : 0;
  if (Views::DialogSceneEnter* view = DialogView()) view->ShowSpecialItems(numFound, numFound >= max, isEnabled);
  return *this;
}

DialogSceneEnter& DialogSceneEnter::SetupBonusItems(int numFound, bool isEnabled) {
  const int max = gameManager_ ? gameManager_->MaxBonusItemsInScene() : 0;
  if (Views::DialogSceneEnter* view = DialogView()) view->ShowBonusItems(numFound, numFound >= max, isEnabled);
  return *this;
}

DialogSceneEnter& DialogSceneEnter::SetupHiddenItems(int numFound, bool isEnabled) {
  const int max = gameManager_ ? gameManager_->MaxHiddenItemsInScene() : 0;
  // Only the completed state reaches the view; the count itself is not passed on.
  if (Views::DialogSceneEnter* view = DialogView()) view->ShowHiddenItems(numFound >= max, isEnabled);
  return *this;
}

DialogSceneEnter& DialogSceneEnter::SetLocation(const std::string& /*sceneName*/, const std::string& localizedLocation,
                                                const std::string& localizedState, Engine::Sprite* thumbSprite) {
  Views::DialogSceneEnter* view = DialogView();
  if (!view) return *this;
  if (Engine::UI::Image* thumb = view->SceneThumbnail()) thumb->SetSprite(thumbSprite);
  Views::ViewParts::SetText(view->Location(), localizedLocation);
  Views::ViewParts::SetText(view->State(), localizedState);
  return *this;
}

DialogSceneEnter& DialogSceneEnter::SetupPlayButton(PlayAction onPlayAction) {
  onPlay_ = std::move(onPlayAction);
  return *this;
}

DialogSceneEnter& DialogSceneEnter::SetupSkipButton(bool isSkipEnabled, SkipAction onSkipAction) {
  onSkip_ = std::move(onSkipAction);
  if (Views::DialogSceneEnter* view = DialogView())
    if (UI::UIButtonContainer* skip = view->SkipButtonContainer()) skip->SetActive(isSkipEnabled);
  return *this;
}

// Entries are never removed from the map, so switching back and forth between variants loads each
// asset at most once. The dialog keeps plain pointers and does not free the modes.
Game::GameMode* DialogSceneEnter::GetGameMode(const std::string& gameModeName) {
  if (const auto it = cachedGameModes_.find(gameModeName); it != cachedGameModes_.end()) return it->second;
  auto* gameMode =
      Engine::Resources::Load<Game::GameMode>(std::string(Game::GameMode::ResourceFolder) + gameModeName);
  if (!gameMode) {
    // Not cached: an asset added to the pack later is found on the next try.
    log->Warning("No play mode {GameMode}: the variant keeps the selected mode", gameModeName);
    return nullptr;
  }
  cachedGameModes_.emplace(gameModeName, gameMode);
  return gameMode;
}

// A null or already selected mode changes nothing, which is how a variant that failed to load
// leaves the previous mode and its texts in place.
void DialogSceneEnter::SetGameModeInternal(Game::GameMode* gameMode) {
  if (!gameMode || gameMode == selectedGameMode_) return;
  cachedGameModes_.try_emplace(gameMode->Name(), gameMode);
  log->Debug("gameMode {GameMode}", gameMode->Name());
  // Stored before the view is checked, so the selection counts even when there is no view to show
  // it.
  selectedGameMode_ = gameMode;
  Views::DialogSceneEnter* view = DialogView();
  if (!view) return;
  Views::ViewParts::SetText(view->Mode(), UI::Localize::GetText(gameMode->TextId()));
  // The description key is built from the mode's text id: an id of "ABC" looks up "HELP_ABC_DESC".
  Views::ViewParts::SetText(view->ModeDescription(), UI::Localize::GetText("HELP_" + gameMode->TextId() + "_DESC"));
  if (Engine::UI::Image* thumb = view->ModeThumbnail()) thumb->SetSprite(gameMode->Thumbnail());
}

void DialogSceneEnter::Setup() {
  log->Method("Setup");
  Views::DialogSceneEnter* view = DialogView();
  if (!view) return;
  if (UI::UIButton* play = view->PlayButton()) {
    // Replacing instead of adding keeps a single handler when the same view is set up again.
    play->onClick.ReplaceListeners(this, &DialogSceneEnter::OnPlayButtonClicked);
  }
  if (UI::UIButton* skip = view->SkipButton()) {
    skip->onClick.ReplaceListeners(this, &DialogSceneEnter::OnSkipButtonClicked);
  }
  if (UI::UIToggleButton* toggle = view->ModeWordToggle()) {
    toggle->onValueChanged.ReplaceListeners(this, &DialogSceneEnter::OnWordModeSelected);
  }
  if (UI::UIToggleButton* toggle = view->Mode5050Toggle()) {
    toggle->onValueChanged.ReplaceListeners(this, &DialogSceneEnter::On5050ModeSelected);
  }
  if (UI::UIToggleButton* toggle = view->ModeRiddleToggle()) {
    toggle->onValueChanged.ReplaceListeners(this, &DialogSceneEnter::OnRiddleModeSelected);
  }
  // This has to follow the wiring above, because the toggle handlers do the selecting. With
  // "riddle" remembered, its toggle turns on and OnRiddleModeSelected loads and selects that mode.
  // Modes that are not word modes keep the caller's selection.
  if (Game::GameModeEx::GetIsWord(selectedGameMode_) && playerProgress &&
      !playerProgress->CurrentModeSelectMode().empty()) {
    const std::string remembered = playerProgress->CurrentModeSelectMode();
    SetToggle(view->ModeWordToggle(), remembered == WordModeName);
    SetToggle(view->Mode5050Toggle(), remembered == FiftyFiftyModeName);
    SetToggle(view->ModeRiddleToggle(), remembered == RiddleModeName);
  }
  if (UI::UIButtonContainer* play = view->PlayButtonContainer()) play->SetActive(true);
  // Completes at once: the service answers from the SDK's flag.
  Monetization::AskIsAdSupported(ads_, log).Forget();
}

// Reports of a toggle turning off are dropped, so when one variant goes off as another goes on,
// only the new one is applied.
void DialogSceneEnter::SelectVariant(bool isOn, const char* gameModeName) {
  if (!isOn) return;
  SetGameModeInternal(GetGameMode(gameModeName));
}

void DialogSceneEnter::OnWordModeSelected(bool isOn) { SelectVariant(isOn, WordModeName); }
void DialogSceneEnter::On5050ModeSelected(bool isOn) { SelectVariant(isOn, FiftyFiftyModeName); }
void DialogSceneEnter::OnRiddleModeSelected(bool isOn) { SelectVariant(isOn, RiddleModeName); }

void DialogSceneEnter::OnPlayButtonClicked() {
  log->Method("OnPlayButtonClicked");
  Views::DialogSceneEnter* view = DialogView();
  // The choice is remembered only if the mode selection was on offer, so a level with a fixed mode
  // does not overwrite the word variant.
  if (view && view->IsModeSelectEnabled() && playerProgress && selectedGameMode_) {
    playerProgress->SetCurrentModeSelectMode(selectedGameMode_->Name());
    if (Player::PlayerProfiles* profiles = GetPlayerProfiles()) {
      const auto folder = profiles->GetPlayerProfileDataPath();
      // With no profile folder the choice is still set in the progress, just not written to disk
      // here.
      if (!folder.empty()) playerProgress->Save(folder);
    }
  }
  // Must be set before Close, which finishes at once here. The action and the mode are read when
  // the callback runs, not when it is created.
  onAfterCloseAction = [this] {
    if (onPlay_) onPlay_(selectedGameMode_);
  };
  Close(true);
}

void DialogSceneEnter::OnSkipButtonClicked() {
  log->Method("OnSkipButtonClicked");
  // Both flags are set before Close so that they already hold while the dialog closes.
  SetCanOpenBlurPanel(false);
  SetCanCloseBlurPanel(false);
  onAfterCloseAction = [this] {
    if (onSkip_) onSkip_();
  };
  Close(false);
}

}  // namespace Controllers
