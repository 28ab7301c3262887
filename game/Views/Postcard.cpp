/*
 * Fills a postcard from one state's data and fades it in. The card is made transparent when it
 * wakes, Setup then puts in the pictures and texts, and FadeIn reveals it, so Setup belongs before
 * FadeIn.
 */
#include "game/Views/Postcard.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/UI/Localize.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::Postcard, "Views.Postcard");

namespace Views {

void Postcard::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIControllerView::Deserialize(data, ctx);
  ctx.ReadRef(data, "background", background);
  ctx.ReadRef(data, "state", state);
  ctx.ReadRef(data, "stamp", stamp);
  ctx.ReadRef(data, "moto", moto);
  ctx.ReadRef(data, "stateCapital", stateCapital);
  ctx.ReadRef(data, "largestCity", largestCity);
  ctx.ReadRef(data, "adminDate", adminDate);
  ctx.ReadRef(data, "stateTitle", stateTitle);
  ctx.Read(data, "waitDuration", waitDuration);
}

void Postcard::PostAwake() {
  // Starts invisible, so the card is not seen with its authored placeholder content before FadeIn.
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
}

void Postcard::Setup(const Game::StateInfo& stateInfo) {
  if (Engine::UI::Image* s = stamp.Get()) s->SetSprite(stateInfo.StampSprite());
  if (Engine::UI::Image* b = background.Get()) b->SetSprite(stateInfo.MiniGameBackground());
  if (Engine::UI::Image* s = state.Get()) s->SetSprite(stateInfo.StateSprite());
  // The motto is set as finished text in single quotes, while the four fields below receive terms
  // for Localize to resolve.
  if (Engine::UI::Label* m = moto.Get()) m->SetText("'" + stateInfo.Moto() + "'");
  if (UI::Localize* l = stateCapital.Get()) l->SetTerm(stateInfo.Term("_STATE_CAPITAL"));
  if (UI::Localize* l = largestCity.Get()) l->SetTerm(stateInfo.Term("_LARGEST_CITY"));
  if (UI::Localize* l = adminDate.Get()) l->SetTerm(stateInfo.Term("_ADMIN_DATE"));
  if (UI::Localize* l = stateTitle.Get()) l->SetTerm(stateInfo.Term());
  // Native size comes from the sprite, so this has to follow SetSprite and is skipped when the
  // state has no stamp.
  if (Engine::UI::Image* s = stamp.Get(); s && s->GetSprite()) s->SetNativeSize();
}

Engine::Tweening::Sequence Postcard::FadeIn() { return FadeInAndWait(waitDuration); }

}  // namespace Views
