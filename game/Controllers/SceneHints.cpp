// Hints and the super hint: the hint walks the shuffled list of findable items, the super hint
// points at the hidden shield, else at a robot. Either ends the level's hint and accuracy bonuses.
#include <algorithm>
#include <iterator>

#include "engine/authoring/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Template.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Scene.h"
#include "game/Controllers/ScenePlayDisplay.h"
#include "game/Core/ParticleHelper.h"
#include "game/Game/GameManager.h"
#include "game/Game/HintWalk.h"
#include "game/Game/InteractiveItem.h"
#include "game/Game/Item.h"
#include "game/Game/Scene.h"
#include "game/Playkit/EnumerableEx.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/Localize.h"

namespace Controllers {

namespace {

// Both the read and the write of the notice's opened count go through this one key, so the two
// must keep using the same string.
constexpr const char* OutOfHintsNotice = "dialog_outofhints.scene";
// An effect whose item was tapped jumps this far ahead, plays out at once and ends.
constexpr float HintEffectSkip = 27.0f;

// Missing settings count as no hints at all, so GetCanUseHint and ShowOutOfHints both work without
// a settings object.
Game::HintPolicy PolicyOf(const Player::PlayerSettings* settings) {
  return settings ? settings->CurrentHintMode() : Game::HintPolicy::None;
}

}  // namespace

// The new order is built in a separate vector because the shuffle reads activeItems while the loop
// runs; only then does it replace the list. hintIndex returns to 0 since an index into the old
// order means nothing in the new one.
void Scene::ShuffleHints() {
  std::vector<Game::Item*> shuffled;
  shuffled.reserve(activeItems.size());
  for (Game::Item* item : Playkit::EnumerableEx::Shuffle(activeItems, choices.Generator())) shuffled.push_back(item);
  activeItems = std::move(shuffled);
  hintIndex = 0;
}

// Reads the three sets of extras, so shields, robots and characters must be selected before this
// runs. With none placed, the log line carries an empty list.
void Scene::SetupHints() {
  // Named once, like the selected sets, so a scripted run can find what the super hint points at.
  std::string placed;
  const auto name = [&placed](const Game::Item* item) { placed += (placed.empty() ? "" : " ") + item->Id(); };
  std::for_each(activeSpecialItems.begin(), activeSpecialItems.end(), name);
  std::for_each(activeBonusItems.begin(), activeBonusItems.end(), name);
  std::for_each(activeHiddenItems.begin(), activeHiddenItems.end(), name);
  log->Information("placed {PlacedItems}", placed);
  const bool isSuperHintOn =
      playerSettings && playerSettings->CurrentSuperHintMode() == Player::PlayerSettings::SuperHintMode::On;
  // Hidden characters appear in the log line above but do not count here: the super hint can only
  // point at a shield or a robot, so a level with just a character gets no super hint button.
  PlayDisplay::SetupSuperHint(*this, isSuperHintOn && (!activeSpecialItems.empty() || !activeBonusItems.empty()));
  PlayDisplay::SetupHint(*this, GetCanUseHint());
}

// Adds the hints of this session to those stored for the level: 2 stored and 1 asked for now gives
// 3. Without progress or a game manager the stored part is 0 and only the session counts.
int Scene::GetHintCountForLevel() const {
  const int stored = playerProgress && gameManager
                         ? playerProgress->GetHintCountForLevel(SceneName(), gameManager->CurrentLevelIndex())
                         : 0;
  return stored + session.HintCount();
}

bool Scene::GetCanUseHint() const {
  return Game::GetCanUseHint(PolicyOf(playerSettings), GetHintCountForLevel(), activeItems.size());
}

// RequestHint comes last in the test because it spends the hint and starts the cool-down: a click
// without an effect to show, or one the policy refuses, must cost nothing.
void Scene::OnHintButtonClicked() {
  // The session counts the hint and its cool-down; the display shows them.
  if (!hintEffect || !GetCanUseHint() || !session.RequestHint(true)) return;
  EnableMagnify(false, false).Forget();
  ClearInactiveTimer();
  // The result indexes activeItems below without a range check, so it has to stay under the list's
  // current size. Anything that reorders the list should go through ShuffleHints, which restarts
  // the walk.
  const int index = Game::NextHintIndex(hintIndex, activeItems.size());
  PlayDisplay::OnHintClicked(*this);
  ShowHint(*activeItems[static_cast<std::size_t>(index)]);
}

// The request has already been counted when this runs, so the logged hintCount includes this hint.
// An interactive start item gets a second effect on its end item; that copy carries the end item's
// id, and ClearHintEffect finds it only under that id. The view pans to the start item alone.
void Scene::ShowHint(Game::Item& item) {
  log->Information("hint '{Item}' hintCount {HintCount}", item.Id(), session.HintCount());
  PlaySfx("hint");
  item.ShowHintOutline(true, true);
  InstantiateHintEffect(item, hintEffect);
  if (const auto* start = dynamic_cast<const Game::InteractiveStartItem*>(&item))
    if (Game::InteractiveEndItem* end = start->EndItem()) InstantiateHintEffect(*end, hintEffect);
  PlayDisplay::PanTo(*this, item.Owner()->GetTransform()->Position());
  PlayDisplay::ShowHint(*this, hintTimer);
}

// Decides, once the cool-down is over, whether the hint button comes back: true only for Usable.
// It also acts, switching the button off or opening the one-time notice, so it is not a plain
// query. Without progress the notice counts as seen once.
bool Scene::ShowOutOfHints() {
  const int noticesSeen = playerProgress ? playerProgress->GetDialogOpenedCount(OutOfHintsNotice) : 1;
  switch (Game::AfterHintCooldown(PolicyOf(playerSettings), GetHintCountForLevel(), activeItems.size(), noticesSeen)) {
    case Game::HintButtonAfterCooldown::Usable: return true;
    case Game::HintButtonAfterCooldown::NothingLeft: return false;
    case Game::HintButtonAfterCooldown::Disabled:
      PlayDisplay::SetupHint(*this, false);
      return false;
    case Game::HintButtonAfterCooldown::Notice: break;
  }
  // This branch uses playerProgress unchecked and so relies on the notice being chosen only when
  // progress exists. The count is saved before the dialog opens, so the notice is spent even if
  // the game ends while it is up.
  playerProgress->SetDialogOpenedCount(OutOfHintsNotice, 1);
  SaveProgress();
  if (dialogNotification) dialogNotification->Load();
  // With no dialog to show, the button is disabled directly, the same end state the close handler
  // below reaches.
  if (!dialogNotification || !dialogNotification->View()) {
    PlayDisplay::SetupHint(*this, false);
    return false;
  }
  // Display and scene stay blocked while the notice is open. The close handler undoes both, so
  // each thing switched off here needs its counterpart there.
  SetDisplayInteractable(false);
  EnableScene(false, true);
  dialogNotification->SetTitle(UI::Localize::GetText("OUT_OF_HINTS_TITLE")).SetBody(UI::Localize::GetText("OUT_OF_HINTS"));
  dialogNotification->OnAfterClose([this](DialogNotification&) {
    SetDisplayInteractable(true);
    PlayDisplay::SetupHint(*this, false);
    EnableScene(true, true);
  });
  dialogNotification->Open(0);
  return false;
}

// As with the plain hint, the request that spends the super hint is the last test. A shield is
// preferred; a robot is drawn only when no shield is left.
void Scene::OnSuperHintButtonClicked() {
  if (!superHintEffect || (activeSpecialItems.empty() && activeBonusItems.empty()) || !session.RequestSuperHint(true)) return;
  EnableMagnify(false, false).Forget();
  ClearInactiveTimer();
  Game::Item* target = nullptr;
  if (!activeSpecialItems.empty()) {
    target = *activeSpecialItems.begin();
  } else {
    // The set has no index access, so the pick is a number of steps from its start: with three
    // robots, a pick of 2 lands on the last. The first test has ensured that the set is not empty
    // here.
    const int pick = choices.Generator().Next(static_cast<std::int32_t>(activeBonusItems.size()));
    target = *std::next(activeBonusItems.begin(), pick);
  }
  ShowSuperHint(*target);
}

void Scene::ShowSuperHint(Game::Item& item) {
  log->Information("super hint '{Item}'", item.Id());
  PlaySfx("hint");
  item.ShowHintOutline(true, true);
  InstantiateHintEffect(item, superHintEffect);
  PlayDisplay::PanTo(*this, item.Owner()->GetTransform()->Position());
  PlayDisplay::ShowSuperHint(*this, superHintTimer);
}

// Passes the session's remaining times on to the dials. The ready flag is tested beside the time
// left so that the step in which a cool-down reaches 0 still draws the dial once, at its end.
void Scene::ShowHintCooldowns(const Game::PlaySession::Step& step) {
  if (step.hintReady || session.HintCooldownLeft() > 0) PlayDisplay::ShowHintLeft(*this, hintTimer, session.HintCooldownLeft());
  if (step.superHintReady || session.SuperHintCooldownLeft() > 0)
    PlayDisplay::ShowSuperHintLeft(*this, superHintTimer, session.SuperHintCooldownLeft());
  // A countdown that ran out in the same step has ended the level: no button comes back then.
  if (IsCompleted()) return;
  // ShowOutOfHints runs first, as the argument, so any notice or disabling happens before the
  // button gets its final state.
  if (step.hintReady) PlayDisplay::SetHintInteractable(*this, ShowOutOfHints());
  if (step.superHintReady) UpdateSuperHint();
}

// The last shield or robot may have been found during the cool-down, so availability is worked out
// afresh: the button returns if a target is left and disappears otherwise.
void Scene::UpdateSuperHint() {
  const bool available = !activeSpecialItems.empty() || !activeBonusItems.empty();
  log->Debug("superHintAvailable {SuperHintAvailable} activeSpecialItems {ActiveSpecialItems} activeBonusItems {ActiveBonusItems}",
             available, activeSpecialItems.size(), activeBonusItems.size());
  if (available)
    PlayDisplay::SetSuperHintInteractable(*this, true);
  else
    PlayDisplay::HideSuperHint(*this);
}

// While the super hint cools down its button is off, and nothing is done here; ShowHintCooldowns
// makes the same update when the time is up.
void Scene::CheckSuperHint() {
  if (PlayDisplay::GetIsSuperHintInteractable(*this)) UpdateSuperHint();
}

void Scene::InstantiateHintEffect(Game::Item& item, const Engine::Template* effect) {
  if (!effect) return;
  Engine::SceneObject* copy = Engine::Instantiate(*effect, scene ? scene->Owner() : nullptr);
  if (!copy) return;
  copy->GetTransform()->SetPosition(item.Owner()->GetTransform()->Position());
  // The item's id becomes the effect's name, and ClearHintEffect looks it up by that name.
  copy->SetName(item.Id());
  // The effect ends itself; it may outlive the controller when the location unloads.
  copy->AddDestroyListener([self = Engine::Ref<Scene>(this), copy] {
    // The reference is tested because the controller may be gone by then. Erasing an effect that
    // ClearHintEffect has already dropped does nothing.
    if (self) self->hintEffects.erase(copy);
  });
  hintEffects.insert(copy);
}

// Collects the matches first and erases in a second loop, since erasing from hintEffects while
// iterating over it would invalidate the iterator. Two hints for one item leave two effects with
// the same name, and both are cleared.
void Scene::ClearHintEffect(const std::string& id) {
  std::vector<Engine::SceneObject*> marked;
  for (Engine::SceneObject* effect : hintEffects)
    if (effect->Name() == id) marked.push_back(effect);
  for (Engine::SceneObject* effect : marked) {
    if (auto* helper = effect->GetComponent<Core::ParticleHelper>()) helper->SetPlaybackTime(HintEffectSkip);
    hintEffects.erase(effect);
  }
}

}  // namespace Controllers
