/*
 * Shows the map as pages of cards, one page at a time, with a counter, page buttons and totals.
 * SetupGroups fixes the number of pages, CreateGroup builds a page and stores it in groups_,
 * ShowGroup brings it to the middle and SlideGroup moves it off to a side. The page numbers count
 * from 0, and only the counter's text counts from 1. Changing pages is left to the caller, who
 * slides the old page out, builds the new one if GetHasGroup says no, shows it and updates the
 * buttons.
 */
#include "game/Views/Map.h"

#include <algorithm>

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"
#include "game/Game/PanelItemCounter.h"
#include "game/Game/PanelScore.h"
#include "game/Layout/MapLayout.h"
#include "game/Loomlog/LogManager.h"
#include "game/Panekit/ContentScaleFitter.h"
#include "game/Panekit/RectTransformEx.h"
#include "game/UI/Panel.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UICanvas.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::Map, "Views.Map");

namespace Views {

const std::shared_ptr<Loomlog::ILog> Map::log = Loomlog::LogManager::GetLogger("Map");

namespace Tw = Engine::Tweening;

namespace {

UI::UIButton* ButtonOf(const Engine::Ref<UI::UIButtonContainer>& container) {
  return container ? container->Button() : nullptr;
}


}  // namespace

// The fade-in state is set first, as the scaling below may return early.
void Map::PostAwake() {
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
  Engine::LayoutRect* pages = scenes.Get();
  Engine::SceneObject* parent = pages && pages->Owner() ? pages->Owner()->Parent() : nullptr;
  Engine::LayoutRect* parentRect = parent ? parent->GetLayoutRect() : nullptr;
  float s = 1;
  // Without a usable scale the pages stay as authored; the test for s <= 0 also keeps the division
  // below valid.
  if (!parentRect || !Panekit::ContentScaleFitter::TryGetScale(*parentRect, s) || s <= 0) return;
  const float w = pages->Size().x;
  // Widens or narrows the rect so that it covers the same width once scaled. For pages stretched
  // over a 1000 wide parent and s = 1.25, d is (1000 - 1250) * 0.5 / 1.25 = -100: each side moves
  // in by 100, and the 800 left times 1.25 is 1000 again. The width must be read before the
  // offsets change.
  const float d = (w - w * s) * 0.5f / s;
  pages->SetOffsetMin({-d, pages->OffsetMin().y});
  pages->SetOffsetMax({d, pages->OffsetMax().y});
  pages->SetLocalScale({s, s, s});
}

void Map::Setup(bool isUnlimitedMode, bool isAchievementsSupported) {
  ViewParts::SetShown(panelSpecialItems.Get(), !isUnlimitedMode);
  ViewParts::SetShown(panelBonusItems.Get(), !isUnlimitedMode);
  ViewParts::SetShown(achievementsButtonContainer.Get(), isAchievementsSupported);
}

// Has to run before the counter and the page buttons are updated, since both read totalGroups_.
// Without a layout there are 0 pages.
void Map::SetupGroups(int availableCount) {
  totalGroups_ = mapLayout ? mapLayout->GetTotalGroups(availableCount) : 0;
  log->Information("totalGroups {TotalGroups} available {AvailableCount}", totalGroups_, availableCount);
}

bool Map::GetHasGroup(int mapGroup) const {
  const auto it = groups_.find(mapGroup);
  // An entry alone is not enough: its reference must still be set, or the page counts as not
  // built.
  return it != groups_.end() && it->second;
}

Engine::LayoutRect* Map::GetGroup(int mapGroup) const {
  const auto it = groups_.find(mapGroup);
  return it == groups_.end() ? nullptr : it->second.Get();
}

// Does not look for an existing page, so ask GetHasGroup first: a second call makes another page
// and stores that one instead. If the pages' parent is missing nothing is stored, and GetHasGroup
// stays false.
void Map::CreateGroup(int mapGroup, const Instantiate& instantiate) {
  Engine::LayoutRect* parent = scenes.Get();
  if (!parent || !parent->Owner()) return;
  Engine::SceneObject* object = Engine::SceneObject::Create(Engine::Text::Format("group{0}", mapGroup), parent->Owner(), true);
  Engine::LayoutRect* page = object->GetLayoutRect();
  page->SetAnchoredPosition({0, 0});
  Panekit::RectTransformEx::SetReset(*page);
  Panekit::RectTransformEx::SetStretchStretch(*page);
  groups_[mapGroup] = page;
  std::vector<Engine::LayoutRect*> cards;
  if (mapLayout) {
    const auto& slots = mapLayout->MapLayoutInfos();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      // The index handed over is the slot's place in the whole layout, not on the page: with slots
      // in groups 0, 0, 1, 1, page 1 asks for cards 2 and 3.
      if (slots[static_cast<std::size_t>(i)].group != mapGroup || !instantiate) continue;
      if (Engine::LayoutRect* card = instantiate(i, *page)) cards.push_back(card);
    }
  }
  // Slots that gave no card are not in the list, so only the cards really made are laid out.
  const Engine::Vector2 size = mapLayout ? mapLayout->LayoutGroup(cards) : Engine::Vector2{};
  const Engine::LayoutRect* own = GetLayoutRect();
  const float viewWidth = own ? own->Size().x : 0;
  log->Debug("group {MapGroup} size {Size} view {ViewWidth}", mapGroup, Engine::Text::Format("{0} x {1}", size.x, size.y),
             viewWidth);
  // Pages are only ever shrunk here, never enlarged: cards 1600 wide in a 1200 wide view give s =
  // 0.75, and narrower ones keep their scale.
  if (size.x > viewWidth && size.x > 0) {
    const float s = viewWidth / size.x;
    page->SetLocalScale({s, s, s});
  }
}

void Map::ShowGroup(int mapGroup, const Restore& restore) {
  Engine::LayoutRect* page = GetGroup(mapGroup);
  if (!page) return;
  // SlideGroup leaves a page off to the side, so one shown again has to be put back in the middle.
  Tw::SetAnchoredPosition3D(*page, {0, 0, 0});
  if (restore && page->Owner())
    for (int i = 0; i < page->Owner()->ChildCount(); ++i) restore(*page->Owner()->GetChild(i));
  ShowGroupCount(mapGroup);
}

void Map::ShowGroupCount(int mapGroup) {
  // A stored page past the last one shows as the last; an empty list still reads "1 / 1".
  const int total = std::max(1, totalGroups_);
  ViewParts::SetText(groupsCount.Get(), Engine::Text::Format("{0} / {1}", std::clamp(mapGroup, 0, total - 1) + 1, total));
}

std::string Map::GroupsCountText() const { return groupsCount ? groupsCount->GetText() : std::string(); }

// With 5 pages the first, 0, has no previous and the last, 4, no next. With 0 or 1 pages both
// buttons are off for page 0.
void Map::UpdateGroupButtons(int mapGroup) {
  if (UI::UIButton* prev = PrevButton()) prev->SetInteractable(mapGroup > 0);
  if (UI::UIButton* next = NextButton()) next->SetInteractable(mapGroup < totalGroups_ - 1);
}

// Moves a page out of view and ends when the tween does. The counter, the buttons and the next
// page are untouched.
Engine::Task<void> Map::SlideGroup(int mapGroup, float direction) {
  Engine::LayoutRect* page = GetGroup(mapGroup);
  if (!page) co_return;
  const UI::UICanvas* canvas = Canvas();
  const float canvasWidth = canvas ? canvas->Rect().width : (GetLayoutRect() ? GetLayoutRect()->Size().x : 0);
  const Engine::Vector3 from = Tw::AnchoredPosition3D(*page);
  // Half the canvas plus the part of the page on its pivot's side puts the page just past the
  // edge. With a canvas of 1920, a page of 1600 and a pivot of 0.5 that is 960 + 800 = 1760; at
  // -1760 the page's right edge lies at -960, the canvas's left edge.
  const float x = direction * (canvasWidth * 0.5f + page->Size().x * page->Pivot().x);
  Tw::Tween move = Tw::DoAnchorPos3D(page, {x, from.y, from.z}, groupDuration);
  Engine::Task<bool> done = Engine::Tasks::ToTask(move);
  co_await done;
}

// The number is that of the page leaving, not of the one to come: going forward it leaves to the
// left, going back to the right.
Engine::Task<void> Map::ShowNextGroup(int mapGroup) { return SlideGroup(mapGroup, -1); }
Engine::Task<void> Map::ShowPrevGroup(int mapGroup) { return SlideGroup(mapGroup, 1); }

Engine::Tweening::Sequence Map::SetupAnimIn() {
  Tw::Sequence sequence = Tw::NewSequence();
  sequence.SetTarget(this);
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) sequence.Insert(0, Tw::DoFade(group, 1, 0.1f));
  if (UI::Panel* top = panelTop.Get()) sequence.Insert(0, top->DoMoveIn());
  if (UI::Panel* bottom = panelBottom.Get()) sequence.Insert(0, bottom->DoMoveIn());
  return sequence;
}

void Map::FadeOut(std::function<void()> onComplete) {
  Engine::UI::CanvasGroup* group = CanvasGroup();
  if (!group) {
    // The callback runs even with nothing to fade, so the caller's next step is not lost.
    if (onComplete) onComplete();
    return;
  }
  Tw::DoFade(group, 0, duration).OnComplete(std::move(onComplete));
}

void Map::ShowTotalScore(int newScore) {
  if (Game::PanelScore* panel = panelScore.Get()) panel->ShowScore(newScore);
}

// Totals sent while the panel is inactive or disabled are dropped, not kept for later, so they
// must be sent again once it is shown. The bonus items work the same way.
void Map::ShowTotalSpecialItemsFound(int specialItemCount, int maxSpecialItems) {
  if (Game::PanelSpecialItems* panel = panelSpecialItems.Get(); panel && panel->GetIsActiveAndEnabled())
    panel->ShowSpecialItems(specialItemCount, maxSpecialItems, false, true);
}

void Map::ShowTotalBonusItemsFound(int bonusItemCount, int maxBonusItems) {
  if (Game::PanelBonusItems* panel = panelBonusItems.Get(); panel && panel->GetIsActiveAndEnabled())
    panel->ShowBonusItems(bonusItemCount, maxBonusItems, false, true);
}

UI::UIButton* Map::MainMenuButton() const { return ButtonOf(mainMenuButtonContainer); }
UI::UIButton* Map::HelpButton() const { return ButtonOf(helpButtonContainer); }
UI::UIButton* Map::SettingsButton() const { return ButtonOf(settingsButtonContainer); }
UI::UIButton* Map::AchievementsButton() const { return ButtonOf(achievementsButtonContainer); }
UI::UIButton* Map::PrevButton() const { return ButtonOf(prevButtonContainer); }
UI::UIButton* Map::NextButton() const { return ButtonOf(nextButtonContainer); }

void Map::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIControllerView::Deserialize(data, ctx);
  ctx.ReadAsset(data, "mapLayout", mapLayout);
  ctx.ReadRef(data, "scenes", scenes);
  ctx.ReadRef(data, "panelSpecialItems", panelSpecialItems);
  ctx.ReadRef(data, "panelScore", panelScore);
  ctx.ReadRef(data, "panelBonusItems", panelBonusItems);
  ctx.ReadRef(data, "panelTop", panelTop);
  ctx.ReadRef(data, "panelBottom", panelBottom);
  ctx.ReadRef(data, "prevButtonContainer", prevButtonContainer);
  ctx.ReadRef(data, "nextButtonContainer", nextButtonContainer);
  ctx.ReadRef(data, "mainMenuButtonContainer", mainMenuButtonContainer);
  ctx.ReadRef(data, "helpButtonContainer", helpButtonContainer);
  ctx.ReadRef(data, "settingsButtonContainer", settingsButtonContainer);
  ctx.ReadRef(data, "achievementsButtonContainer", achievementsButtonContainer);
  ctx.Read(data, "groupDuration", groupDuration);
  ctx.ReadRef(data, "groupsCount", groupsCount);
}

}  // namespace Views
