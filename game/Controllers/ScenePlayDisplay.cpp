// Each call goes to the location's heads-up display, float manager or pinch zoom when the scene
// carries one; a location without them still plays to its end, and the debug line says what was
// shown either way.
#include "game/Controllers/ScenePlayDisplay.h"

#include "game/Controllers/Scene.h"
#include "game/Game/HudSceneBase.h"
#include "game/Game/PinchZoom.h"
#include "game/Game/ScoreFloatManager.h"
#include "game/Loomlog/ILog.h"
#include "game/UI/UIButton.h"

namespace Controllers::PlayDisplay {

namespace {

// Null when the location has no display, so each caller tests the result before using it.
Game::HudSceneBase* Hud(const Scene& scene) { return scene.sceneView.Get(); }
Game::PinchZoom* Zoom(const Scene& scene) { return scene.pinchZoom.Get(); }

// The switch has no default, which lets a compiler with enum warnings on point out a new kind that
// has no name here. The last return covers a value outside the enumerators.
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

void ShowScore(Scene& scene, int score) {
  Scene::log->Debug("show score {Score}", score);
  if (auto* hud = Hud(scene)) hud->ShowScore(score);
}

void ShowItemCount(Scene& scene, int itemTotal, int itemCount) {
  Scene::log->Debug("show item count {ItemTotal} {ItemCount}", itemTotal, itemCount);
  if (auto* hud = Hud(scene)) hud->ShowItemCount(itemTotal, itemCount);
}

// 1 is the neutral multiplier, so finds in a location without a display score their plain value.
int GetComboScore(const Scene& scene) {
  const auto* hud = Hud(scene);
  return hud ? hud->GetComboScore() : 1;
}

void OnItemClicked(Scene& scene) {
  if (auto* hud = Hud(scene)) hud->OnItemClicked();
}

void OnHintClicked(Scene& scene) {
  if (auto* hud = Hud(scene)) hud->OnHintClicked();
}

// The display gets its completion call while it still takes input, and is switched off right
// after.
void OnCompleted(Scene& scene) {
  if (auto* hud = Hud(scene)) {
    hud->OnCompleted();
    hud->SetIsInteractable(false);
  }
}

// Logged before the manager is looked up, so a location without floating scores still leaves a
// trace of each award. A new Float kind needs a case here and in FloatName.
void ShowFloat(Scene& scene, Float kind, int points, Engine::Vector3 position) {
  Scene::log->Debug("float {Kind} {Points} at {X} {Y}", {FloatName(kind), points, position.x, position.y});
  Game::ScoreFloatManager* floats = scene.scoreFloatManager;
  if (!floats) return;
  switch (kind) {
    case Float::Score: floats->ShowScore(points, position); break;
    case Float::SpeedBonus: floats->ShowSpeedBonus(points, position); break;
    case Float::Penalty: floats->ShowPenalty(points, position); break;
    case Float::HiddenBonus: floats->ShowHiddenBonus(points, position); break;
  }
}

// Without a display nothing can cover the picture, so no point counts as touching the interface.
bool GetIsTouched(const Scene& scene, Engine::Vector2 point) {
  const auto* hud = Hud(scene);
  return hud && hud->GetIsTouched(point);
}

// Sets whether the button is enabled for the level; SetHintInteractable is the separate switch
// used around cool-downs.
void SetupHint(Scene& scene, bool isEnabled) {
  Scene::log->Debug("hint button enabled {IsEnabled}", isEnabled);
  if (auto* hud = Hud(scene)) hud->SetupHint(isEnabled);
}

void SetupSuperHint(Scene& scene, bool isEnabled) {
  Scene::log->Debug("super hint button shown {IsShown}", isEnabled);
  if (auto* hud = Hud(scene)) hud->SetupSuperHint(isEnabled);
}

// The display may lengthen the cool-down by its dial animation. Without one the span is the bare
// time: 30 seconds stay 30, and the session can count down all the same.
float HintCooldown(const Scene& scene, float seconds) {
  const auto* hud = Hud(scene);
  return hud ? hud->HintCooldownSpan(seconds) : seconds;
}

float SuperHintCooldown(const Scene& scene, float seconds) {
  const auto* hud = Hud(scene);
  return hud ? hud->SuperHintCooldownSpan(seconds) : seconds;
}

// Starts the dial with the whole span left. Both values are needed: `seconds` is the nominal
// cool-down, while the time left is measured on the span from HintCooldown. Passing `seconds`
// twice would leave out the dial's animation time.
void ShowHint(Scene& scene, float seconds) {
  Scene::log->Debug("hint cool-down {Seconds}", seconds);
  ShowHintLeft(scene, seconds, HintCooldown(scene, seconds));
}

void ShowSuperHint(Scene& scene, float seconds) {
  Scene::log->Debug("super hint cool-down {Seconds}", seconds);
  ShowSuperHintLeft(scene, seconds, SuperHintCooldown(scene, seconds));
}

// Writes no debug line, unlike ShowHint, because ShowHintCooldowns calls it again and again while
// a cool-down runs.
void ShowHintLeft(Scene& scene, float seconds, float left) {
  if (auto* hud = Hud(scene)) hud->ShowHint(seconds, left);
}

void ShowSuperHintLeft(Scene& scene, float seconds, float left) {
  if (auto* hud = Hud(scene)) hud->ShowSuperHint(seconds, left);
}

void SetHintInteractable(Scene& scene, bool value) {
  if (auto* hud = Hud(scene)) hud->SetHintInteractable(value);
}

void HideSuperHint(Scene& scene) {
  Scene::log->Debug("super hint button hidden");
  if (auto* hud = Hud(scene)) hud->HideSuperHint();
}

// Lets CheckSuperHint tell a button that is ready from one still cooling down. A missing display
// and a display without the button give the same answer, true.
bool GetIsSuperHintInteractable(const Scene& scene) {
  const auto* hud = Hud(scene);
  const UI::UIButton* button = hud ? hud->SuperHintButton() : nullptr;
  // Without a button no cool-down runs.
  return !button || button->Interactable();
}

void SetSuperHintInteractable(Scene& scene, bool value) {
  if (auto* hud = Hud(scene)) hud->SetSuperHintInteractable(value);
}

// Here and in the two methods below, the counts are only passed on; the caller has to supply the
// number found and the location's maximum.
void ShowSpecialItemFound(Scene& scene, int found, int maxInScene) {
  Scene::log->Debug("shields {Found} of {Max}", found, maxInScene);
  if (auto* hud = Hud(scene)) hud->ShowSpecialItemFound(found, maxInScene);
}

void ShowBonusItemFound(Scene& scene, int found, int maxInScene) {
  Scene::log->Debug("robots {Found} of {Max}", found, maxInScene);
  if (auto* hud = Hud(scene)) hud->ShowBonusItemFound(found, maxInScene);
}

void ShowHiddenItemFound(Scene& scene, int found, int maxInScene) {
  Scene::log->Debug("characters {Found} of {Max}", found, maxInScene);
  if (auto* hud = Hud(scene)) hud->ShowHiddenItemFound(found, maxInScene);
}

// Null when the display or the icon for this count is missing, so the caller must check before
// using it as the target of the flight.
Engine::SceneObject* SpecialItemIcon(Scene& scene, int count) {
  auto* hud = Hud(scene);
  Engine::UI::Image* icon = hud ? hud->GetSpecialItemIcon(count) : nullptr;
  return icon ? icon->Owner() : nullptr;
}

Engine::SceneObject* DisplayRoot(Scene& scene) {
  auto* hud = Hud(scene);
  return hud ? hud->Owner() : nullptr;
}

// Starts or clears the pulse as a task that nobody waits for; Forget lets the caller go on at
// once. Both branches must return the same task type for the conditional to compile.
void PulseSpecialItemPanel(Scene& scene, bool isOn) {
  if (auto* hud = Hud(scene)) (isOn ? hud->ShowSpecialItemAvailable() : hud->ClearShowSpecialItemAvailable()).Forget();
}

void PulseBonusItemPanel(Scene& scene, bool isOn) {
  if (auto* hud = Hud(scene)) (isOn ? hud->ShowBonusItemAvailable() : hud->ClearShowBonusItemAvailable()).Forget();
}

// False without a pinch zoom, since the whole picture is then in view.
bool GetIsZoomedIn(const Scene& scene) {
  const auto* zoom = Zoom(scene);
  return zoom && zoom->GetIsZoomedIn();
}

// The view goes back to the whole picture before the zoom is disabled, so the reset is done while
// the component is still on.
void ResetPinchZoom(Scene& scene) {
  if (auto* zoom = Zoom(scene)) {
    zoom->ResetPinchZoom();
    zoom->SetIsEnabled(false);
  }
}

// Does nothing in a location without a pinch zoom, so the hints can call it on any platform
// without asking first.
void PanTo(Scene& scene, Engine::Vector3 position) {
  if (auto* zoom = Zoom(scene)) zoom->PanTo(position);
}

// Callers that remember the value should take 0 as no lens size, not as a size.
float CurrentMagnifyOrthographicSize(const Scene& scene) {
  const auto* hud = Hud(scene);
  return hud ? hud->CurrentMagnifyOrthographicSize() : 0;
}

}  // namespace Controllers::PlayDisplay
