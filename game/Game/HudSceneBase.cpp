/*
 * Runs the parts of the play-screen display that its variants share: counters, timer, score, hint
 * buttons with their dials, and questions about areas and touches. Deserialize wires the
 * references, then Start caches the camera, the timer label's resting position and the touchable
 * images for later calls. A reference may be empty, and the methods then skip that part or give an
 * empty answer. The low-time notice and the super hint's exit each own a sequence, which is killed
 * before a new one replaces it.
 */
#include "game/Game/HudSceneBase.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Tweens.h"
#include "game/UI/Localize.h"

namespace Game {

namespace Tw = Engine::Tweening;

// A null rect gives default bounds. Camera::Main() covers a call made before Start has cached a
// camera; with no camera at all the corners stay in screen units.
Engine::Bounds HudSceneBase::ToWorldBounds(const Engine::LayoutRect* rect) const {
  if (!rect) return {};
  const Engine::Rect screen = Engine::UI::RectUtility::ScreenRect(*rect);
  const Engine::Camera* cam = mainCamera_.Get() ? mainCamera_.Get() : Engine::Camera::Main();
  // The UI's world is the screen: the rect's corners become world points through the camera.
  Engine::Vector3 a{screen.x, screen.y, 0};
  Engine::Vector3 b{screen.x + screen.width, screen.y + screen.height, 0};
  if (cam) {
    a = cam->ScreenToWorldPoint(a);
    b = cam->ScreenToWorldPoint(b);
  }
  Engine::Bounds bounds;
  // Sorted per axis, so the minimum stays the minimum even if the camera maps the two corners in
  // the opposite order.
  bounds.SetMinMax({std::fmin(a.x, b.x), std::fmin(a.y, b.y), 0}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y), 0});
  return bounds;
}

Engine::Bounds HudSceneBase::GetSafeAreaBounds() const { return ToWorldBounds(safeAreaRect.Get()); }
Engine::Bounds HudSceneBase::GetClipBounds() const { return ToWorldBounds(clipRect.Get()); }
Engine::Bounds HudSceneBase::GetExclusionBounds() { return ToWorldBounds(exclusionRect.Get()); }

void HudSceneBase::Start() {
  SetIsInteractable(false);
  mainCamera_ = Engine::Camera::Main();
  // Taken before any countdown runs, since ShowTimerCountdown slides the label to y 0 and puts it
  // back at this position afterwards.
  if (Engine::UI::Label* label = timeRemainLabel.Get())
    if (Engine::LayoutRect* rect = label->GetLayoutRect()) timerLabelPos_ = rect->AnchoredPosition();
  // Comes before the images are gathered, so whatever a variant switches off in OnStart stays out
  // of the touch list.
  OnStart();
  touchedImages_.clear();
  if (!Owner()) return;
  for (Engine::UI::Image* image : Owner()->GetComponentsInChildren<Engine::UI::Image>())
    if (image->RaycastTarget() && image->GetIsActiveAndEnabled())
      if (Engine::LayoutRect* rect = image->GetLayoutRect()) touchedImages_.emplace_back(rect);
}

bool HudSceneBase::GetIsTouched(Engine::Vector2 point) const {
  for (const auto& ref : touchedImages_)
    if (const Engine::LayoutRect* rect = ref.Get(); rect && Engine::UI::RectUtility::RectangleContainsScreenPoint(*rect, point))
      return true;
  return false;
}

void HudSceneBase::StartAnimIn(Engine::Tweening::Sequence& sequence) { sequence.Play(); }

std::string HudSceneBase::FormatItemCount(int itemTotal, int itemCount) {
  // itemCount is what is left, hence the subtraction: 12 sets with 5 left read "07 / 12". The
  // invariant culture keeps the player's language from changing the digits.
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:00} / {1:00}", itemTotal - itemCount, itemTotal);
}

void HudSceneBase::SplitTime(float time, int& min, int& sec) {
  // 125 seconds give 2 and 5. The cap touches the minutes alone; the seconds are the remainder of
  // the whole time.
  min = std::min(static_cast<int>(time / 60), 59);
  sec = static_cast<int>(std::fmod(time, 60.0f));
}

void HudSceneBase::ShowItemCount(int itemTotal, int itemCount) {
  if (Engine::UI::Label* label = itemCountLabel.Get()) label->SetText(FormatItemCount(itemTotal, itemCount));
}

void HudSceneBase::SetupTime(float time, bool isEnabled) {
  if (!isEnabled) return;
  int min = 0;
  int sec = 0;
  SplitTime(time, min, sec);
  if (PanelTime* panel = panelTime.Get()) panel->ShowTime(min, sec);
}

void HudSceneBase::ShowTime(int min, int sec) {
  PanelTime* panel = panelTime.Get();
  // Unlike SetupTime, which writes to the panel whatever its state, this leaves an inactive panel
  // alone.
  if (panel && panel->GetIsActiveAndEnabled()) panel->ShowTime(min, sec);
}

void HudSceneBase::ShowScore(int newScore) {
  if (PanelScore* panel = panelScore.Get()) panel->ShowScore(newScore);
}

UI::UIButton* HudSceneBase::SuperHintButton() const {
  return superHintButtonContainer ? superHintButtonContainer->Button() : nullptr;
}
UI::UIButton* HudSceneBase::HintButton() const { return hintButtonContainer ? hintButtonContainer->Button() : nullptr; }
UI::UIButton* HudSceneBase::MenuButton() const { return menuButtonContainer ? menuButtonContainer->Button() : nullptr; }
UI::UIButton* HudSceneBase::MagnifyButton() const {
  return magnifyButtonContainer ? magnifyButtonContainer->Button() : nullptr;
}

ItemList* HudSceneBase::GetItemList(SceneMode sceneMode) const {
  if (sceneMode == SceneMode::Silhouette) return itemListSilhouette.Get();
  return itemListWord.Get();
}

void HudSceneBase::SetupHint(bool isEnabled) {
  // This can only turn the hint off; true leaves the container as it is, whereas SetupSuperHint
  // sets the active state both ways.
  if (!isEnabled)
    if (UI::UIButtonContainer* container = hintButtonContainer.Get()) container->SetDisabled();
}

void HudSceneBase::SetupSuperHint(bool isEnabled) {
  if (UI::UIButtonContainer* container = superHintButtonContainer.Get()) container->SetActive(isEnabled);
}

namespace {

void ShowDial(UI::StopWatch* watch, UI::UIButton* button, float t, float left) {
  // With nothing left the button is not touched, so a closing call with 0 cannot undo
  // SetHintInteractable(true). The watch is still told, so it gets that last 0 too.
  if (button && left > 0) button->SetInteractable(false);
  if (watch) watch->ShowLeft(t, left);
}

}  // namespace

void HudSceneBase::ShowHint(float t, float left) { ShowDial(hintStopWatch.Get(), HintButton(), t, left); }

void HudSceneBase::ShowSuperHint(float t, float left) { ShowDial(superHintStopWatch.Get(), SuperHintButton(), t, left); }

float HudSceneBase::HintCooldownSpan(float t) const { return UI::StopWatch::SpanOf(hintStopWatch.Get(), t); }

float HudSceneBase::SuperHintCooldownSpan(float t) const { return UI::StopWatch::SpanOf(superHintStopWatch.Get(), t); }

void HudSceneBase::SetHintInteractable(bool isInteractable) {
  if (UI::UIButton* button = HintButton()) button->SetInteractable(isInteractable);
}

void HudSceneBase::SetSuperHintInteractable(bool isInteractable) {
  if (UI::UIButton* button = SuperHintButton()) button->SetInteractable(isInteractable);
}

void HudSceneBase::HideSuperHint() {
  // Switched off at once, so the button cannot be used while it waits and shrinks. With the
  // default fields the container holds for 0.2 s, shrinks for 0.3 s and is deactivated at 0.5 s.
  if (UI::UIButton* button = SuperHintButton()) button->SetInteractable(false);
  UI::UIButtonContainer* container = superHintButtonContainer.Get();
  Engine::LayoutRect* rect = container ? container->RectTransform() : nullptr;
  if (!rect) return;
  hideSuperHintSequence_.Kill();
  hideSuperHintSequence_ = Tw::NewSequence().SetTarget(this);
  hideSuperHintSequence_.AppendInterval(hideHintDelay);
  hideSuperHintSequence_.Append(Tw::DoScale(rect, Engine::Vector3{0, 0, 0}, hideHintDuration));
  // Held as a Ref and tested again at the end, because the container may be gone by then.
  const Engine::Ref<UI::UIButtonContainer> target(container);
  hideSuperHintSequence_.OnComplete([target] {
    if (target) target->SetActive(false);
  });
}

void HudSceneBase::ShowTimerCountdown(int remaining, std::function<void()> onComplete) {
  Engine::UI::Label* label = timeRemainLabel.Get();
  Engine::LayoutRect* rect = label ? label->GetLayoutRect() : nullptr;
  // With no label to animate the callback runs at once, so a caller that waits for it still moves
  // on.
  if (!label || !rect || !label->Owner()) {
    if (onComplete) onComplete();
    return;
  }
  const std::string text = UI::Localize::GetText(TimeRemainingTerm);
  label->SetText(Engine::Text::Format(text, remaining));
  label->Owner()->SetActive(true);
  timerSequence_.Kill();
  // In seconds: the slide runs from 0 to 2, the interval holds until 3, then fade and shrink start
  // together and end at 4 and 4.5. Changing the slide or the interval means moving the two inserts
  // at 3 as well.
  timerSequence_ = Tw::NewSequence().SetTarget(this).SetEase(Tw::Ease::OutQuad);
  timerSequence_.Insert(0, Tw::DoAnchorPosY(rect, 0, 2));
  timerSequence_.AppendInterval(1);
  timerSequence_.Insert(3, Tw::DoScale(rect, Engine::Vector3{0, 0, 0}, 1.5f));
  timerSequence_.Insert(3, Tw::DoFade(label, 0, 1));
  const Engine::Ref<Engine::UI::Label> target(label);
  timerSequence_.OnComplete([this, target, done = std::move(onComplete)] {
    // Hidden first, then position, scale and alpha are reset, so the reset is not seen and the
    // next notice starts from the same state.
    if (Engine::UI::Label* l = target.Get()) {
      if (l->Owner()) l->Owner()->SetActive(false);
      if (Engine::LayoutRect* r = l->GetLayoutRect()) {
        r->SetAnchoredPosition(timerLabelPos_);
        r->SetLocalScale({1, 1, 1});
      }
      l->SetAlpha(1);
    }
    if (done) done();
  });
}

void HudSceneBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelTime", panelTime);
  ctx.ReadRef(data, "panelScore", panelScore);
  ctx.ReadRef(data, "panelBottom", panelBottom);
  ctx.ReadRef(data, "safeAreaRect", safeAreaRect);
  ctx.ReadRef(data, "clipRect", clipRect);
  ctx.ReadRef(data, "exclusionRect", exclusionRect);
  ctx.ReadRef(data, "itemListWord", itemListWord);
  ctx.ReadRef(data, "itemListSilhouette", itemListSilhouette);
  ctx.ReadRef(data, "itemCountLabel", itemCountLabel);
  ctx.ReadRef(data, "timeRemainLabel", timeRemainLabel);
  ctx.ReadRef(data, "menuButtonContainer", menuButtonContainer);
  ctx.ReadRef(data, "hintButtonContainer", hintButtonContainer);
  ctx.ReadRef(data, "superHintButtonContainer", superHintButtonContainer);
  ctx.ReadRef(data, "magnifyButtonContainer", magnifyButtonContainer);
  ctx.ReadRef(data, "superHintStopWatch", superHintStopWatch);
  ctx.ReadRef(data, "hintStopWatch", hintStopWatch);
  ctx.Read(data, "hideHintDuration", hideHintDuration);
  ctx.Read(data, "hideHintDelay", hideHintDelay);
}

}  // namespace Game
