/*
 * Builds the animated result tally as one paused sequence and formats the numbers in it.
 * UpdateValues first resets the labels and marks, then appends bonuses, times, scores, total and
 * item rows in that order, so a row starts only after the one before it and a pause. The sequences
 * are kept in a list that OnDestroy kills, because their callbacks hold raw pointers to the view
 * and its labels. The number format comes from the configuration picked up in Inject.
 */
#include "game/Views/Dialogs/DialogSceneComplete.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Core/Config.h"
#include "game/UI/AuthoredValues.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSceneComplete, "Views.DialogSceneComplete");

namespace Views {

namespace Tw = Engine::Tweening;

void DialogSceneComplete::Inject(Engine::Di::Container& container) {
  Dialog::Inject(container);
  // Can stay null; FormatNumber then formats without the configuration's number settings.
  config_ = container.TryResolve<Core::Config>();
}

std::string DialogSceneComplete::FormatNumber(int value) const {
  return config_ ? Engine::Text::ToString(value, "N0", config_->NumberFormatInfo())
                 : Engine::Text::ToString(value, "N0");
}

std::string DialogSceneComplete::FormatTime(float seconds) {
  // A negative or broken time reads 00:00 rather than a minus sign in the mm:ss box.
  const float t = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
  // 125.7 s gives 2 and 5, shown as 02:05. Only the minutes are capped: 3725 s is 62 minutes and 5
  // seconds and reads 59:05.
  const int minutes = std::min(static_cast<int>(t / 60.f), 59);
  const int secs = static_cast<int>(std::fmod(t, 60.f));
  // Monospaced digits, sized by the label's font so the colon never jumps as the time counts up.
  return Engine::Text::Format("<mspace=0.62em>{0:D2}:{1:D2}</mspace>", minutes, secs);
}

Engine::Tweening::Sequence DialogSceneComplete::UpdateValues(const Values& v) {
  for (Engine::UI::Label* label : {hintBonus.Get(), timeBonus.Get(), accuracyBonus.Get(), timePrevious.Get(),
                                   timeNow.Get(), scorePrevious.Get(), scoreNow.Get(), totalScore.Get()})
    ViewParts::SetText(label, EmptyValue);
  ViewParts::SetShown(newBestTime.Get(), false);
  ViewParts::SetShown(newBestScore.Get(), false);
  if (Engine::SceneObject* panel = itemsPanel.Get()) panel->SetActive(v.isItemsAvailable);
  ViewParts::SetShown(specialItemsAllFound.Get(), v.isSpecialItemAllFound);
  ViewParts::SetShown(bonusItemsAllFound.Get(), v.isBonusItemAllFound);

  Tw::Sequence sequence = Tw::NewSequence();
  sequences_.push_back(sequence);
  sequence.SetEase(easing).SetTarget(this);
  // With the default values a counted row takes 0.4 s plus this pause of 0.15 s.
  const auto interval = [&] { sequence.AppendInterval(updateDelay); };
  const auto countNumber = [&](Engine::Ref<Engine::UI::Label>& label, int value) {
    // The callback runs after this function has returned, so it copies the pointer; a reference to
    // this local would dangle.
    Engine::UI::Label* target = label.Get();
    sequence.Append(Tw::Counter(0, value, updateDuration, [this, target](int n) { ViewParts::SetText(target, FormatNumber(n)); }));
    interval();
  };
  const auto countTime = [&](Engine::Ref<Engine::UI::Label>& label, float value) {
    Engine::UI::Label* target = label.Get();
    sequence.Append(Tw::Virtual(0, value, updateDuration, [target](float t) { ViewParts::SetText(target, FormatTime(t)); }));
    interval();
  };
  const auto popNewBest = [&](Engine::Ref<Engine::LayoutRect>& mark) {
    Engine::LayoutRect* rect = mark.Get();
    // Without a mark, neither the tween nor its two pauses are added.
    if (!rect) return;
    ViewParts::SetShown(rect, true);
    // Shown but scaled to nothing, the mark stays unseen until its turn comes.
    rect->SetLocalScale({0, 0, 0});
    sequence.Append(Tw::DoScale(rect, 1.f, updateDuration).SetEase(Tw::Ease::OutBack));
    interval();
    interval();
  };
  // The icons of one row pop in turn; a mark that this level completed fades in after them.
  const auto itemRow = [&](std::vector<Engine::Ref<Engine::UI::Image>>& filled,
                           std::vector<Engine::Ref<Engine::UI::Image>>* empty, int count, Engine::UI::Label* allFound,
                           bool fadeInAllFound) {
    Tw::Sequence row = Tw::NewSequence();
    for (std::size_t i = 0; i < filled.size(); ++i) {
      Engine::UI::Image* icon = filled[i].Get();
      // With three icons and a count of 2, indices 0 and 1 pop in and index 2 is hidden.
      const bool shown = static_cast<int>(i) < count;
      ViewParts::SetShown(icon, shown);
      Engine::Transform* t = ViewParts::TransformOf(icon);
      if (!shown || !t) continue;
      t->SetLocalScale({0, 0, 0});
      row.Append(Tw::DoScale(t, 1.f, updateDuration));
      // The empty icon at the same index fades out during the pop, in half its time. Join attaches
      // to the tween appended last, so it has to follow that Append.
      if (empty && i < empty->size())
        if (Engine::UI::Image* under = (*empty)[i].Get()) row.Join(Tw::DoFade(under, 0, updateDuration * 0.5f));
    }
    // A mark completed earlier skips this and is visible from the start.
    if (fadeInAllFound && allFound) {
      allFound->SetAlpha(0);
      row.Append(Tw::DoFade(allFound, 1, updateDuration));
    }
    sequence.Append(row);
    interval();
    PlaySfx(RewardsSfx);
  };

  // After a hint both rows keep their "-". The accuracy row does not depend on the hint bonus
  // being available.
  if (!v.isHintUsed) {
    if (v.isHintBonusAvailable) countNumber(hintBonus, v.hintBonusValue);
    countNumber(accuracyBonus, v.accuracyBonusValue);
  }
  if (v.isTimeBonusAvailable) countNumber(timeBonus, v.timeBonusValue);
  // Without an earlier time its row keeps the "-" and no new-best mark can appear.
  const bool hasPreviousTime = v.timePreviousValue != -1;
  if (hasPreviousTime) countTime(timePrevious, v.timePreviousValue);
  countTime(timeNow, v.timeNowValue);
  if (hasPreviousTime && v.timeNowValue < v.timePreviousValue) popNewBest(newBestTime);
  if (v.scorePreviousValue == -1) {
    countNumber(scoreNow, v.scoreNowValue);
  } else {
    countNumber(scorePrevious, v.scorePreviousValue);
    countNumber(scoreNow, v.scoreNowValue);
    // More points are better, so the comparison runs opposite to the one for time; an equal score
    // earns no mark.
    if (v.scoreNowValue > v.scorePreviousValue) popNewBest(newBestScore);
  }
  countNumber(totalScore, v.totalScoreValue);
  itemRow(specialItemsFilled, nullptr, v.specialItemCount, specialItemsAllFound.Get(),
          v.isSpecialItemFound && v.isSpecialItemAllFound);
  itemRow(bonusItemsFilled, &bonusItems, v.bonusItemCount, bonusItemsAllFound.Get(),
          v.isBonusItemFound && v.isBonusItemAllFound);
  sequence.Pause();
  return sequence;
}

void DialogSceneComplete::OnBeforeClose() {
  if (Engine::SceneObject* rays = raysFx.Get(); rays && rays->ActiveInHierarchy()) Engine::SceneObject::Destroy(rays);
  Dialog::OnBeforeClose();
}

void DialogSceneComplete::OnDestroy() {
  // Done before the base teardown, so that no counter writes to a label of a destroyed view.
  for (Tw::Sequence& sequence : sequences_)
    if (sequence.GetIsActive()) sequence.Kill();
  sequences_.clear();
  Dialog::OnDestroy();
}

void DialogSceneComplete::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "raysFx", raysFx);
  ctx.ReadRef(data, "itemsPanel", itemsPanel);
  ctx.ReadRef(data, "specialItemsAllFound", specialItemsAllFound);
  ctx.ReadRef(data, "bonusItemsAllFound", bonusItemsAllFound);
  ctx.ReadRefList(data, "specialItemsFilled", specialItemsFilled);
  // Paired by index with bonusItemsFilled: entry i fades as filled icon i pops, so both lists need
  // the same order.
  ctx.ReadRefList(data, "bonusItems", bonusItems);
  ctx.ReadRefList(data, "bonusItemsFilled", bonusItemsFilled);
  ctx.ReadRef(data, "hintBonus", hintBonus);
  ctx.ReadRef(data, "timeBonus", timeBonus);
  ctx.ReadRef(data, "accuracyBonus", accuracyBonus);
  ctx.ReadRef(data, "timePrevious", timePrevious);
  ctx.ReadRef(data, "timeNow", timeNow);
  ctx.ReadRef(data, "scorePrevious", scorePrevious);
  ctx.ReadRef(data, "scoreNow", scoreNow);
  ctx.ReadRef(data, "newBestTime", newBestTime);
  ctx.ReadRef(data, "newBestScore", newBestScore);
  ctx.ReadRef(data, "totalScore", totalScore);
  ctx.Read(data, "updateDuration", updateDuration);
  ctx.Read(data, "updateDelay", updateDelay);
  UI::ReadEase(ctx, data, "easing", easing);
}

}  // namespace Views
