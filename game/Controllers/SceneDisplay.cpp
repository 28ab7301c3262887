// What the controller asks of the heads-up display, its item list and the pinch zoom, in one place.
// A location scene without a display still plays: every chosen set is findable at once, the
// whole camera view counts as the safe area, and the entry animation is over at once.
#include <algorithm>

#include "engine/world/Camera.h"
#include "game/Controllers/Scene.h"
#include "game/Core/Config.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/Scene.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/Set.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"

namespace Controllers {

void Scene::SetupItemList(bool isSilhouette, const std::string& languageCode) {
  (void)isSilhouette;
  LoadLocationTexts(languageCode);
}

void Scene::LoadLocationTexts(const std::string& languageCode) {
  locationTexts.clear();
  std::vector<std::string> languages;
  if (const auto* config = container ? container->TryResolve<Core::Config>() : nullptr) languages = config->SupportedLanguages();
  if (std::find(languages.begin(), languages.end(), languageCode) == languages.end() && !languageCode.empty())
    languages.push_back(languageCode);
  std::vector<std::string> names;
  if (gameManager && gameManager->GetSceneInfos()) names = gameManager->GetSceneInfos()->GetScenesInEdition(false);
  const std::string name = SceneName();
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  // The list may change language in the menu, so a text must suit every language it can show.
  for (const std::string& language : languages) locationTexts.emplace_back(language, name, languages, names);
}

void Scene::SetupDisplay(Player::PlayerSettings::TimeMode timeMode) {
  (void)timeMode;
  // The camera's view stands in for the display's areas.
  const Engine::Camera* c = cam.Get();
  const float height = c ? c->OrthographicSize() : defaultOrthographicSize;
  const float width = c ? height * c->Aspect() : height * 1.6f;
  const Engine::Vector3 centre = c ? c->Owner()->GetTransform()->Position() : Engine::Vector3{};
  safeAreaBounds = {{centre.x, centre.y, 0}, {width, height, 1}};
  clipBounds = safeAreaBounds;
  exclusionBounds = {{centre.x, centre.y - 4 * height, 0}, {0, 0, 0}};
}

void Scene::SetupBonusPanel() {}

void Scene::FillItemList() {
  // Without a list every chosen set is on show at once.
  while (!setQueue.empty())
    if (Game::Set* set = DequeueSets()) SetItemsSelectableAndActive(*set);
}

void Scene::ShowStartCounts() {}

void Scene::PlayAnimIn() {
  Core::TransitionManager* transitions = transitionManager.Get();
  if (!transitions || transitions->TransitionState() == Core::TransitionManager::State::None) {
    OnStartAnimInComplete();
    return;
  }
  transitions->SetOnTransitionComplete([this] {
    transitionManager->SetOnTransitionComplete(nullptr);
    OnStartAnimInComplete();
  });
}

void Scene::StartDisplay() { SetDisplayInteractable(true); }

void Scene::PauseDisplay(bool isPaused) { (void)isPaused; }

bool Scene::GetIsDisplayInteractable() const { return isDisplayInteractable_; }

void Scene::SetDisplayInteractable(bool value) { isDisplayInteractable_ = value; }

bool Scene::GetIsMagnifyShowing() const { return false; }

void Scene::UpdateDisplayMagnify() {}

void Scene::ShowTimerCountdown(int remaining) {
  (void)remaining;
  isCountDownTimerPaused = false;
}

void Scene::ShowClock(int minutes, int seconds) {
  (void)minutes;
  (void)seconds;
}

void Scene::UpdateListAfterSequenceTimeOut(Game::Item& item) { (void)item; }

void Scene::FadeItemList(float duration, float alpha) {
  (void)duration;
  (void)alpha;
}

void Scene::PauseSequence(bool isPaused) { (void)isPaused; }

int Scene::ItemListDisplayCount() const { return 0; }

void Scene::UpdateItemVisibility(Game::Item& item, float percentVisible) {
  (void)item;
  (void)percentVisible;
}

void Scene::SaveProgress() {
  if (!playerProgress || !playerProfiles) return;
  const auto folder = playerProfiles->GetPlayerProfileDataPath();
  if (!folder.empty()) playerProgress->Save(folder);
}

void Scene::SetLanguage(const std::string& languageCode) { LoadLocationTexts(languageCode); }

Engine::Task<void> Scene::EnableMagnify(bool isEnabled, bool isImmediate) {
  (void)isEnabled;
  (void)isImmediate;
  return Engine::Tasks::CompletedTask();
}

bool Scene::CanHandleBackKey() const { return GetIsDisplayInteractable(); }

}  // namespace Controllers
