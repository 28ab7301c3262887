/*
 * Fills in one map card and animates its changes. Setup writes the fixed content and hides the
 * completed and replay marks, then the Show calls, which return the card so they can be chained,
 * switch parts on or off and pop those that changed. Tweens the card starts itself collect in one
 * list, which Hide, ScaleIn and destruction empty, so a pop must be started after ScaleIn to
 * survive it. The progress meter keeps and stops its own animation.
 */
#include "game/Views/SceneCard.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/UI/Localize.h"
#include "game/Views/MapButton.h"
#include "game/Views/SceneProgress.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::SceneCard, "Views.SceneCard");

namespace Views {

namespace Tw = Engine::Tweening;

namespace {

// Looks at the whole hierarchy, so a part that is switched on still counts as not shown while the
// card or another parent is off. A null part or one without an owner is not shown either.
bool GetIsShown(const Engine::Component* part) { return part && part->Owner() && part->Owner()->ActiveInHierarchy(); }

}  // namespace

// The remembered counts and completed state are not reset here, so the same values shown again
// after a second Setup do not pop.
SceneCard& SceneCard::Setup(const std::string& id, const std::string& textId, Engine::Sprite* thumb,
                            bool isCollectorsEdition, bool isUnlimitedMode) {
  if (Owner()) Owner()->SetName(id);
  if (UI::Localize* label = sceneName.Get()) label->SetTerm(textId);
  if (Engine::UI::Image* picture = scene.Get()) picture->SetSprite(thumb);
  ViewParts::SetShown(collectorsEditionBadge.Get(), isCollectorsEdition);
  if (SceneProgress* meter = sceneProgress.Get()) meter->Setup();
  ViewParts::SetShown(completed.Get(), false);
  ViewParts::SetShown(replay.Get(), false);
  ViewParts::SetShown(shields.Get(), !isUnlimitedMode);
  ViewParts::SetShown(robots.Get(), !isUnlimitedMode);
  return *this;
}

// The scale is set to 0 at once, before the tween gets its first step, so the part does not flash
// at full size. The tween goes into tweens_ so that KillTweens can reach it.
void SceneCard::Pop(const Engine::Component* part) {
  Engine::Transform* t = ViewParts::TransformOf(part);
  if (!t) return;
  t->SetLocalScale({0, 0, 0});
  tweens_.push_back(Tw::DoScale(t, 1.f, updateDuration).SetEase(Tw::Ease::OutBack));
}

// `last` is the caller's remembered count and is updated even without animation. From 0, a count
// of 3 shows the label and pops it; 3 again changes nothing; 0 hides the label. A 3 first shown
// unanimated will not pop in a later animated call.
void SceneCard::ShowCount(Engine::UI::Label* label, int count, int& last, bool animate) {
  ViewParts::SetShown(label, count > 0);
  ViewParts::SetText(label, std::to_string(count));
  if (count == last) return;
  last = count;
  if (animate) Pop(label);
}

SceneCard& SceneCard::ShowSpecialItemCount(int count, bool animate) {
  ShowCount(specialItemCount.Get(), count, lastSpecialItemCount_, animate);
  return *this;
}

SceneCard& SceneCard::ShowBonusItemCount(int count, bool animate) {
  ShowCount(bonusItemCount.Get(), count, lastBonusItemCount_, animate);
  return *this;
}

void SceneCard::ShowAllFound(Engine::UI::Image* mark, bool allFound, bool animate) {
  // Must be read before SetShown changes the state. Since it is the visible state and not a
  // remembered flag, a mark that was on under an inactive card counts as newly found and pops.
  const bool wasShown = GetIsShown(mark);
  ViewParts::SetShown(mark, allFound);
  if (allFound && !wasShown && animate) Pop(mark);
}

SceneCard& SceneCard::ShowAllFoundSpecialItems(bool allFound, bool animate) {
  ShowAllFound(shieldsAllFound.Get(), allFound, animate);
  return *this;
}

SceneCard& SceneCard::ShowAllFoundBonusItems(bool allFound, bool animate) {
  ShowAllFound(robotsAllFound.Get(), allFound, animate);
  return *this;
}

SceneCard& SceneCard::ShowCompleted(bool isCompleted, bool animate) {
  ViewParts::SetShown(completed.Get(), isCompleted);
  // Compares with the remembered flag, not with what is visible. It starts as false, so a first
  // call with false ends here, and an unanimated change is remembered too.
  if (isCompleted == lastIsCompleted_) return *this;
  lastIsCompleted_ = isCompleted;
  if (animate) Pop(completed.Get());
  return *this;
}

SceneCard& SceneCard::ShowReplay(bool isReplay) {
  ViewParts::SetShown(replay.Get(), isReplay);
  return *this;
}

SceneCard& SceneCard::ShowProgress(int count, int total, bool animate, float delay) {
  // A location without levels has no fraction to show, so the meter stays as it is.
  if (total == 0) return *this;
  if (SceneProgress* meter = sceneProgress.Get()) meter->ShowProgress(count, total, animate, delay);
  return *this;
}

Engine::Tweening::Tween SceneCard::ScaleIn() {
  // Hide kills every tween of the card, a running scale-in and pops included, before the new one
  // starts, so two tweens never compete for the card's scale.
  Hide();
  Engine::Transform* t = Owner() ? Owner()->GetTransform() : nullptr;
  // Without an owner or transform the caller gets a default-constructed tween, and nothing is
  // added to the list.
  if (!t) return {};
  Tw::Tween tween = Tw::DoScale(t, 1.f, scaleDuration).SetEase(Tw::Ease::OutBack);
  tweens_.push_back(tween);
  return tween;
}

void SceneCard::Hide() {
  KillTweens();
  if (Engine::Transform* t = Owner() ? Owner()->GetTransform() : nullptr) t->SetLocalScale({0, 0, 0});
}

// Finished tweens stay in the list until this call, hence the check for active ones. Destruction
// calls it as well, so no tween is left scaling a destroyed card.
void SceneCard::KillTweens() {
  for (Tw::Tween& tween : tweens_)
    if (tween.GetIsActive()) tween.Kill();
  tweens_.clear();
}

bool SceneCard::GetIsCompletedShown() const { return GetIsShown(completed.Get()); }
bool SceneCard::GetIsReplayShown() const { return GetIsShown(replay.Get()); }
bool SceneCard::GetIsAllFoundSpecialItemsShown() const { return GetIsShown(shieldsAllFound.Get()); }
bool SceneCard::GetIsAllFoundBonusItemsShown() const { return GetIsShown(robotsAllFound.Get()); }

std::string SceneCard::SpecialItemCountText() const {
  const Engine::UI::Label* label = specialItemCount.Get();
  // GetIsShown is false for a null label, which guards the GetText call. A count of 0 gives an
  // empty string, not "0", because ShowCount hides the label then.
  return GetIsShown(label) ? label->GetText() : std::string();
}

std::string SceneCard::BonusItemCountText() const {
  const Engine::UI::Label* label = bonusItemCount.Get();
  return GetIsShown(label) ? label->GetText() : std::string();
}

void SceneCard::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "sceneName", sceneName);
  ctx.ReadRef(data, "specialItemCount", specialItemCount);
  ctx.ReadRef(data, "bonusItemCount", bonusItemCount);
  ctx.ReadRef(data, "sceneProgress", sceneProgress);
  ctx.ReadRef(data, "scene", scene);
  ctx.ReadRef(data, "collectorsEditionBadge", collectorsEditionBadge);
  ctx.ReadRef(data, "completed", completed);
  ctx.ReadRef(data, "replay", replay);
  ctx.ReadRef(data, "shields", shields);
  ctx.ReadRef(data, "robots", robots);
  ctx.ReadRef(data, "shieldsAllFound", shieldsAllFound);
  ctx.ReadRef(data, "robotsAllFound", robotsAllFound);
  ctx.ReadRef(data, "button", button);
  ctx.Read(data, "updateDuration", updateDuration);
  ctx.Read(data, "scaleDuration", scaleDuration);
}

}  // namespace Views
