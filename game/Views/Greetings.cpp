/*
 * Prepares a loading card in two independent steps: waking hides the card and picks its
 * decorations, and Setup fills in the pictures and title of a state. FadeIn then brings the card
 * up and holds it for the authored wait. Decorations are chosen by matching text in their objects'
 * names, so renaming an object can change its colour set.
 */
#include "game/Views/Greetings.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/UI/Localize.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::Greetings, "Views.Greetings");

namespace Views {

void Greetings::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIControllerView::Deserialize(data, ctx);
  ctx.ReadRef(data, "background", background);
  ctx.ReadRef(data, "state", state);
  ctx.ReadRef(data, "stateTitle", stateTitle);
  ctx.ReadRefList(data, "images", images);
  ctx.Read(data, "colours", colours);
  ctx.Read(data, "waitDuration", waitDuration);
  // The card draws one of them on every visit.
  if (colours.empty()) ctx.Warning(data, "colours", "no colour: the loading card shows no decorations");
}

void Greetings::PostAwake() {
  // The card starts invisible and stays so until FadeIn.
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
  // Without a colour every decoration stays hidden.
  ShowColour(colours.empty() ? colours.size()
                             : static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(colours.size()))));
}

void Greetings::ShowColour(std::size_t index) {
  // An index past the end means no colour: with three colours, 3 leaves the name empty.
  shownColour_ = index < colours.size() ? colours[index] : std::string();
  for (const auto& image : images) {
    Engine::UI::Image* picture = image.Get();
    if (!picture || !picture->Owner()) continue;
    const std::string& name = picture->Owner()->Name();
    // The match is case-sensitive and accepts the colour anywhere in the name, so "Red" shows
    // "LeafRed2" but not "leafred2". The test for an empty colour is needed because an empty
    // string is found in every name.
    picture->Owner()->SetActive(!shownColour_.empty() && name.find(shownColour_) != std::string::npos);
  }
}

void Greetings::Setup(const Game::StateInfo& stateInfo) {
  if (Engine::UI::Image* b = background.Get()) b->SetSprite(stateInfo.MiniGameBackground());
  if (Engine::UI::Image* s = state.Get()) s->SetSprite(stateInfo.StateSprite());
  if (UI::Localize* l = stateTitle.Get()) l->SetTerm(stateInfo.Term());
}

Engine::Tweening::Sequence Greetings::FadeIn() { return FadeInAndWait(waitDuration); }

}  // namespace Views
