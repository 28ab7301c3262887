// The cards of the map: made for a new page, restored for a page built earlier, and refreshed
// from the progress (counts, all-found marks, completed and replay marks, the meter).
#include <algorithm>

#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/ui/EventSystem.h"
#include "game/Controllers/Map.h"
#include "game/Game/GameManager.h"
#include "game/Game/SceneLevels.h"
#include "game/Game/SceneLevelsCache.h"
#include "game/Player/PlayerProgress.h"
#include "game/Views/MapButton.h"
#include "game/Views/SceneCard.h"

namespace Controllers {

namespace {

// The delay of a card's scale-in.
float CardDelay() { return Engine::Random::Range(0.f, 0.5f); }

}  // namespace

// Makes the card for one entry of availableSceneInfos_ and returns its layout rect, or null when
// the index is out of range, a dependency is missing or the prefab yields no card. Only a finished
// card joins sceneCards_.
Engine::LayoutRect* Map::InstantiateSceneCard(int index, Engine::LayoutRect& parent) {
  if (index < 0 || index >= static_cast<int>(availableSceneInfos_.size())) return nullptr;
  if (!sceneCard || !container || !parent.Owner() || !playerProgress || !gameManager) return nullptr;
  const Game::SceneInfo info = availableSceneInfos_[static_cast<std::size_t>(index)];
  Views::SceneCard* card = container->InstantiatePrefabForComponent<Views::SceneCard>(*sceneCard, parent.Owner());
  if (!card) return nullptr;
  const std::string& n = info.name;
  const int s = playerProgress->GetSpecialItemCount(n);
  const int b = playerProgress->GetBonusItemCount(n);
  // With a stored count of 5 and the found flag set, the card starts at 4, and UpdateSceneCard
  // later raises it to 5 with animation.
  const bool fs = playerProgress->GetIsSpecialItemFound(n);
  const bool fb = playerProgress->GetIsBonusItemFound(n);
  // The item found in the last level is left out: the refresh after the intro pops it in.
  card->Setup(n, info.textId, info.thumbSprite, info.isCollectorsEdition, isUnlimitedMode_)
      .ShowSpecialItemCount(fs ? s - 1 : s, false)
      .ShowBonusItemCount(fb ? b - 1 : b, false);
  // A fresh find also holds back the all-found and completed marks, so a mark cannot appear before
  // the item that earned it.
  if (!fs && !fb) {
    const bool completed = playerProgress->GetIsSceneLevelsCompleted(n, isUnlimitedMode_);
    const int passes = playerProgress->GetPasses(n, isUnlimitedMode_);
    card->ShowAllFoundSpecialItems(!isUnlimitedMode_ && s >= gameManager->MaxSpecialItemsInScene(), false)
        .ShowAllFoundBonusItems(!isUnlimitedMode_ && b >= gameManager->MaxBonusItemsInScene(), false)
        .ShowCompleted(completed && passes == 0, false);
  }
  // One random draw serves both the card and cardSequence_. Drawing twice would let the sequence's
  // interval differ from the card's own wait.
  const float delay = CardDelay();
  card->ScaleIn().SetDelay(delay);
  cardSequence_.AppendInterval(delay);
  if (Views::MapButton* button = card->Button()) {
    // The info is captured by value, so a click does not depend on the list entry still being
    // there.
    button->onClick.ReplaceListeners([this, info] { Run("Map.OnSceneCardButtonClicked", OnSceneCardButtonClicked(info)); });
  }
  sceneCards_.emplace_back(card);
  return card->GetLayoutRect();
}

// The child object's name is the key into the progress, so it must equal the location's name. Full
// counts are shown with nothing held back, and the marks and the meter are left to
// UpdateSceneCard.
void Map::RestoreSceneCard(Engine::SceneObject& child) {
  Views::SceneCard* card = child.GetComponent<Views::SceneCard>();
  if (!card || !playerProgress) return;
  const std::string& n = child.Name();
  card->ShowSpecialItemCount(playerProgress->GetSpecialItemCount(n), false)
      .ShowBonusItemCount(playerProgress->GetBonusItemCount(n), false);
  card->ScaleIn().SetDelay(CardDelay());
  sceneCards_.emplace_back(card);
}

Engine::Task<void> Map::UpdateSceneCard(Engine::Ref<Views::SceneCard> card) {
  const Engine::Ref<Map> self(this);
  if (!card || !card->Owner() || !playerProgress || !gameManager) co_return;
  // A copy, because the name must stay valid across the await even if the card is destroyed
  // meanwhile.
  const std::string n = card->Owner()->Name();
  const int s = playerProgress->GetSpecialItemCount(n);
  const int b = playerProgress->GetBonusItemCount(n);
  const bool completed = playerProgress->GetIsSceneLevelsCompleted(n, isUnlimitedMode_);
  const int passes = playerProgress->GetPasses(n, isUnlimitedMode_);
  const int levelIndex = playerProgress->GetLevelIndex(n, isUnlimitedMode_);
  Game::SceneLevels* levels = nullptr;
  if (sceneLevelsCache_) {
    Engine::Task<Game::SceneLevels*> get = sceneLevelsCache_->GetSceneLevelsAsync(n);
    levels = co_await get;
  }
  // Both the map and the card may have gone during the wait for the level list.
  if (!self || !card) co_return;
  // A location without a level list counts as one of no levels.
  const int last = levels ? levels->GetLastLevelIndex(isUnlimitedMode_) : 0;
  // The completed flag alone is not enough, since it can stay set while a new pass runs. With a
  // last index of 11, a completed location at index 3 is not done, and at index 11 it is.
  const bool done = completed && levelIndex >= last;
  const bool animate = true;
  const Game::MapRules::CardMarks marks = Game::MapRules::GetCardMarks(completed, done, passes);
  card->ShowSpecialItemCount(s, animate).ShowBonusItemCount(b, animate);
  card->ShowAllFoundSpecialItems(!isUnlimitedMode_ && s >= gameManager->MaxSpecialItemsInScene(), animate)
      .ShowAllFoundBonusItems(!isUnlimitedMode_ && b >= gameManager->MaxBonusItemsInScene(), animate);
  card->ShowCompleted(marks.isCompleted, marks.popsCompleted).ShowReplay(marks.isReplay);
  Engine::Task<void> meter = UpdateSceneProgress(card, true, 0);
  co_await meter;
}

// Sets the meter from the stored level index. Without a level list there is no total to show, so
// the meter stays as it was.
Engine::Task<void> Map::UpdateSceneProgress(Engine::Ref<Views::SceneCard> card, bool animate, float delay) {
  const Engine::Ref<Map> self(this);
  if (!card || !card->Owner() || !sceneLevelsCache_ || !playerProgress) co_return;
  const std::string n = card->Owner()->Name();
  Engine::Task<Game::SceneLevels*> get = sceneLevelsCache_->GetSceneLevelsAsync(n);
  Game::SceneLevels* levels = co_await get;
  if (!self || !card || !levels) co_return;
  // A stored index past the list (a damaged file) shows a full meter, never "500 / 12".
  const int count = levels->GetCount(isUnlimitedMode_);
  // With 12 levels, index 7 shows as 7 and a negative index as 0. The clamp needs a count of at
  // least 0.
  card->ShowProgress(std::clamp(playerProgress->GetLevelIndex(n, isUnlimitedMode_), 0, count), count, animate, delay);
}

}  // namespace Controllers
