/*
 * ShowItems updates the label first, then takes one of three paths for the icons: map, animated or
 * plain. The animated path changes a single place and relies on an earlier plain call for the rest
 * of the row. The two concrete panels share all of this and differ only in the prefix of their
 * authored field names.
 */
#include "game/Game/PanelItemCounter.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/UI/AuthoredValues.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "game/Game/ShowObject.h"
#include "game/UI/Localize.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::PanelSpecialItems, "Game.PanelSpecialItems");
SEEKSCAPE_REGISTER_COMPONENT(Game::PanelBonusItems, "Game.PanelBonusItems");

namespace Game {

namespace {

void Enable(Engine::UI::Image* image, bool enabled) {
  if (image) image->SetEnabled(enabled);
}

// Gives null for an index outside the list, so callers can pass count - 1 with a count of 0, or a
// maximum larger than the row.
Engine::UI::Image* At(const std::vector<Engine::Ref<Engine::UI::Image>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}

}  // namespace

std::string PanelItemCounter::FormatCount(int count, int maxItems) {
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:0} / {1:0}", count, maxItems);
}

void PanelItemCounter::ShowItems(int count, int maxItems, bool animate, bool isMap) {
  if (Engine::UI::Label* label = itemsLabel.Get()) {
    auto* localize = label->Owner() ? label->Owner()->GetComponent<UI::Localize>() : nullptr;
    // A label with a Localize component gets its text through the term, with both numbers as
    // parameters. Otherwise the text is set directly, such as "2 / 5".
    if (localize) {
      localize->SetParameterValue("X", std::to_string(count));
      localize->SetParameterValue("Y", std::to_string(maxItems));
      localize->SetTerm(CountTerm);
    } else {
      label->SetText(FormatCount(count, maxItems));
    }
  }
  // The map form is tested first, so animate has no effect there. One icon stands for the whole
  // set, and it counts as filled only when the numbers are equal.
  if (isMap) {
    ShowObject(At(items, 0), count != maxItems);
    ShowObject(At(itemsFilled, 0), count == maxItems);
    return;
  }
  if (animate) {
    // Counts are 1-based and places 0-based: the third find swaps the icons at index 2.
    Enable(At(items, count - 1), false);
    if (Engine::UI::Image* icon = At(itemsFilled, count - 1)) {
      ShowObject(icon, true);
      if (Engine::LayoutRect* rect = icon->GetLayoutRect()) {
        rect->SetLocalScale({0, 0, 0});
        Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, updateDuration).SetEase(easing);
      }
    }
    return;
  }
  // With a count of 2 and five places, the empty icons 0 and 1 go off and 2 to 4 stay on, while
  // the filled ones show the reverse. Both loops cover the whole row, so a lower count also takes
  // filled icons back.
  for (int i = 0; i < static_cast<int>(items.size()); ++i) Enable(At(items, i), i >= count);
  for (int i = 0; i < maxItems; ++i) ShowObject(At(itemsFilled, i), i < count);
}

Engine::UI::Image* PanelItemCounter::GetIcon(int count) const { return At(itemsFilled, count - 1); }

// The prefix "bonusItems" reads bonusItemsLabel, bonusItems and bonusItemsFilled. The duration and
// easing keys are the same for both kinds. The base fields are read here too, so the overrides
// only pass their prefix.
void PanelItemCounter::ReadFields(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx,
                                  const std::string& prefix) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, (prefix + "Label").c_str(), itemsLabel);
  ctx.ReadRefList(data, prefix.c_str(), items);
  ctx.ReadRefList(data, (prefix + "Filled").c_str(), itemsFilled);
  ctx.Read(data, "updateDuration", updateDuration);
  UI::ReadEase(ctx, data, "easing", easing);
}

void PanelSpecialItems::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ReadFields(data, ctx, "specialItems");
}

void PanelBonusItems::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ReadFields(data, ctx, "bonusItems");
}

}  // namespace Game
