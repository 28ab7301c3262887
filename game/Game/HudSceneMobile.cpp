/*
 * Fills in the display for the mobile layout, where special, bonus and hidden items share one kind
 * of panel and a combo panel follows the player's clicks. Small local helpers hold the rules
 * common to the three item panels, and the public methods only choose the panel. Setup decides
 * whether a panel is visible, and later finds update it only while it is active. Item clicks feed
 * the combo, while a hint or the end of the level clears it.
 */
#include "game/Game/HudSceneMobile.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "game/Game/ShowObject.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::HudSceneMobile, "Game.HudSceneMobile");

namespace Game {

namespace {

// With 1 of 3 found the panel shows; with 3 of 3 it is hidden, and so it is with 0 of 0, when the
// level has none of the kind.
void SetupPanel(PanelObjects* panel, int found, int total, bool isEnabled) {
  if (!panel) return;
  panel->ShowObjects(found, total, false);
  // A kind whose every one is found already is not shown at all.
  ShowObject(panel, isEnabled && found != total);
}

void ShowFound(PanelObjects* panel, int count, int maximum) {
  // A panel that SetupPanel hid is skipped. The last find, say 3 of 3, still reaches an active
  // panel, because nothing here hides it.
  if (panel && panel->GetIsActiveAndEnabled()) panel->ShowObjects(count, maximum, true);
}

// Takes the operation as a member pointer so that the four calls below share one null test. It
// hands the task back and does not wait for it.
Engine::Task<void> Await(PanelObjects* panel, Engine::Task<void> (PanelObjects::*op)()) {
  return panel ? (panel->*op)() : Engine::Task<void>{};
}

}  // namespace

// The shift is made before the base measures the rect, so the first answer already includes it.
// Because it moves the rect and sets a flag, this query cannot be const.
Engine::Bounds HudSceneMobile::GetExclusionBounds() {
  Engine::LayoutRect* rect = exclusionRect.Get();
  // Moved once: asked again, the rect stays where the first answer put it.
  if (rect && !exclusionShifted_) {
    const Engine::Vector3 local = rect->LocalPosition();
    rect->SetLocalPosition({local.x, rect->AnchoredPosition().y - ExclusionShift, local.z});
    exclusionShifted_ = true;
  }
  return HudSceneBase::GetExclusionBounds();
}

void HudSceneMobile::SetupMode(bool isSilhouette) {
  // The two objects get opposite states, so one layout replaces the other.
  if (Engine::SceneObject* word = panelWord.Get()) word->SetActive(!isSilhouette);
  if (Engine::SceneObject* silhouette = panelSilhouette.Get()) silhouette->SetActive(isSilhouette);
}

void HudSceneMobile::SetupSpecialItems(int found, int total, bool isEnabled) {
  SetupPanel(panelSpecialItems.Get(), found, total, isEnabled);
}

void HudSceneMobile::SetupBonusItems(int found, int total, bool isEnabled) {
  SetupPanel(panelBonusItems.Get(), found, total, isEnabled);
}

void HudSceneMobile::SetupHiddenItems(int found, int total, bool isEnabled) {
  SetupPanel(panelHiddenItems.Get(), found, total, isEnabled);
}

Engine::Tweening::Sequence HudSceneMobile::SetupAnimIn(SceneMode sceneMode, std::function<void()> onAnimComplete) {
  // This switches the item lists, while SetupMode switches the two panel objects; both must be
  // given the same mode for the display to agree.
  ShowObject(itemListWord.Get(), sceneMode != SceneMode::Silhouette);
  ShowObject(itemListSilhouette.Get(), sceneMode == SceneMode::Silhouette);
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence().SetTarget(this);
  if (UI::Panel* bottom = panelBottom.Get()) sequence.Insert(0, bottom->DoMoveIn());
  sequence.OnComplete([done = std::move(onAnimComplete)] {
    if (done) done();
  });
  sequence.Pause();
  return sequence;
}

// The panel has a single icon for its kind, so the count is ignored, unlike on desktop, where it
// picks the icon.
Engine::UI::Image* HudSceneMobile::GetSpecialItemIcon(int /*specialItemCount*/) {
  PanelObjects* panel = panelSpecialItems.Get();
  return panel ? panel->GetIcon() : nullptr;
}

void HudSceneMobile::ShowSpecialItemFound(int count, int maximum) { ShowFound(panelSpecialItems.Get(), count, maximum); }
void HudSceneMobile::ShowBonusItemFound(int count, int maximum) { ShowFound(panelBonusItems.Get(), count, maximum); }
void HudSceneMobile::ShowHiddenItemFound(int count, int maximum) { ShowFound(panelHiddenItems.Get(), count, maximum); }

void HudSceneMobile::OnPause(bool isPaused) {
  HudSceneBase::OnPause(isPaused);
  if (PanelCombo* combo = panelCombo.Get()) combo->Pause(isPaused);
  if (PanelObjects* panel = panelSpecialItems.Get()) panel->OnPause(isPaused);
  if (PanelObjects* panel = panelBonusItems.Get()) panel->OnPause(isPaused);
}

void HudSceneMobile::OnCompleted() {
  if (PanelCombo* combo = panelCombo.Get()) combo->Clear();
}

void HudSceneMobile::OnHintClicked() {
  if (PanelCombo* combo = panelCombo.Get()) combo->Clear();
}

void HudSceneMobile::OnItemClicked() {
  if (PanelCombo* combo = panelCombo.Get()) combo->OnItemClicked();
}

int HudSceneMobile::GetComboScore() const {
  const PanelCombo* combo = panelCombo.Get();
  // 1 is also the base class's answer, so a layout without a combo panel scores like a display
  // that has no combo.
  return combo ? combo->GetComboScore() : 1;
}

Engine::Task<void> HudSceneMobile::ShowSpecialItemAvailable() {
  return Await(panelSpecialItems.Get(), &PanelObjects::ShowAvailable);
}
Engine::Task<void> HudSceneMobile::ShowBonusItemAvailable() {
  return Await(panelBonusItems.Get(), &PanelObjects::ShowAvailable);
}
Engine::Task<void> HudSceneMobile::ClearShowSpecialItemAvailable() {
  return Await(panelSpecialItems.Get(), &PanelObjects::ClearAvailable);
}
Engine::Task<void> HudSceneMobile::ClearShowBonusItemAvailable() {
  return Await(panelBonusItems.Get(), &PanelObjects::ClearAvailable);
}

void HudSceneMobile::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  // Reads the shared references, among them the exclusion rect, the bottom panel and the item
  // lists used above; without this call they would stay empty.
  HudSceneBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelSpecialItems", panelSpecialItems);
  ctx.ReadRef(data, "panelBonusItems", panelBonusItems);
  ctx.ReadRef(data, "panelHiddenItems", panelHiddenItems);
  ctx.ReadRef(data, "panelCombo", panelCombo);
  ctx.ReadRef(data, "panelWord", panelWord);
  ctx.ReadRef(data, "panelSilhouette", panelSilhouette);
}

}  // namespace Game
