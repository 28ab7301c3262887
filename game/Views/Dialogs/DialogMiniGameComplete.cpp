/*
 * Builds the win dialog's count-up as one tween sequence: previous best, new score, badge, total.
 * Setup returns it paused and also keeps it, so that OnDestroy can end it before the labels it
 * writes to are gone.
 */
#include "game/Views/Dialogs/DialogMiniGameComplete.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Core/Config.h"
#include "game/MiniGames/MiniGameEnd.h"
#include "game/UI/AuthoredValues.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogMiniGameComplete, "Views.DialogMiniGameComplete");

namespace Views {

namespace Tw = Engine::Tweening;

void DialogMiniGameComplete::Inject(Engine::Di::Container& container) {
  Dialog::Inject(container);
  config_ = container.TryResolve<Core::Config>();
}

std::string DialogMiniGameComplete::FormatNumber(int value) const {
  // "N0" gives whole numbers with group separators; the config, when bound, supplies the number
  // format.
  return config_ ? Engine::Text::ToString(value, "N0", config_->NumberFormatInfo()) : Engine::Text::ToString(value, "N0");
}

// With the default times, a previous best and the badge, the sequence lasts 2.2 seconds: 0.55 for
// each of the first two counts, 0.7 for the badge and 0.4 for the total.
Engine::Tweening::Sequence DialogMiniGameComplete::Setup(int previous, int now, int total) {
  for (Engine::UI::Label* label : {scorePrevious.Get(), scoreNow.Get(), totalScore.Get()}) ViewParts::SetText(label, EmptyValue);
  ViewParts::SetShown(newBestScore.Get(), false);
  Tw::Sequence sequence = Tw::NewSequence();
  sequences_.push_back(sequence);
  sequence.SetEase(easing).SetTarget(this);
  const auto count = [&](Engine::Ref<Engine::UI::Label>& label, int value, bool pause) {
    Engine::UI::Label* target = label.Get();
    sequence.Append(Tw::Counter(0, value, updateDuration, [this, target](int n) { ViewParts::SetText(target, FormatNumber(n)); }));
    if (pause) sequence.AppendInterval(updateDelay);
  };
  // Without a previous best its label keeps the dash and the count starts with the new score.
  if (previous != -1) count(scorePrevious, previous, true);
  count(scoreNow, now, true);
  if (MiniGames::GetIsNewBest(previous, now)) {
    if (Engine::LayoutRect* badge = newBestScore.Get()) {
      ViewParts::SetShown(badge, true);
      // Active from the start but scaled to nothing, so the badge stays unseen until its turn.
      badge->SetLocalScale({0, 0, 0});
      sequence.Append(Tw::DoScale(badge, 1.f, updateDuration).SetEase(Tw::Ease::OutBack));
      sequence.AppendInterval(updateDelay);
      sequence.AppendInterval(updateDelay);
    }
  }
  count(totalScore, total, false);
  sequence.Pause();
  return sequence;
}

void DialogMiniGameComplete::OnDestroy() {
  // The counters call back into this view, so none may run on after it is destroyed.
  for (Tw::Sequence& sequence : sequences_)
    if (sequence.GetIsActive()) sequence.Kill();
  sequences_.clear();
  Dialog::OnDestroy();
}

void DialogMiniGameComplete::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "scorePrevious", scorePrevious);
  ctx.ReadRef(data, "scoreNow", scoreNow);
  ctx.ReadRef(data, "newBestScore", newBestScore);
  ctx.ReadRef(data, "totalScore", totalScore);
  ctx.Read(data, "updateDuration", updateDuration);
  ctx.Read(data, "updateDelay", updateDelay);
  UI::ReadEase(ctx, data, "easing", easing);
  // Keeps authored times within 0 to 5 seconds: -1 becomes 0 and 8 becomes 5.
  updateDuration = std::clamp(updateDuration, 0.f, 5.f);
  updateDelay = std::clamp(updateDelay, 0.f, 5.f);
}

}  // namespace Views
