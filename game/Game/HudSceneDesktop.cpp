/*
 * Fills in the display for the desktop layout: item counters, progress fill, intro and lens. The
 * setup calls write a panel's numbers and then show or hide it, and later finds reach only a panel
 * that is active. The intro is built here but left for the caller to play through StartAnimIn.
 * Lens calls are passed on to the Magnify component, with a neutral answer when none is wired.
 */
#include "game/Game/HudSceneDesktop.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "game/Game/ShowObject.h"
#include "game/UI/UIButtonBehaviour.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::HudSceneDesktop, "Game.HudSceneDesktop");

namespace Game {

void HudSceneDesktop::OnStart() {
  // The platform is asked at run time, so this display goes without its magnify button when it
  // runs on a mobile platform.
  if (UI::UIButtonContainer* container = magnifyButtonContainer.Get())
    container->SetActive(!UI::UIButtonBehaviour::GetIsMobilePlatform());
}

bool HudSceneDesktop::IsMagnifyActiveAndEnabled() const {
  const Magnify* lens = magnify.Get();
  return lens && lens->GetIsActiveAndEnabled();
}

float HudSceneDesktop::CurrentMagnifyOrthographicSize() const {
  const Magnify* lens = magnify.Get();
  return lens ? lens->CurrentOrthographicSize() : 0;
}

void HudSceneDesktop::SetupSpecialItems(int numSpecialItemsFound, int totalSpecialItems, bool isEnabled) {
  PanelSpecialItems* panel = panelSpecialItems.Get();
  if (!panel) return;
  // The numbers go in before the panel is switched on, so it does not appear with old counts. They
  // are written even when isEnabled is false.
  panel->ShowSpecialItems(numSpecialItemsFound, totalSpecialItems, false, false);
  ShowObject(panel, isEnabled);
}

void HudSceneDesktop::SetupBonusItems(int numBonusItemsFound, int totalBonusItems, bool isEnabled) {
  PanelBonusItems* panel = panelBonusItems.Get();
  if (!panel) return;
  panel->ShowBonusItems(numBonusItemsFound, totalBonusItems, false, false);
  ShowObject(panel, isEnabled);
}

Engine::Tweening::Sequence HudSceneDesktop::SetupAnimIn(SceneMode sceneMode, std::function<void()> onAnimComplete) {
  // The lists are switched right here, when the intro is built, not when it is played.
  ShowObject(itemListWord.Get(), sceneMode != SceneMode::Silhouette);
  ShowObject(itemListSilhouette.Get(), sceneMode == SceneMode::Silhouette);
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence().SetTarget(this);
  // Both moves are inserted at 0, so the bars arrive together, and a missing bar does not shift
  // the other's timing.
  if (UI::Panel* top = panelTop.Get()) sequence.Insert(0, top->DoMoveIn());
  if (UI::Panel* bottom = panelBottom.Get()) sequence.Insert(0, bottom->DoMoveIn());
  sequence.OnComplete([done = std::move(onAnimComplete)] {
    // Calling an empty std::function throws, so a caller may pass no callback only because of this
    // test.
    if (done) done();
  });
  sequence.Pause();
  return sequence;
}

Engine::UI::Image* HudSceneDesktop::GetSpecialItemIcon(int specialItemCount) {
  PanelSpecialItems* panel = panelSpecialItems.Get();
  return panel ? panel->GetIcon(specialItemCount) : nullptr;
}

void HudSceneDesktop::ShowSpecialItemFound(int specialItemCount, int maxSpecialItemsInScene) {
  PanelSpecialItems* panel = panelSpecialItems.Get();
  if (panel && panel->GetIsActiveAndEnabled()) panel->ShowSpecialItems(specialItemCount, maxSpecialItemsInScene, true, false);
}

void HudSceneDesktop::ShowBonusItemFound(int bonusItemCount, int maxBonusItemsInScene) {
  PanelBonusItems* panel = panelBonusItems.Get();
  if (panel && panel->GetIsActiveAndEnabled()) panel->ShowBonusItems(bonusItemCount, maxBonusItemsInScene, true, false);
}

void HudSceneDesktop::ShowItemCount(int itemTotal, int itemCount) {
  // The base writes the counter text and the fill below shows the same progress: 8 sets with 2
  // left give 6 / 8 = 0.75. Without the casts, integer division would give 0 until the last set.
  HudSceneBase::ShowItemCount(itemTotal, itemCount);
  // No sets is no progress (and no division by zero).
  if (Engine::UI::Image* fill = progressFill.Get())
    fill->SetFillAmount(itemTotal > 0 ? static_cast<float>(itemTotal - itemCount) / static_cast<float>(itemTotal) : 0);
}

void HudSceneDesktop::EnableMagnify(bool isEnabled) { ShowObject(magnify.Get(), isEnabled); }

void HudSceneDesktop::SetupMagnify(Engine::Camera* magnifyCamera, float currentOrthographicSize) {
  if (Magnify* lens = magnify.Get()) lens->Setup(magnifyCamera, currentOrthographicSize);
}

void HudSceneDesktop::UpdateMagnify() {
  if (Magnify* lens = magnify.Get()) lens->Step();
}

Engine::Task<void> HudSceneDesktop::HideMagnify() {
  Magnify* lens = magnify.Get();
  // Without a lens the caller gets the same empty task that the base class returns, so it needs no
  // test of its own.
  return lens ? lens->Hide() : Engine::Task<void>{};
}

Engine::Task<void> HudSceneDesktop::ShowMagnify() {
  Magnify* lens = magnify.Get();
  return lens ? lens->Show() : Engine::Task<void>{};
}

void HudSceneDesktop::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  HudSceneBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelSpecialItems", panelSpecialItems);
  ctx.ReadRef(data, "panelBonusItems", panelBonusItems);
  ctx.ReadRef(data, "panelTop", panelTop);
  ctx.ReadRef(data, "progressFill", progressFill);
  ctx.ReadRef(data, "magnify", magnify);
}

}  // namespace Game
