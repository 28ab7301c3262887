// The heads-up display's set-up and upkeep: taking the display variant, its item list and texts,
// the entry animation, the clock, the magnifier and the pinch zoom. What play shows on it (score,
// counters, floats, hint dials) goes through ScenePlayDisplay.
// A location scene without a display still plays: every chosen set is findable at once, the
// whole camera view counts as the safe area, and the entry animation is over at once.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "game/Controllers/Scene.h"
#include "game/Controllers/ScenePlayDisplay.h"
#include "game/Core/Config.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/HudSceneBase.h"
#include "game/Game/HudSceneVariants.h"
#include "game/Game/ItemList.h"
#include "game/Game/PinchZoom.h"
#include "game/Game/Scene.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/SequenceTimings.h"
#include "game/Game/Set.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/UIButton.h"

namespace Controllers {

namespace {

// Both sides hold a centre and extents, that is half sizes, so the values pass over without
// scaling.
Playkit::Bounds ToBounds(const Engine::Bounds& b) { return {b.center, b.extents}; }


// Counts a set as soon as it is clicked, whereas the completion check waits until it is completed.
// The counter on screen can therefore reach 0 a moment before the level ends.
int CountDone(const std::vector<Game::Set*>& sets) {
  return static_cast<int>(std::count_if(sets.begin(), sets.end(), [](const Game::Set* s) { return s->IsClicked() || s->IsTimedOut(); }));
}

}  // namespace

// Takes the view from the current variant each time it runs, but fills the zoom, lens camera and
// float manager where they are still unset, so references assigned earlier win. Without variants
// the controller keeps what it has.
void Scene::TakeDisplay() {
  Game::HudSceneVariants* variants = hudVariants.Get();
  if (!variants) return;
  sceneView = variants->Current();
  if (!pinchZoom) pinchZoom = variants->pinchZoom.Get();
  if (!magnifyCamera) magnifyCamera = variants->magnifyCamera.Get();
  if (!scoreFloatManager) scoreFloatManager = variants->scoreFloatManager.Get();
}

// Sets up the word or the silhouette list for the chosen mode. The location texts are loaded first
// and are refreshed even when there is no list; without a view the itemList already assigned is
// used, if there is one.
void Scene::SetupItemList(bool isSilhouette, const std::string& languageCode) {
  LoadLocationTexts(languageCode);
  if (Game::HudSceneBase* view = sceneView.Get()) {
    itemList = isSilhouette ? static_cast<Game::ItemList*>(view->GetItemListSilhouette())
                            : static_cast<Game::ItemList*>(view->GetItemListWord());
    view->SetupMode(isSilhouette);
  }
  if (!itemList) return;
  // The player's difficulty counts when both the timings and the settings exist; otherwise the
  // default timing applies.
  const float sequenceTime =
      sequenceTimings && playerSettings ? sequenceTimings->GetTimingForDifficulty(playerSettings->CurrentSequenceDifficulty())
                                        : Game::SequenceTimings::DefaultTiming;
  itemList->Setup(gameMode, languageCode, SceneName(), altWeighting, scrambleAmount, sequenceTime);
  // The list reports a timeout by pointer while the handler takes a reference, so a null item is
  // dropped here.
  itemList->OnSequenceTimeOutEvent = [this](Game::Item* item) {
    if (item) ItemListOnOnSequenceTimeOutEvent(*item);
  };
}

// Rebuilds the texts from scratch, one for each language gathered here. With two supported
// languages and a third one requested, three texts are made. Without a config the requested
// language alone is loaded, and an empty code then leaves no texts.
void Scene::LoadLocationTexts(const std::string& languageCode) {
  locationTexts.clear();
  std::vector<std::string> languages;
  if (const auto* config = container ? container->TryResolve<Core::Config>() : nullptr) languages = config->SupportedLanguages();
  if (std::find(languages.begin(), languages.end(), languageCode) == languages.end() && !languageCode.empty())
    languages.push_back(languageCode);
  std::vector<std::string> names;
  if (gameManager && gameManager->GetSceneInfos()) names = gameManager->GetSceneInfos()->GetScenesInEdition(false);
  const std::string name = SceneName();
  // The current location is added when the edition's list lacks it, so its own name is among the
  // names handed to the texts.
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  // The list may change language in the menu, so a text must suit every language it can show.
  for (const std::string& language : languages) locationTexts.emplace_back(language, name, languages, names);
}

// Connects the buttons, clock and lens and takes the play areas from the view. Without a view the
// same three areas are worked out from the camera, so code that reads them needs no special case.
void Scene::SetupDisplay(Player::PlayerSettings::TimeMode timeMode) {
  Game::HudSceneBase* view = sceneView.Get();
  if (!view) {
    // The camera's view stands in for the display's areas.
    const Engine::Camera* c = cam.Get();
    // The orthographic size is half the visible height, which suits bounds made of extents. A size
    // of 5 and an aspect of 1.6 give extents of 8 by 5, a view 16 wide and 10 high.
    const float height = c ? c->OrthographicSize() : defaultOrthographicSize;
    const float width = c ? height * c->Aspect() : height * 1.6f;
    const Engine::Vector3 centre = c ? c->Owner()->GetTransform()->Position() : Engine::Vector3{};
    safeAreaBounds = {{centre.x, centre.y, 0}, {width, height, 1}};
    clipBounds = safeAreaBounds;
    // An empty area placed out of sight, so that it excludes nothing. With height 5 and the centre
    // at 0, the view ends at -5 and this point lies at -20.
    exclusionBounds = {{centre.x, centre.y - 4 * height, 0}, {0, 0, 0}};
    return;
  }
  Wire(view->MenuButton(), [this] { OnMenuButtonClicked(); });
  Wire(view->HintButton(), [this] { OnHintButtonClicked(); });
  Wire(view->SuperHintButton(), [this] { OnSuperHintButtonClicked(); });
  Wire(view->MagnifyButton(), [this] { OnMagnifyButtonClicked(); });
  // The time is handed over in every mode; the second argument is false for time mode None.
  view->SetupTime(time, timeMode != Player::PlayerSettings::TimeMode::None);
  view->SetupMagnify(magnifyCamera.Get(), playerSettings ? playerSettings->CurrentOrthographicSize() : 0.0f);
  safeAreaBounds = ToBounds(view->GetSafeAreaBounds());
  clipBounds = ToBounds(view->GetClipBounds());
  exclusionBounds = ToBounds(view->GetExclusionBounds());
}

void Scene::SetupBonusPanel() {
  if (Game::HudSceneBase* view = sceneView.Get())
    view->SetupBonusItems(static_cast<int>(playerBonusItemCount.size()), gameManager ? gameManager->MaxBonusItemsInScene() : 0,
                          sceneModeInfo.bonusItem);
}

// Moves sets from the queue into play. With a list, the list decides how many to draw, and the
// items of a set it hands back become selectable. Without one the queue is emptied here, which
// relies on DequeueSets removing a set on each call.
void Scene::FillItemList() {
  if (itemList) {
    itemList->FillItemList(setQueue, [this] { return DequeueSets(); }, [this](Game::Set* set) {
      if (set) SetItemsSelectableAndActive(*set);
    });
    return;
  }
  // Without a list every chosen set is on show at once.
  while (!setQueue.empty())
    if (Game::Set* set = DequeueSets()) SetItemsSelectableAndActive(*set);
}

void Scene::ShowStartCounts() {
  Game::HudSceneBase* view = sceneView.Get();
  if (!view) return;
  const int n = static_cast<int>(selectedSets.size());
  // Nothing is done yet at the start, so the total and the remaining count are the same number.
  view->ShowItemCount(n, n);
  view->SetupSpecialItems(static_cast<int>(playerSpecialItemCount.size()), gameManager ? gameManager->MaxSpecialItemsInScene() : 0,
                          sceneModeInfo.specialItem);
  view->SetupHiddenItems(static_cast<int>(playerHiddenItemCount.size()), gameManager ? gameManager->MaxHiddenItemsInScene() : 0,
                         sceneModeInfo.hiddenItem);
}

// Prepares the entry animation now but starts it when the player can see it. In both cases
// OnStartAnimInComplete follows: through the view's callback, or directly when there is no view.
void Scene::PlayAnimIn() {
  Core::TransitionManager* transitions = transitionManager.Get();
  // No transition manager, or one in state None, means that no transition will end later to
  // trigger the start, so waiting would leave the level without its entry.
  const bool isNow = !transitions || transitions->TransitionState() == Core::TransitionManager::State::None;
  Game::HudSceneBase* view = sceneView.Get();
  if (view) animIn_ = view->SetupAnimIn(gameMode ? gameMode->GetSceneMode() : Game::SceneMode::None, [this] { OnStartAnimInComplete(); });
  // The entry plays once: at once, or when the screen that brings the player here ends its transition.
  const auto start = [this] {
    if (isAnimInStarted_) return;
    // Set before the animation starts, so a second trigger can't replay the entry or run its
    // completion twice.
    isAnimInStarted_ = true;
    if (Game::HudSceneBase* v = sceneView.Get())
      v->StartAnimIn(animIn_);
    else
      OnStartAnimInComplete();
  };
  if (isNow) {
    start();
    return;
  }
  // Only this location's controller is called back, and only while it lives.
  transitions->SetOnTransitionComplete(*this, [this, start] {
    // Unregistered on the first call, so that a later transition does not come back to this
    // controller.
    transitionManager->ClearOnTransitionComplete(*this);
    start();
  });
}

// Opens the display for play. Missing settings leave the pinch zoom off, and the list is made
// active before its sequence starts.
void Scene::StartDisplay() {
  if (Game::PinchZoom* zoom = pinchZoom.Get()) zoom->SetIsEnabled(playerSettings && playerSettings->IsPinchZoomEnabled());
  SetDisplayInteractable(true);
  if (itemList) {
    itemList->Owner()->SetActive(true);
    itemList->StartSequence();
  }
}

void Scene::PauseDisplay(bool isPaused) {
  // Resuming reads the setting again, so a change made during the pause takes effect, and a zoom
  // the player turned off stays off.
  if (Game::PinchZoom* zoom = pinchZoom.Get()) zoom->SetIsEnabled(!isPaused && playerSettings && playerSettings->IsPinchZoomEnabled());
  if (Game::HudSceneBase* view = sceneView.Get()) view->OnPause(isPaused);
}

// The view's own state wins when there is one; the stored flag answers for a location without a
// display.
bool Scene::GetIsDisplayInteractable() const {
  if (const Game::HudSceneBase* view = sceneView.Get()) return view->GetIsInteractable();
  return isDisplayInteractable_;
}

void Scene::SetDisplayInteractable(bool value) {
  isDisplayInteractable_ = value;
  if (Game::HudSceneBase* view = sceneView.Get()) view->SetIsInteractable(value);
}

// The miss-tap watcher asks this so that taps made while the lens is out do not count as misses.
bool Scene::GetIsMagnifyShowing() const {
  const Game::HudSceneBase* view = sceneView.Get();
  return view && view->IsMagnifyActiveAndEnabled();
}

void Scene::UpdateDisplayMagnify() {
  if (Game::HudSceneBase* view = sceneView.Get()) view->UpdateMagnify();
}

// The callback lifts the clock's pause when the view has finished the countdown. Without a view
// nothing would call back, so the pause is lifted at once.
void Scene::ShowTimerCountdown(int remaining) {
  Game::HudSceneBase* view = sceneView.Get();
  if (!view) {
    isCountDownTimerPaused = false;
    return;
  }
  view->ShowTimerCountdown(remaining, [this] { isCountDownTimerPaused = false; });
}

void Scene::ShowClock(int minutes, int seconds) {
  if (Game::HudSceneBase* view = sceneView.Get()) view->ShowTime(minutes, seconds);
}

// Returns whether the list accepted the find, which the caller uses for a warning; without a list
// the answer is true because there is no label to miss.
bool Scene::UpdateItemList(Game::Item& item, const std::function<void(Game::Set&)>& onNextSet) {
  const auto counter = [this](Game::Item*) {
    const int total = static_cast<int>(selectedSets.size());
    // The remaining number is worked out when the counter is called. With six sets, two clicked
    // and one timed out, it shows 3 of 6.
    PlayDisplay::ShowItemCount(*this, total, total - CountDone(selectedSets));
  };
  // Holds onNextSet by reference, so it is valid during this call and must not be kept by the list
  // for later.
  const auto next = [&onNextSet](Game::Set* set) {
    if (set) onNextSet(*set);
  };
  if (itemList) return itemList->UpdateItemList(&item, setQueue, [this] { return DequeueSets(); }, next, counter);
  // Without a list every set is out already: only the counter moves.
  counter(&item);
  return true;
}

// After a set's time runs out, the items of the set that replaces it are made selectable and join
// activeItems directly. Null items are skipped, as the loops over activeItems elsewhere do not
// test for them.
void Scene::UpdateListAfterSequenceTimeOut(Game::Item& item) {
  UpdateItemList(item, [this](Game::Set& set) {
    for (Game::Item* next : set.Items()) {
      if (!next) continue;
      MakeSelectable(*next);
      activeItems.push_back(next);
    }
  });
}

void Scene::FadeItemList(float duration, float alpha) {
  if (itemList) itemList->FadeItemList(duration, alpha);
}

void Scene::PauseSequence(bool isPaused) {
  if (itemList) itemList->PauseSequence(isPaused);
}

int Scene::ItemListDisplayCount() const { return itemList ? itemList->DisplayCount() : 0; }

void Scene::UpdateItemVisibility(Game::Item& item, float percentVisible) {
  if (itemList) itemList->UpdateItemVisibility(&item, percentVisible);
}

// Without a profile folder there is nowhere to write, so nothing is saved.
void Scene::SaveProgress() {
  if (!playerProgress || !playerProfiles) return;
  const auto folder = playerProfiles->GetPlayerProfileDataPath();
  if (!folder.empty()) playerProgress->Save(folder);
}

// The texts are reloaded before the list refreshes its labels, the same order as in SetupItemList.
void Scene::SetLanguage(const std::string& languageCode) {
  LoadLocationTexts(languageCode);
  if (itemList) itemList->RefreshList(languageCode, SceneName(), altWeighting);
}

Engine::Task<void> Scene::EnableMagnify(bool isEnabled, bool isImmediate) {
  // A reference of its own rather than a plain pointer: the view may disappear while the coroutine
  // waits, and the test after hiding relies on noticing that.
  const Engine::Ref<Game::HudSceneBase> view = sceneView;
  if (!view) co_return;
  // The button is blocked while the lens is on and released as soon as switching off begins.
  if (UI::UIButton* button = view->MagnifyButton()) button->SetInteractable(!isEnabled);
  if (isImmediate) {
    view->EnableMagnify(isEnabled);
    co_return;
  }
  if (isEnabled) {
    // Enabled before the showing animation, which would otherwise run on an inactive lens; when
    // hiding, the order is reversed so the animation can be seen to its end.
    view->EnableMagnify(true);
    co_await view->ShowMagnify();
    co_return;
  }
  if (!view->IsMagnifyActiveAndEnabled()) co_return;
  co_await view->HideMagnify();
  if (view) view->EnableMagnify(false);
}

// The back key follows the display: once SceneComplete has made it non-interactive, the key is no
// longer handled here.
bool Scene::CanHandleBackKey() const { return GetIsDisplayInteractable(); }

}  // namespace Controllers
