/*
 * Shows count out of total as a filling meter with two texts and markers. Setup blanks it;
 * ShowProgress then either writes the end state directly or builds one sequence whose start times
 * are worked out from the authored durations. Sequences are kept in a list because their callbacks
 * use this object, and KillTweens has to stop them before it goes away.
 */
#include "game/Views/SceneProgress.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/UI/AuthoredValues.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::SceneProgress, "Views.SceneProgress");

namespace Views {

namespace Tw = Engine::Tweening;

namespace {

// Ignores a null transform, so markers left unset in the scene need no check at the call.
void SetScale(Engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}

}  // namespace

std::string SceneProgress::FormatLevels(int count, int total) { return Engine::Text::Format("{0} / {1}", count, total); }

// Takes a fraction, not a percentage: 0.25 gives 25%.
std::string SceneProgress::FormatPercent(float fraction) { return Engine::Text::Format("{0:N0}%", fraction * 100.f); }

void SceneProgress::ShowLabels(int count, int total, float fraction) {
  ViewParts::SetText(progressLevelsLabel.Get(), FormatLevels(count, total));
  ViewParts::SetText(progressPercentLabel.Get(), FormatPercent(fraction));
}

void SceneProgress::Setup() {
  if (Engine::UI::Image* meter = progressMeter.Get()) meter->SetFillAmount(0);
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
  ViewParts::SetShown(progressMid.Get(), false);
  ViewParts::SetShown(progressCompleted.Get(), false);
  ViewParts::SetText(progressLevelsLabel.Get(), "");
  ViewParts::SetText(progressPercentLabel.Get(), "");
}

void SceneProgress::ShowProgress(int count, int total, bool animate, float delay) {
  // The zero check also protects the division below. The remembered pair starts as 0 of 0, so a
  // first 0 of 12 is still drawn, and the same count with a new total is drawn again.
  if (total == 0 || (count == lastCount_ && total == lastTotal_)) return;
  // Stored before the animation runs, so a repeated call with the same pair while it plays does
  // not start a second sequence.
  lastCount_ = count;
  lastTotal_ = total;
  // Without the casts, integer division would give 0 for any count below total. 3 of 6 gives 0.5
  // and just reaches the half-way marker; completion compares the integers, so it does not depend
  // on rounding.
  const float f = static_cast<float>(count) / static_cast<float>(total);
  const bool isHalfWay = f >= 0.5f;
  const bool isCompleted = count == total;
  Engine::UI::CanvasGroup* group = CanvasGroup();
  Engine::UI::Image* meter = progressMeter.Get();

  if (!animate) {
    if (group) group->SetAlpha(1);
    if (Engine::UI::CanvasGroup* inner = progressGroup.Get()) inner->SetAlpha(1);
    ViewParts::SetShown(progressMid.Get(), isHalfWay);
    ViewParts::SetShown(progressCompleted.Get(), isCompleted);
    if (meter) meter->SetFillAmount(f);
    ShowLabels(count, total, f);
    return;
  }

  Engine::Transform* start = ViewParts::TransformOf(progressStart.Get());
  Engine::Transform* mid = ViewParts::TransformOf(progressMid.Get());
  Engine::Transform* completed = progressCompleted.Get();
  // The animated path only ever switches markers on, so one that is not reached stays invisible
  // through its scale of 0.
  SetScale(start, 0);
  SetScale(mid, 0);
  SetScale(completed, 0);

  Tw::Sequence sequence = Tw::NewSequence();
  sequence.SetEase(Engine::Tweening::Ease::Linear).SetTarget(this);
  sequence.AppendInterval(delay);
  if (group) {
    group->SetAlpha(0);
    sequence.Append(Tw::DoFade(group, 1, fadeDuration));
  }
  if (start) sequence.Append(Tw::DoScale(start, 1.f, scaleDuration).SetEase(easing));
  // The time grows with the fraction, so a short fill does not crawl: with an update time of 0.6
  // s, half a meter takes 0.3 s.
  if (meter) sequence.Append(Tw::DoFillAmount(meter, f, f * updateDuration));
  // The moment the fill starts when both group and start marker are set: with the default
  // durations, 0.25 + 0.3 = 0.55 s after the delay. Both texts count up from 0, not from the
  // values shown before, and take the full updateDuration whatever the fraction.
  const float countAt = delay + fadeDuration + scaleDuration;
  sequence.Insert(countAt, Tw::Counter(0, count, updateDuration, [this, total](int value) {
    ViewParts::SetText(progressLevelsLabel.Get(), FormatLevels(value, total));
  }));
  sequence.Insert(countAt, Tw::Virtual(0, f, updateDuration, [this](float value) {
    ViewParts::SetText(progressPercentLabel.Get(), FormatPercent(value));
  }));
  if (isHalfWay && mid) {
    ViewParts::SetShown(progressMid.Get(), true);
    // Timed to end with a half-full meter. With the defaults and a fraction of 0.5, fill and pop
    // both run from 0.55 to 0.85 s after the delay.
    sequence.Insert(delay + fadeDuration + updateDuration * 0.5f, Tw::DoScale(mid, 1.f, scaleDuration).SetEase(easing));
  }
  if (isCompleted && completed) {
    ViewParts::SetShown(completed, true);
    // Ends together with a full meter: with the defaults the fill runs from 0.55 to 1.15 s after
    // the delay and this pop from 0.85 to 1.15 s.
    sequence.Insert(delay + fadeDuration + updateDuration, Tw::DoScale(completed, 1.f, scaleDuration).SetEase(easing));
    if (Engine::UI::Image* beacon = progressBeacon.Get()) {
      beacon->SetAlpha(1);
      Engine::Transform* beaconTransform = ViewParts::TransformOf(beacon);
      SetScale(beaconTransform, 0);
      // Appended, so the pulses wait for the fill and the pops; the growth is joined to the fade
      // so that both run at the same time.
      sequence.Append(Tw::DoFade(beacon, 0, beaconDuration).SetLoops(2));
      if (beaconTransform)
        sequence.Join(Tw::DoScale(beaconTransform, scale, beaconDuration).SetEase(easing).SetLoops(2));
    }
  }
  // Writes the exact final texts whatever the last counter steps produced. The values are captured
  // by copy, so a later ShowProgress does not change them.
  sequence.OnComplete([this, count, total, f] { ShowLabels(count, total, f); });
  sequences_.push_back(sequence);
}

void SceneProgress::KillTweens() {
  for (Tw::Sequence& sequence : sequences_)
    if (sequence.GetIsActive()) sequence.Kill();
  sequences_.clear();
}

void SceneProgress::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "progressMeter", progressMeter);
  ctx.ReadRef(data, "progressStart", progressStart);
  ctx.ReadRef(data, "progressMid", progressMid);
  ctx.ReadRef(data, "progressEnd", progressEnd);
  ctx.ReadRef(data, "progressBeacon", progressBeacon);
  ctx.ReadRef(data, "progressCompleted", progressCompleted);
  ctx.ReadRef(data, "progressGroup", progressGroup);
  ctx.ReadRef(data, "progressLevelsLabel", progressLevelsLabel);
  ctx.ReadRef(data, "progressPercentLabel", progressPercentLabel);
  // ShowProgress derives its start times from these three, so a longer scaleDuration, for example,
  // also delays the count-ups.
  ctx.Read(data, "fadeDuration", fadeDuration);
  ctx.Read(data, "scaleDuration", scaleDuration);
  ctx.Read(data, "updateDuration", updateDuration);
  ctx.Read(data, "beaconDuration", beaconDuration);
  ctx.Read(data, "scale", scale);
  UI::ReadEase(ctx, data, "easing", easing);
}

}  // namespace Views
