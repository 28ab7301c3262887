/*
 * Fits a tab to its text, marks it as selected and makes its scale tweens, which are returned for
 * the caller to use. Selection has no field of its own: it is the underline bit of the label's
 * style, set and cleared against the style that Awake records, so Awake must come before Select or
 * Unselect. AdjustSize measures the current text and has to be called again after SetText.
 */
#include "game/HelpInfo/HelpMenuButton.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"

SEEKSCAPE_REGISTER_COMPONENT(HelpInfo::HelpMenuButton, "HelpInfo.HelpMenuButton");

namespace HelpInfo {

void HelpMenuButton::Awake() {
  // Keeps authored styles such as bold through selection. A label authored with an underline would
  // read as selected even after Unselect.
  if (Engine::UI::Label* l = label.Get()) originalFontStyles = l->FontStyle();
}

UI::UIButton* HelpMenuButton::Button() const {
  const UI::UIButtonContainer* container = uiButtonContainer.Get();
  return container ? container->Button() : nullptr;
}

void HelpMenuButton::SetText(const std::string& text) {
  if (Engine::UI::Label* l = label.Get()) l->SetText(text);
}

void HelpMenuButton::ShowDropDown(bool show) {
  if (Engine::SceneObject* mark = dropDown.Get()) mark->SetActive(show);
}

float HelpMenuButton::Width() {
  Engine::LayoutRect* rect = RectTransform();
  return rect ? rect->Size().x : 0.0f;
}

void HelpMenuButton::AdjustSize() {
  Engine::LayoutRect* rect = RectTransform();
  Engine::UI::Label* l = label.Get();
  if (!rect || !l) return;
  // The bounds come from the built text mesh; without this, text that was just set could be
  // measured by its old size.
  l->ForceMeshUpdate();
  const float textWidth = l->TextBounds().width;
  // With the default margin of 40, a text 150.6 wide gives 230, and one 100 wide gives 180, raised
  // to the minimum of 200.
  const float width = std::max(static_cast<float>(minWidth), std::floor(textWidth + 2 * margin));
  rect->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Horizontal, width);
}

void HelpMenuButton::Select() {
  if (Engine::UI::Label* l = label.Get())
    l->SetFontStyle(static_cast<std::uint8_t>(originalFontStyles | Engine::UI::FontStyles::Underline));
}

void HelpMenuButton::Unselect() {
  if (Engine::UI::Label* l = label.Get()) l->SetFontStyle(originalFontStyles);
}

bool HelpMenuButton::GetIsSelected() const {
  const Engine::UI::Label* l = label.Get();
  return l && (l->FontStyle() & Engine::UI::FontStyles::Underline) != 0;
}

Engine::Tweening::Tween HelpMenuButton::ScaleIn() {
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return {};
  // Done at once and not by the tween, so the tab does not show at full size if the caller starts
  // the tween later.
  rect->SetLocalScale({0, 0, 0});
  Engine::Tweening::Tween t = Engine::Tweening::DoScale(rect, 1.0f, durationIn);
  t.SetEase(ease);
  return t;
}

Engine::Tweening::Tween HelpMenuButton::ScaleOut() {
  Engine::LayoutRect* rect = RectTransform();
  // Without a rect the tween is empty, which callers must allow for.
  if (!rect) return {};
  // Sets no starting scale, so a tab still growing shrinks from the size it has reached.
  Engine::Tweening::Tween t = Engine::Tweening::DoScale(rect, 0.0f, durationOut);
  t.SetEase(Engine::Tweening::Ease::Linear);
  return t;
}

void HelpMenuButton::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "label", label);
  ctx.ReadRef(data, "uiButtonContainer", uiButtonContainer);
  ctx.ReadRef(data, "dropDown", dropDown);
  ctx.Read(data, "minWidth", minWidth);
  ctx.Read(data, "margin", margin);
  ctx.Read(data, "durationIn", durationIn);
  ctx.Read(data, "durationOut", durationOut);
  ctx.Read(data, "ease", ease);
}

}  // namespace HelpInfo
