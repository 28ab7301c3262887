/*
 * Hides the grid and the word panel at start and brings them in with one overlapping sequence. It
 * also passes the remaining count and the background picture on to their widgets. Start has to
 * come before FadeIn, as it sets both alphas back to zero.
 */
#include "game/Views/WordSearch.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::WordSearch, "Views.WordSearch");

namespace Views {

void WordSearch::Start() {
  if (auto* group = gridCanvasGroup.Get()) group->SetAlpha(0);
  if (auto* group = wordListCanvasGroup.Get()) group->SetAlpha(0);
}

void WordSearch::FadeIn(std::function<void()> onComplete) {
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  // Insert places a tween at an absolute time. At the default 0.4 the grid runs from 0 to 0.4
  // seconds and the panel from 0.2 to 0.6.
  if (auto* group = gridCanvasGroup.Get()) sequence.Insert(0, Engine::Tweening::DoFade(group, 1, fadeInDuration));
  if (auto* group = wordListCanvasGroup.Get()) sequence.Insert(fadeInDuration * 0.5f, Engine::Tweening::DoFade(group, 1, fadeInDuration));
  // The callback is moved into the sequence because it runs long after this call has returned. The
  // check allows an empty one, which would throw if called.
  sequence.OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void WordSearch::ShowRemain(int count, int total) {
  if (UI::PanelMiniGame* panel = panelWords.Get()) panel->ShowCountWithTotal(count, total);
}

// A null sprite is ignored, so the current background stays.
void WordSearch::SetBackground(Engine::Sprite* sprite) {
  if (Engine::UI::Image* image = background.Get(); image && sprite) image->SetSprite(sprite);
}

void WordSearch::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelWords", panelWords);
  ctx.ReadRef(data, "shadows", shadows);
  ctx.ReadRef(data, "grid", grid);
  ctx.ReadRef(data, "lines", lines);
  ctx.ReadRef(data, "tiles", tiles);
  ctx.ReadRef(data, "highlights", highlights);
  ctx.ReadRef(data, "wordList", wordList);
  ctx.ReadRef(data, "gridCanvasGroup", gridCanvasGroup);
  ctx.ReadRef(data, "wordListCanvasGroup", wordListCanvasGroup);
  ctx.ReadRef(data, "background", background);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
}

}  // namespace Views
