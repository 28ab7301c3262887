/*
 * Builds the title screen's entrance and exit as tween sequences over parts and timings read from
 * the scene data. Each builder returns its sequence to the caller: the two entrance ones come back
 * paused and have to be played, while the exit is left running. A part that is missing drops its
 * own step, but the intervals stay. The badge's visibility has to be settled before the entrance
 * is built, since it is looked at only then.
 */
#include "game/Views/Title.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/UI/AnimationType.h"
#include "game/UI/MoveDirection.h"
#include "game/UI/ScaleDirection.h"
#include "game/UI/UIAnimController.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::Title, "Views.Title");

namespace Views {

void Title::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIControllerView::Deserialize(data, ctx);
  ctx.ReadRef(data, "backgroundCanvasGroup", backgroundCanvasGroup);
  ctx.ReadRef(data, "logoCanvasGroup", logoCanvasGroup);
  ctx.ReadRef(data, "buildInfo", buildInfo);
  ctx.ReadRef(data, "logo", logo);
  ctx.ReadRef(data, "central", central);
  ctx.ReadRef(data, "collectorsEdition", collectorsEdition);
  ctx.Read(data, "fadeDuration", fadeDuration);
  ctx.Read(data, "waitDuration", waitDuration);
  ctx.Read(data, "logoFadeOut", logoFadeOut);
  ctx.Read(data, "logoWait", logoWait);
  ctx.Read(data, "scale", scale);
}

// Switches the badge's whole object, not just its picture; OnAnimIn reads the resulting active
// state.
void Title::ShowCollectorsEdition(bool value) {
  if (Engine::UI::Image* badge = collectorsEdition.Get(); badge && badge->Owner()) badge->Owner()->SetActive(value);
}

// With the default timings this lasts 0.5 + 0.5 = 1 second. Without a canvas group only the wait
// remains.
Engine::Tweening::Sequence Title::OnFadeIn() {
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  sequence.AppendInterval(waitDuration);
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) {
    // Set now rather than by the tween, so the view is already hidden during the opening wait and
    // while the sequence is paused.
    group->SetAlpha(0);
    sequence.Append(Engine::Tweening::DoFade(group, 1, fadeDuration));
  }
  sequence.Pause();
  return sequence;
}

Engine::Tweening::Sequence Title::OnAnimIn() {
  using Ease = Engine::Tweening::Ease;
  UI::UIAnimController anim(Canvas());
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  if (Engine::LayoutRect* l = logo.Get())
    sequence.Append(anim.CreateMove(l, Engine::Tweening::AnchoredPosition3D(*l), 0, 0.5f, UI::AnimationType::In,
                                    UI::MoveDirection::Left, Ease::OutBack));
  Engine::UI::Image* badge = collectorsEdition.Get();
  // Active in the hierarchy also takes in the parents: a badge under a hidden parent gets no
  // tween, even if it is switched on itself.
  if (badge && badge->Owner() && badge->Owner()->ActiveInHierarchy() && badge->Owner()->GetLayoutRect())
    sequence.Join(anim.CreateScale(badge->Owner()->GetLayoutRect(), {1, 1, 1}, 0, 0.5f, UI::AnimationType::In,
                                   UI::ScaleDirection::Up, Ease::OutBack));
  // Appended, so it begins after the logo and badge have finished. The authored `scale` is handed
  // over here, where the badge gets a fixed scale of one.
  if (Engine::LayoutRect* c = central.Get())
    sequence.Append(anim.CreateScale(c, scale, 0, 0.5f, UI::AnimationType::In, UI::ScaleDirection::Up, Ease::OutBack));
  sequence.AppendInterval(waitDuration);
  sequence.Pause();
  return sequence;
}

// With the default timings the background fades from 0.25 to 0.75 seconds and the logo from 1.0 to
// 1.5. logoWait is used twice, so changing it moves the end by double the amount.
Engine::Tweening::Sequence Title::OnFadeOut() {
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  sequence.AppendInterval(logoWait);
  if (Engine::UI::CanvasGroup* b = backgroundCanvasGroup.Get()) sequence.Append(Engine::Tweening::DoFade(b, 0, logoFadeOut));
  sequence.AppendInterval(logoWait);
  if (Engine::UI::CanvasGroup* l = logoCanvasGroup.Get()) sequence.Append(Engine::Tweening::DoFade(l, 0, logoFadeOut));
  // Joined to the logo's fade, so both run side by side and add no time.
  if (Engine::UI::Label* info = buildInfo.Get()) sequence.Join(Engine::Tweening::DoFade(info, 0, logoFadeOut));
  return sequence;
}

}  // namespace Views
