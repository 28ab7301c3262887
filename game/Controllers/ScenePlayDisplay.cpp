// Until a location carries the heads-up display and the float manager of its play screen, these
// only log what they would show: a location without them still plays to its end.
#include "game/Controllers/ScenePlayDisplay.h"

#include "game/Controllers/Scene.h"

namespace Controllers::PlayDisplay {

namespace {

const char* FloatName(Float kind) {
  switch (kind) {
    case Float::Score: return "score";
    case Float::SpeedBonus: return "speed bonus";
    case Float::Penalty: return "penalty";
    case Float::HiddenBonus: return "hidden bonus";
  }
  return "score";
}

}  // namespace

void ShowScore(Scene&, int score) { Scene::log->Debug("show score {Score}", score); }

void ShowItemCount(Scene&, int itemTotal, int itemCount) {
  Scene::log->Debug("show item count {ItemTotal} {ItemCount}", itemTotal, itemCount);
}

int GetComboScore(const Scene&) { return 1; }
void OnItemClicked(Scene&) {}
void OnHintClicked(Scene&) {}
void OnCompleted(Scene&) {}

void ShowFloat(Scene&, Float kind, int points, Engine::Vector3 position) {
  Scene::log->Debug("float {Kind} {Points} at {X} {Y}", {FloatName(kind), points, position.x, position.y});
}

bool GetIsTouched(const Scene&, Engine::Vector2) { return false; }

void SetupHint(Scene&, bool isEnabled) { Scene::log->Debug("hint button enabled {IsEnabled}", isEnabled); }
void SetupSuperHint(Scene&, bool isEnabled) { Scene::log->Debug("super hint button shown {IsShown}", isEnabled); }
void ShowHint(Scene&, float seconds, std::function<bool()>) { Scene::log->Debug("hint cool-down {Seconds}", seconds); }
void ShowSuperHint(Scene&, float seconds, std::function<void()>) {
  Scene::log->Debug("super hint cool-down {Seconds}", seconds);
}
void HideSuperHint(Scene&) { Scene::log->Debug("super hint button hidden"); }
bool GetIsSuperHintInteractable(const Scene&) { return true; }
void SetSuperHintInteractable(Scene&, bool) {}

void ShowSpecialItemFound(Scene&, int found, int maxInScene) {
  Scene::log->Debug("shields {Found} of {Max}", found, maxInScene);
}
void ShowBonusItemFound(Scene&, int found, int maxInScene) {
  Scene::log->Debug("robots {Found} of {Max}", found, maxInScene);
}
void ShowHiddenItemFound(Scene&, int found, int maxInScene) {
  Scene::log->Debug("characters {Found} of {Max}", found, maxInScene);
}
void PulseSpecialItemPanel(Scene&, bool) {}
void PulseBonusItemPanel(Scene&, bool) {}

bool GetIsZoomedIn(const Scene&) { return false; }
void ResetPinchZoom(Scene&) {}
void PanTo(Scene&, Engine::Vector3) {}

float CurrentMagnifyOrthographicSize(const Scene&) { return 0; }

}  // namespace Controllers::PlayDisplay
