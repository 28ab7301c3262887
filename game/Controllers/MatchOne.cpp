/*
 * Runs a tap-matching board by keeping scene objects in step with a rules object that owns the
 * board state. The start-up flow waits for services, picks a valid level, creates the rules and
 * builds one object per cell and one per item; items are then found by the serial number the rules
 * gave them. A tap goes to the rules first, and their answer decides score, sounds and fades. A
 * match then continues in a coroutine that fades the item, asks the rules which items fall,
 * animates them and finally reports the landing. Hints share one remembered serial, cleared by a
 * timer, a new request or a match on that item.
 */
#include "game/Controllers/MatchOne.h"

#include <algorithm>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "game/Core/App.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/MatchOne/Item.h"
#include "game/MiniGames/MatchOne/MatchOneLayout.h"
#include "game/Views/MatchOne.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::MatchOne, "Controllers.MatchOne");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> MatchOne::log = Loomlog::LogManager::GetLogger("MatchOne");

namespace Tw = Engine::Tweening;
using MiniGames::MatchOne::Item;
using MiniGames::MatchOne::Rules;

MatchOne::MatchOne() : MiniGameBase(HelpId) {}
MatchOne::~MatchOne() = default;

void MatchOne::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "matchOneView", matchOneView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.ReadAsset(data, "cellTemplate", cellTemplate);
  ctx.ReadAsset(data, "itemTemplate", itemTemplate);
  ctx.ReadAsset(data, "clearSprite", clearSprite);
  ctx.Read(data, "tileSize", tileSize);
  ctx.Read(data, "matchScore", matchScore);
  ctx.Read(data, "clearScore", clearScore);
  ctx.Read(data, "fadeOutDuration", fadeOutDuration);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  ctx.Read(data, "itemFadeOutDuration", itemFadeOutDuration);
  ctx.Read(data, "dropDuration", dropDuration);
  ctx.Read(data, "dropDelay", dropDelay);
}

void MatchOne::Start() { StartFlow().Forget(); }

namespace {
int PanelCount(const Views::MatchOne* view) { return view ? static_cast<int>(view->matchPanels.size()) : 0; }
}  // namespace

MiniGames::MatchOneLayout* MatchOne::ChooseLayout() {
  const int panels = PanelCount(matchOneView.Get());
  // Candidates are validated with the same panel count and scores that StartFlow later builds the
  // rules from, so the level that passes is the level that is played.
  return ChooseLevel(layout, [this, panels](const MiniGames::MatchOneLayout& level) {
    return MiniGames::MatchOne::Validate(level.GetLevel(panels, matchScore, clearScore));
  });
}

Engine::Task<void> MatchOne::StartFlow() {
  {
    // The inner scope destroys the finished task before the rest of the flow runs.
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::MatchOne* view = matchOneView.Get();
  layout = ChooseLayout();
  // On refusal rules_ stays null, which is why the tap and hint handlers test it. ChooseLayout may
  // run before this check because PanelCount treats a null view as having no panels.
  if (!view || !layout || !cellTemplate || !itemTemplate) {
    RefuseLevel(view, *log, "its view, its level or its templates");
    co_return;
  }
  rules_ = std::make_unique<Rules>(layout->GetLevel(PanelCount(view), matchScore, clearScore), random,
                                   [](const std::string& what) { log->Warning("{Fallback}", what); });
  // Build and ShowTarget both read rules_, so they must follow its creation.
  Build();
  for (int panel = 0; panel < PanelCount(view); ++panel) ShowTarget(panel, false);
  if (UI::UIButton* hint = view->HintButton()) {
    hint->onClick.ReplaceListeners([this] { OnHintButtonClicked(); });
  }
  view->ShowScore(0, false);
  view->ShowTilesRemain(rules_->Covered(), false);
  if (gameManager) view->SetBackground(gameManager->CurrentStateInfo().MiniGameBackground());
  Setup(*view, [](bool) {});
}

Engine::Vector2 MatchOne::GetPosition(int row, int col) const {
  const MiniGames::MatchOne::Level& level = rules_->GetLevel();
  // Centres the grid on the origin, with rows growing upwards. With 5 columns of width 150, column
  // 0 lies at 150 * (0 - 2) = -300 and column 4 at 300; with 4 columns, column 0 lies at -225. The
  // float divisor keeps that half cell.
  return {tileSize.x * (col - (level.maxCols - 1) / 2.0f), tileSize.y * (row - (level.maxRows - 1) / 2.0f)};
}

std::string MatchOne::IdOf(int record) const {
  // The record indexes the item set directly with no range check, so callers must rule out the
  // wildcard and empty targets first.
  return layout->itemSet->itemInfos[static_cast<std::size_t>(record)].id;
}

Engine::Sprite* MatchOne::SpriteOf(std::optional<int> target) const {
  if (!target) return nullptr;
  // The wildcard is a marker and not an index, so it has to be handled before the lookup below.
  if (*target == MiniGames::MatchOne::WildCard) return layout->itemSet->wildCard;
  return layout->itemSet->itemInfos[static_cast<std::size_t>(*target)].itemSprite;
}

void MatchOne::Build() {
  Views::MatchOne* view = matchOneView.Get();
  Engine::SceneObject* cellParent = view->cells ? view->cells->Owner() : Owner();
  for (const MiniGames::MatchOne::Cell& cell : rules_->Cells()) {
    Engine::SceneObject* object = Engine::Instantiate(*cellTemplate, cellParent);
    object->SetName("R" + std::to_string(cell.row) + " C" + std::to_string(cell.col));
    if (auto* rect = object->GetComponent<Engine::LayoutRect>()) {
      rect->SetAnchoredPosition(GetPosition(cell.row, cell.col));
      rect->SetSizeDelta(tileSize);
    }
    // Holes are hidden but still get an entry in cells_, because OnItemMouseDown finds a cell by
    // row * maxCols + col and a skipped entry would shift all later ones.
    object->SetActive(!cell.isHole);
    cells_.push_back(object->GetComponent<Engine::UI::Image>());
  }
  for (const MiniGames::MatchOne::BoardItem& item : rules_->BoardItems()) MakeItem(item.serial, GetPosition(item.row, item.col));
}

Item* MatchOne::MakeItem(int serial, Engine::Vector2 position) {
  Views::MatchOne* view = matchOneView.Get();
  // The rules must already know the serial, since name and sprite come from their record. When
  // null is returned, nothing has been added to items_.
  const MiniGames::MatchOne::BoardItem* model = rules_->FindItem(serial);
  Engine::SceneObject* object = Engine::Instantiate(*itemTemplate, view->items ? view->items->Owner() : Owner());
  Item* item = object ? object->GetComponent<Item>() : nullptr;
  if (!item || !model) return nullptr;
  object->SetName(IdOf(model->record));
  if (auto* rect = object->GetComponent<Engine::LayoutRect>()) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(tileSize);
  }
  item->serial = serial;
  item->Setup(SpriteOf(model->record));
  item->onMouseDownAction = [this](Item& i) { OnItemMouseDown(i); };
  items_[serial] = item;
  return item;
}

void MatchOne::ShowTarget(int panel, bool animate) {
  Views::PanelMatchOne* view = matchOneView->matchPanels[static_cast<std::size_t>(panel)].Get();
  if (!view) return;
  // An empty target compares unequal to the wildcard, so such a panel gets a null sprite and a
  // false wildcard flag.
  const std::optional<int> target = rules_->Targets()[static_cast<std::size_t>(panel)];
  log->Debug("set match tile {Id} wildcard {IsWildCard}",
             target && *target >= 0 ? IdOf(*target) : std::string(), target == MiniGames::MatchOne::WildCard);
  view->Show(SpriteOf(target), target == MiniGames::MatchOne::WildCard);
  if (animate) view->FadeIn(fadeInDuration);
}

Engine::Vector3 MatchOne::ItemPosition(const Item& item) const { return item.Owner()->GetTransform()->Position(); }

void MatchOne::OnItemMouseDown(Item& item) {
  if (!rules_ || !GetIsPlaying()) return;
  const MiniGames::MatchOne::BoardItem* model = rules_->FindItem(item.serial);
  // The id is copied before the tap reaches the rules, so the log lines below don't depend on the
  // model pointer afterwards.
  const std::string id = model ? IdOf(model->record) : std::string();
  const Rules::Tap tap = rules_->TapItem(item.serial);
  if (tap.kind == Rules::Tap::Kind::Ignored) return;
  if (tap.kind == Rules::Tap::Kind::Miss) {
    log->Debug("DOH! {ItemId}", id);
    const int penalty = rules_->GetLevel().missedPenalty;
    if (penalty > 0) {
      // The score stops at zero, and the floating penalty appears only if points remain. With a
      // penalty of 50, a score of 80 drops to 30 and shows the float, while a score of 30 drops to
      // 0 without it.
      score = std::max(0, score - penalty);
      viewBase->ShowScore(score, true);
      if (score > 0) ShowPenaltyFloat(penalty, ItemPosition(item));
    }
    PlayOnly("item_missclick");
    return;
  }
  log->Method("match! {ItemId} @ {TileName} is wild card {IsWildCard}", id,
              "R" + std::to_string(tap.row) + " C" + std::to_string(tap.col), tap.viaWildCard, "OnMatch");
  PlaySfx("item_found");
  item.isInteractable = false;
  // A match on an already uncovered cell still scores, but leaves the cell sprite and the
  // remaining count alone.
  if (tap.wasCovered) {
    if (Engine::UI::Image* cell = cells_[static_cast<std::size_t>(tap.row * rules_->GetLevel().maxCols + tap.col)]; cell && clearSprite)
      cell->SetSprite(clearSprite);
    matchOneView->ShowTilesRemain(rules_->Covered(), false);
  }
  // Done while the item is still in items_, so its highlight can be found and switched off.
  if (hintItem_ == item.serial) EnableHint(false);
  const Engine::Vector3 at = ItemPosition(item);
  // The bonus adds itself to the score (and floats) before the match's own points.
  AddSpeedBonus(at);
  score += tap.points;
  ShowScoreFloat(tap.points, at);
  viewBase->ShowScore(score, true);
  PlaySfx("QEV_item_found");
  if (Views::PanelMatchOne* panel = matchOneView->matchPanels[static_cast<std::size_t>(tap.panel)].Get()) panel->FadeOut(fadeOutDuration);
  CompleteMatch(item.serial, tap.panel).Forget();
  if (tap.isWon) Win();
}

Engine::Task<void> MatchOne::CompleteMatch(int serial, int panel) {
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // The iterator is held across the wait. A std::map keeps it valid while other matches add or
  // erase their own items, but this entry must not be erased elsewhere meanwhile.
  if (auto it = items_.find(serial); it != items_.end()) {
    if (Engine::UI::Image* image = it->second->itemRenderer.Get()) Engine::Tweening::DoFade(image, 0, itemFadeOutDuration).SetTarget(this);
    co_await Engine::Tasks::Delay(itemFadeOutDuration, token);
    Engine::SceneObject::Destroy(it->second->Owner());
    items_.erase(it);
  }
  const Rules::Fall fall = rules_->FallColumn();
  const MiniGames::MatchOne::Level& level = rules_->GetLevel();
  for (std::size_t i = 0; i < fall.moves.size(); ++i) {
    const Rules::Move& move = fall.moves[i];
    // A serial without an object is an item new to the board, so it is created at the row its fall
    // starts from.
    Item* item = items_.count(move.serial) ? items_[move.serial] : MakeItem(move.serial, GetPosition(move.fromRow, fall.col));
    if (!item) continue;
    log->Debug("dropping {DropTileName} item {ItemName}", "R" + std::to_string(move.toRow) + " C" + std::to_string(fall.col),
               item->Owner()->Name());
    auto* rect = item->Owner()->GetComponent<Engine::LayoutRect>();
    const Engine::Vector2 from = GetPosition(move.fromRow, fall.col);
    const Engine::Vector2 to = GetPosition(move.toRow, fall.col);
    if (rect)
      Tw::Virtual(0, 1, dropDuration, [rect, from, to](float t) { rect->SetAnchoredPosition(from + (to - from) * t); })
          .SetDelay(static_cast<float>(i) * dropDelay)
          .SetEase(Tw::Ease::OutBounce)
          .SetTarget(this);
  }
  (void)level;
  if (panel >= 0) ShowTarget(panel, true);
  // Drops start dropDelay apart, and the wait covers the last one. With 3 moves, 0.25 s drops and
  // 0.05 s delays, the last ends at 0.10 + 0.25 = 0.35 s and the wait lasts 0.40 s, so Land comes
  // after the motion.
  co_await Engine::Tasks::Delay(dropDuration + static_cast<float>(fall.moves.size()) * dropDelay, token);
  rules_->Land();
}

void MatchOne::OnHintButtonClicked() {
  PlaySfx("click");
  // Clears the previous highlight before hintItem_ is overwritten; afterwards its item could no
  // longer be found here.
  EnableHint(false);
  const std::optional<int> candidate = rules_ ? rules_->HintItem() : std::nullopt;
  // Nothing to hint: no hint is counted and no cool-down starts.
  if (!candidate || !RequestHint(true)) return;
  hintItem_ = candidate;
  log->Debug("hint {HintItemId}", IdOf(rules_->FindItem(*candidate)->record));
  EnableHint(true);
  ShowHintTimer(++hintSerial_).Forget();
}

Engine::Task<void> MatchOne::ShowHintTimer(int serial) {
  co_await Engine::Tasks::Delay(hintTimer, Engine::GetDestroyCancellationToken(*this));
  // Only the newest timer may clear the hint. If hint 2 is requested while timer 1 runs, timer 1
  // wakes, sees 1 != 2 and leaves the new highlight on.
  if (serial == hintSerial_) EnableHint(false);
}

void MatchOne::EnableHint(bool isEnabled) {
  // Without a current hint this does nothing, so late timers and repeated calls are harmless.
  // Switching off forgets the serial even if its item has already left items_.
  if (!hintItem_) return;
  if (auto it = items_.find(*hintItem_); it != items_.end()) it->second->ShowHighlight(isEnabled);
  if (!isEnabled) hintItem_.reset();
}

}  // namespace Controllers
