/*
 * Builds a word as a row of letter images and marks it as found. Setup creates one child per
 * letter, keeps the image pointers and sizes the strike bar to the word. OnWordFound later fills
 * that bar and fades those same images over one shared duration. Setup is meant to run once per
 * entry, because it appends letters without removing earlier ones.
 */
#include "game/MiniGames/WordSearch/PanelWord.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::WordSearch::PanelWord, "MiniGames.WordSearch.PanelWord");

namespace MiniGames::WordSearch {

void PanelWord::Setup(const std::string& word, const std::vector<Engine::Sprite*>& characterSprites) {
  Owner()->SetName(word);
  for (char letter : word) {
    Engine::SceneObject* object = Engine::SceneObject::Create(std::string(1, letter), Owner(), true);
    Engine::LayoutRect* rect = object->GetLayoutRect();
    rect->SetSizeDelta({static_cast<float>(size), static_cast<float>(size)});
    auto* image = object->AddComponent<Engine::UI::Image>();
    // The letters are only pictures and must not catch pointer input.
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    // 'C' gives index 2. A character outside the sprite list still gets its object and its width,
    // only without a picture, so the bar's length stays right.
    const int index = letter - 'A';
    if (index >= 0 && index < static_cast<int>(characterSprites.size())) image->SetSprite(characterSprites[static_cast<std::size_t>(index)]);
    images.push_back(image);
  }
  if (Engine::UI::Image* bar = stroke.Get()) {
    // The letters were added after the bar, so it moves to the end of its siblings to be drawn
    // over them.
    bar->Owner()->SetAsLastSibling();
    // The bar runs over the letters, not the whole entry.
    if (Engine::LayoutRect* rect = bar->Owner()->GetLayoutRect())
      rect->SetSizeDelta({static_cast<float>(size) * static_cast<float>(word.size()), rect->SizeDelta().y});
  }
}

// The bar fills from its current amount, so it has to start empty for the stroke to be seen
// running across.
void PanelWord::OnWordFound() {
  if (Engine::UI::Image* bar = stroke.Get()) Engine::Tweening::DoFillAmount(bar, 1, duration).SetTarget(this);
  for (Engine::UI::Image* image : images) Engine::Tweening::DoFade(image, foundAlpha, duration).SetTarget(this);
}

void PanelWord::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "stroke", stroke);
  ctx.Read(data, "size", size);
  ctx.Read(data, "duration", duration);
  ctx.Read(data, "foundAlpha", foundAlpha);
}

}  // namespace MiniGames::WordSearch
