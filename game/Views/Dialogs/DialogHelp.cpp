/*
 * Lays out and moves the help dialog's tab strip and swaps the panel in its page area.
 * AdjustLayout records one strip position per tab, Goto picks one of them, and Update carries the
 * strip there over several frames when a glide was asked for. Tabs must therefore be laid out
 * before Goto has any effect. ShowPanel and RemovePanel share currentPanel, which keeps a second
 * panel from being shown until the first has been given up.
 */
#include "game/Views/Dialogs/DialogHelp.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/HelpInfo/HelpMenuButton.h"
#include "game/HelpInfo/HelpPageScroller.h"
#include "game/HelpInfo/HelpPanel.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogHelp, "Views.DialogHelp");

namespace Views {

const std::shared_ptr<Loomlog::ILog> DialogHelp::log = Loomlog::LogManager::GetLogger("DialogHelp");

namespace {

UI::UIButton* ButtonOf(const Engine::Ref<UI::UIButtonContainer>& container) {
  const UI::UIButtonContainer* c = container.Get();
  return c ? c->Button() : nullptr;
}

}  // namespace

UI::UIButton* DialogHelp::PrevButton() const { return ButtonOf(prevButtonContainer); }
UI::UIButton* DialogHelp::NextButton() const { return ButtonOf(nextButtonContainer); }
UI::UIButton* DialogHelp::HomeButton() const { return ButtonOf(homeButtonContainer); }
UI::UIButton* DialogHelp::BackButton() const { return ButtonOf(backButtonContainer); }

Engine::LayoutRect* DialogHelp::MenusContainer() const {
  const Engine::UI::ScrollRect* scroll = menuScrollRect.Get();
  return scroll ? scroll->Content() : nullptr;
}

void DialogHelp::Inject(Engine::Di::Container& container) {
  Dialog::Inject(container);
  // Panels can be made without a factory, so its absence is accepted here and ShowPanel falls back
  // to plain instantiation.
  factory_ = container.TryResolve<Factory>();
}

void DialogHelp::PostAwake() {
  // The authored width is the strip's least width: fewer tabs never shrink it.
  if (const Engine::LayoutRect* content = MenusContainer()) contentWidth = content->Size().x;
  Dialog::PostAwake();
}

// Expects the tabs in display order, since the index into `buttons` is also the index Goto takes.
// Example: insets 10 and 10, spacing 5, widths 100, 80 and 60 put the left edges at 10, 115 and
// 200.
void DialogHelp::AdjustLayout(const std::vector<HelpInfo::HelpMenuButton*>& buttons, int currentIndex) {
  log->Method("AdjustLayout");
  Engine::LayoutRect* content = MenusContainer();
  if (!content) return;
  Engine::UI::RectOffset insets;
  float spacing = 0;
  if (const Engine::UI::HorizontalLayoutGroup* group = layoutGroup.Get()) {
    insets = group->Padding();
    spacing = group->Spacing();
  }
  float total = insets.left + insets.right;
  // Adds a spacing for each tab, one more than there are gaps; the extra one is taken off when the
  // content is sized. In the example 275 becomes 270.
  for (HelpInfo::HelpMenuButton* button : buttons) total += spacing + button->Width();

  float x = insets.left;
  for (HelpInfo::HelpMenuButton* button : buttons) {
    Engine::LayoutRect* rect = button->RectTransform();
    if (!rect) continue;
    const float width = button->Width();
    // Anchored to the left middle, so that x counts from the content's left edge whatever width
    // the content is given below.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The anchored position places the pivot, not the edge: a tab 100 wide with pivot 0.5 and its
    // left edge at 10 goes to 60.
    rect->SetAnchoredPosition({x + width * rect->Pivot().x, rect->AnchoredPosition().y});
    x += spacing + width;
  }
  content->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Horizontal, std::max(contentWidth, total - spacing));
  // Back to the left end before the position is read below, because the recorded positions are all
  // offsets from that starting point.
  if (Engine::UI::ScrollRect* scroll = menuScrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);

  positions.clear();
  const Engine::Vector3 first = content->LocalPosition();
  positions.push_back(first);
  float left = insets.left;
  for (std::size_t k = 1; k < buttons.size(); ++k) {
    // The left inset is part of the offset, so a later tab comes to rest where the strip begins.
    // With the widths above, the second position is 115 left of the first and the third 200.
    left += buttons[k - 1]->Width() + spacing;
    positions.push_back({first.x - left, first.y, 0});
  }
  Goto(currentIndex, true);
}

// An index outside the recorded positions is ignored and leaves a running glide as it is.
void DialogHelp::Goto(int index, bool isImmediate) {
  if (index < 0 || index >= static_cast<int>(positions.size())) return;
  const Engine::Vector3 target = positions[static_cast<std::size_t>(index)];
  if (isImmediate) {
    // Ends a running glide, which would otherwise pull the strip away again on the next update.
    lerp = false;
    if (Engine::LayoutRect* content = MenusContainer()) content->SetLocalPosition(target);
    return;
  }
  lerpTarget = target;
  lerp = true;
  // Stops the scroll view's own motion, so it does not work against the glide.
  if (Engine::UI::ScrollRect* scroll = menuScrollRect.Get()) scroll->StopMovement();
}

void DialogHelp::ShowWholeTabsOnly() {
  Engine::LayoutRect* content = MenusContainer();
  const Engine::UI::ScrollRect* scroll = menuScrollRect.Get();
  const Engine::LayoutRect* strip = scroll && scroll->Owner() ? scroll->Owner()->GetLayoutRect() : nullptr;
  // A content width of zero would make the scale below a division by zero.
  if (!content || !strip || !content->Owner() || content->Size().x <= 0) return;
  const Engine::Rect view = strip->WorldRect();
  // Measured unscaled: a tab scaling in is judged by its full width.
  const float scale = content->WorldRect().width / content->Size().x;
  Engine::SceneObject* owner = content->Owner();
  for (int i = 0; i < owner->ChildCount(); ++i) {
    Engine::SceneObject* tab = owner->GetChild(i);
    const Engine::LayoutRect* rect = tab->GetLayoutRect();
    auto* group = tab->GetComponent<Engine::UI::CanvasGroup>();
    if (!rect || !group) continue;
    const Engine::Rect r = rect->WorldRect();
    const float centre = r.x + r.width * 0.5f;
    const float half = rect->Size().x * scale * 0.5f;
    // One unit of slack on each side keeps rounding from hiding a tab that just fits. Example: in
    // a view from 0 to 200, a tab 100 wide at scale 0.5 has a half width of 25, so a centre at 30
    // shows it and a centre at 20 hides it.
    const bool whole = centre - half >= view.x - 1 && centre + half <= view.x + view.width + 1;
    // Hidden through alpha and raycasts rather than by deactivating the tab, so it keeps its place
    // but takes no clicks.
    group->SetAlpha(whole ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(whole);
  }
}

void DialogHelp::Update() {
  // Runs even without a glide, since the strip can also move by scrolling and tabs can change
  // scale.
  ShowWholeTabsOnly();
  if (!lerp) return;
  Engine::LayoutRect* content = MenusContainer();
  if (!content) {
    lerp = false;
    return;
  }
  // Each frame covers a share of the distance left: at speed 10 and 60 frames a second about a
  // sixth. The clamp makes a long frame land on the target instead of overshooting.
  const float t = Engine::Mathf::Clamp01(speed * Engine::Time::DeltaTime());
  Engine::Vector3 p = Engine::Vector3::Lerp(content->LocalPosition(), lerpTarget, t);
  // Shares of a remaining distance only come ever closer, so the last bit is snapped and the glide
  // ends.
  if (Engine::Vector3::Distance(p, lerpTarget) < 0.005f) {
    p = lerpTarget;
    lerp = false;
  }
  content->SetLocalPosition(p);
}

// Returns true only once the new panel is current and its fade has been started. A missing
// template or page area gives false without a log entry.
bool DialogHelp::ShowPanel(const HelpInfo::HelpMenu& menu, float delay) {
  log->Method("ShowPanel");
  if (currentPanel) {
    const std::array<Loomlog::LogValue, 2> values{
        Loomlog::LogValue(menu.TextId()),
        Loomlog::LogValue(currentPanel->Owner() ? currentPanel->Owner()->Name() : std::string())};
    log->Write(Loomlog::LogSeverity::Error, nullptr, "panel {PanelName} refused: {CurrentPanel} is shown", values,
               std::nullopt);
    return false;
  }
  const Engine::Template* panelTemplate = menu.Panel();
  HelpInfo::HelpPageScroller* scroller = pageScroller.Get();
  const Engine::UI::ScrollRect* scroll = scroller ? scroller->ScrollRect() : nullptr;
  Engine::LayoutRect* pageContent = scroll ? scroll->Content() : nullptr;
  if (!panelTemplate || !pageContent) return false;
  Engine::SceneObject* object = factory_ ? factory_->CreateObject(*panelTemplate, pageContent->Owner())
                                         : Engine::Instantiate(*panelTemplate, pageContent->Owner());
  HelpInfo::HelpPanel* panel = object ? object->GetComponentInChildren<HelpInfo::HelpPanel>(true) : nullptr;
  if (!panel) {
    log->Warning("panel of {MenuName} has no help panel", menu.TextId());
    // The object was already placed in the page area, so it is removed again when it holds no
    // panel.
    if (object) Engine::SceneObject::Destroy(object);
    return false;
  }
  std::string name = object->Name();
  if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
  object->SetName(std::move(name));
  currentPanel = panel;
  // Made invisible before setup, so nothing shows during `delay`.
  if (Engine::UI::CanvasGroup* group = panel->canvasGroup.Get()) group->SetAlpha(0);
  scroller->Setup(*panel);
  panel->Fade(1.0f, fadeIn, delay);
  return true;
}

void DialogHelp::RemovePanel(std::function<void()> then) {
  log->Method("RemovePanel");
  HelpInfo::HelpPanel* panel = currentPanel.Get();
  // Cleared before the fade, so ShowPanel accepts a new panel while the old one is still fading
  // out, and also from within `then`.
  currentPanel = nullptr;
  if (!panel) {
    if (then) then();
    return;
  }
  const Engine::Ref<HelpInfo::HelpPanel> old(panel);
  Engine::Tweening::Tween fade = panel->Fade(0.0f, fadeOut, 0);
  auto finish = [old, then = std::move(then)] {
    // Checked again here because the panel may have been destroyed while it was fading.
    if (old && old->Owner()) Engine::SceneObject::Destroy(old->Owner());
    if (then) then();
  };
  // A fade that is not active will not report completion, so the cleanup and `then` run directly.
  if (!fade.GetIsActive()) {
    finish();
    return;
  }
  fade.OnComplete(std::move(finish));
}

void DialogHelp::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "menuScrollRect", menuScrollRect);
  ctx.ReadRef(data, "layoutGroup", layoutGroup);
  ctx.Read(data, "speed", speed);
  ctx.ReadRef(data, "pageScroller", pageScroller);
  ctx.Read(data, "fadeIn", fadeIn);
  ctx.Read(data, "fadeOut", fadeOut);
  ctx.ReadRef(data, "nextButtonContainer", nextButtonContainer);
  ctx.ReadRef(data, "prevButtonContainer", prevButtonContainer);
  ctx.ReadRef(data, "homeButtonContainer", homeButtonContainer);
  ctx.ReadRef(data, "backButtonContainer", backButtonContainer);
}

}  // namespace Views
