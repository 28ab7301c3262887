/*
 * Plays a card-pair level from loading to the win. StartFlow waits for the services, deals the
 * cards into rules_, builds a tile for each of them and hands the view to the base's Setup, whose
 * fade-in ends in OnFadeInComplete. A click then goes through OnTileSelected to the rules, and the
 * second card of a turn starts FlipSecond, a coroutine that resolves the pair, scores it and frees
 * the turn. The rules decide and the tiles only show the result, looked up by the card index the
 * rules hand out. Hints run beside the turns, with a serial number that makes outdated timers
 * harmless.
 */
#include "game/Controllers/MemoryMatch.h"

#include <algorithm>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweening.h"
#include "game/Core/App.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/MemoryMatch/MemoryMatchLayout.h"
#include "game/MiniGames/MemoryMatch/Tile.h"
#include "game/Playkit/EnumerableEx.h"
#include "game/UI/Localize.h"
#include "game/Views/MemoryMatch.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::MemoryMatch, "Controllers.MemoryMatch");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> MemoryMatch::log = Loomlog::LogManager::GetLogger("MemoryMatch");

using MiniGames::MemoryMatch::Tile;

// The base uses this id to find the help menu, and as the level type when no game mode is current.
MemoryMatch::MemoryMatch() : MiniGameBase(HelpId) {}
MemoryMatch::~MemoryMatch() = default;

void MemoryMatch::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "memoryMatchView", memoryMatchView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.ReadAsset(data, "tileTemplate", tileTemplate);
  ctx.Read(data, "revealDuration", revealDuration);
  ctx.Read(data, "flipDuration", flipDuration);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  ctx.Read(data, "fadeInDelay", fadeInDelay);
  ctx.Read(data, "matchScore", matchScore);
  ctx.Read(data, "showDebugItems", showDebugItems);
}

// Start cannot wait, so the flow runs on as a detached task.
void MemoryMatch::Start() { StartFlow().Forget(); }

MiniGames::MemoryMatchLayout* MemoryMatch::ChooseLayout() {
  return ChooseLevel(layout,
                     [](const MiniGames::MemoryMatchLayout& level) { return MiniGames::MemoryMatch::Validate(level.GetLevel()); });
}

Engine::Task<void> MemoryMatch::StartFlow() {
  {
    // The block ends the task's lifetime before the rest of the flow runs.
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::MemoryMatch* view = memoryMatchView.Get();
  // Must follow AwaitServices, which may still set the resource path the level is picked by. The
  // layout read from the screen's data is the fallback.
  layout = ChooseLayout();
  if (!view || !layout || !tileTemplate) {
    RefuseLevel(view, *log, "its view, its level or its card template");
    co_return;
  }
  log->Debug("layout {LayoutName} {MaxRows} x {MaxCols} tileSize {LayoutTileSize}",
             {layout->Name(), layout->maxRows, layout->maxCols,
              "(" + std::to_string(layout->tileSize.x) + ", " + std::to_string(layout->tileSize.y) + ")"});
  // Everything below reads rules_: BuildCards takes its cards from it and ShowRemain its pair
  // count.
  rules_ = std::make_unique<MiniGames::MemoryMatch::Rules>(layout->GetLevel(), random);
  rules_->SetMatchScore(matchScore);
  BuildCards();
  ShowRemain();
  if (UI::UIButton* hint = view->HintButton()) {
    hint->onClick.ReplaceListeners([this] { OnHintButtonClicked(); });
  }
  view->ShowScore(0, false);
  view->SetTexts(UI::Localize::GetText(layout->textId), UI::Localize::GetText(layout->descriptionTextId));
  if (gameManager) view->SetBackground(gameManager->CurrentStateInfo().MiniGameBackground());
  // Cards take no clicks while play is paused: the base's non-interactable view holds them.
  Setup(*view, [](bool) {});
  for (Tile* tile : tiles) tile->ShowDebug(showDebugItems);
}

// Needs rules_, layout and the view in place, so StartFlow calls it only after its checks.
void MemoryMatch::BuildCards() {
  Engine::LayoutRect* grid = memoryMatchView->Grid();
  const float w = layout->tileSize.x, h = layout->tileSize.y, sx = layout->spacing.x, sy = layout->spacing.y;
  const int rows = layout->maxRows, cols = layout->maxCols;
  // Centre of column 0, placed so that the grid as a whole is centred on its parent's origin. With
  // w = 100, sx = 10 and 4 columns the half width is 200 + 15 = 215, so x0 = 50 - 215 = -165 and
  // the columns stand at -165, -55, 55 and 165.
  const float x0 = w / 2 - (w / 2 * cols + sx / 2 * (cols - 1));
  const float y0 = h / 2 - (h / 2 * rows + sy / 2 * (rows - 1));
  const auto& cards = rules_->Cards();
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    const MiniGames::MemoryMatch::Card& card = cards[static_cast<std::size_t>(i)];
    Engine::SceneObject* object = Engine::Instantiate(*tileTemplate, grid ? grid->Owner() : Owner());
    Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
    if (!tile) continue;
    object->SetName("r: " + std::to_string(card.row) + ", c: " + std::to_string(card.col));
    if (auto* rect = object->GetComponent<Engine::LayoutRect>()) {
      rect->SetAnchoredPosition({x0 + card.col * (w + sx), y0 + card.row * (h + sy)});
      rect->SetSizeDelta({w, h});
    }
    // One line per card, so a scripted run can read the deal its seed made.
    log->Debug("deal {TileName} match {TileMatchIndex}", object->Name(), card.matchIndex);
    // OnTileSelected hands this index back to the rules, so it has to be the card's place in
    // Cards().
    tile->SetIndex(i);
    tile->SetMatchIndex(card.matchIndex);
    const MiniGames::MatchPair& pair = layout->matchPairs[static_cast<std::size_t>(card.pair)];
    // card.pair picks the entry in the layout and isFirst the side of it, so the two cards of a
    // pair may show different content.
    tile->Setup(card.isFirst ? pair.first : pair.second);
    tile->ShowFaceUp(false);
    tile->ShowHint(false);
    tile->sfxPlayer = sfxPlayer;
    tile->onSelected = [this](Tile& t) { OnTileSelected(t); };
    tiles.push_back(tile);
  }
}

// Runs when the view's own fade-in is over. All card fades are inserted at time 0 and differ only
// by a random delay between fadeInDelay.x and fadeInDelay.y; that delay comes from the engine's
// generator, not from the level's seeded one.
void MemoryMatch::OnFadeInComplete() {
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  std::vector<Tile*> order;
  for (Tile* tile : Playkit::EnumerableEx::Shuffle(tiles, random)) order.push_back(tile);
  for (Tile* tile : order) sequence.Insert(0, tile->DoFadeIn(fadeInDuration, Engine::Random::Range(fadeInDelay.x, fadeInDelay.y)));
  sequence.AppendInterval(0);
  // Input is still closed here: it opens in BeginPlay, which is reached through the help step.
  sequence.OnComplete([this] { ShowFirstRunHelp(); });
}

void MemoryMatch::ShowRemain() {
  if (memoryMatchView && rules_) memoryMatchView->ShowRemain(rules_->PairsLeft(), false);
}

// Clicks before BeginPlay, during a pause or after the end of the level stop at the GetIsPlaying
// test.
void MemoryMatch::OnTileSelected(Tile& tile) {
  if (!rules_ || !GetIsPlaying()) return;
  log->Debug("select {TileName} match {TileMatchIndex}", tile.Owner()->Name(),
             rules_->Cards()[static_cast<std::size_t>(tile.Index())].matchIndex);
  // The rules have the last word on a click. An ignored one must leave the tile as it is, or the
  // screen and the rules would disagree.
  const auto turn = rules_->Select(tile.Index());
  if (turn == MiniGames::MemoryMatch::Rules::Turn::Ignored) return;
  tile.isSelected = true;
  tile.DoFlip(flipDuration, 0, true);
  if (turn == MiniGames::MemoryMatch::Rules::Turn::Second)
    FlipSecond(tiles[static_cast<std::size_t>(*rules_->SelectedFirst())], &tile).Forget();
}

Engine::Vector3 MemoryMatch::CardPosition(const Tile& tile) const { return tile.Owner()->GetTransform()->Position(); }

// Runs detached while the rules keep the turn closed. The destroy token ties its waits to this
// controller, whose members it uses after each of them. With the default durations a match frees
// the turn 0.3 s after the second click, a mismatch after 0.3 + 1.0 + 0.3 = 1.6 s.
Engine::Task<void> MemoryMatch::FlipSecond(Tile* first, Tile* second) {
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // Lets the second card finish its flip before the pair is judged.
  co_await Engine::Tasks::Delay(flipDuration, token);
  const MiniGames::MemoryMatch::Rules::Result result = rules_->Resolve();
  if (result.outcome == MiniGames::MemoryMatch::Rules::Outcome::Match) {
    log->Information("MATCH! {SelectedTile1Name}:{SelectedTile1MatchIndex} = {SelectedTile2Name}:{SelectedTile2MatchIndex}",
                     {first->Owner()->Name(), rules_->Cards()[static_cast<std::size_t>(result.first)].matchIndex,
                      second->Owner()->Name(), rules_->Cards()[static_cast<std::size_t>(result.second)].matchIndex});
    first->isLocked = second->isLocked = true;
    score += result.points;
    // One float an event, both between the two cards: the pair's points, and its speed bonus,
    // which the float manager lifts above them, so neither covers the other.
    const Engine::Vector3 between = (CardPosition(*first) + CardPosition(*second)) * 0.5f;
    ShowScoreFloat(result.points, between);
    AddSpeedBonus(between);
    // Shown after AddSpeedBonus, which adds to score itself: 100 points and a bonus of 50 appear
    // as one rise of 150.
    if (viewBase) viewBase->ShowScore(score, true);
  } else {
    co_await Engine::Tasks::Delay(revealDuration, token);
    first->DoFlip(flipDuration, 0, false);
    second->DoFlip(flipDuration, 0, false);
    co_await Engine::Tasks::Delay(flipDuration, token);
  }
  // Only now may a third card turn: until the two have been shown (and turned back) the rules
  // refuse it.
  rules_->EndTurn();
  ShowRemain();
  for (Tile* tile : {first, second}) {
    tile->SetHighlight(false);
    tile->isSelected = false;
  }
  // Checked last, when the turn is closed and the counter is up to date.
  if (rules_->GetIsWon()) Win();
}

bool MemoryMatch::GetIsHintAvailable() const { return rules_ && !rules_->MatchingPairs().empty(); }

// The old marks go first, so even a refused request removes them. RequestHint comes after the
// availability test, so a board without a matching pair costs no hint.
void MemoryMatch::OnHintButtonClicked() {
  PlaySfx("click");
  ClearHints();
  if (!GetIsHintAvailable() || !RequestHint(true)) return;
  hintPair_ = rules_->NextHint();
  EnableHint(true);
  ShowHintTimer(++hintSerial_).Forget();
}

// Takes down the marks of one hint only. The first hint has serial 1; a second click while it
// shows raises the counter to 2 in ClearHints and to 3 for the new hint, so the first timer wakes,
// finds 1 against 3 and leaves the new marks alone.
Engine::Task<void> MemoryMatch::ShowHintTimer(int serial) {
  co_await Engine::Tasks::Delay(hintTimer, Engine::GetDestroyCancellationToken(*this));
  // A newer hint owns the markers now.
  if (serial != hintSerial_) co_return;
  EnableHint(false);
  hintPair_.reset();
}

// Reads the pair from hintPair_, so marks have to be switched off before the pair is reset.
void MemoryMatch::EnableHint(bool isEnabled) {
  if (!hintPair_) return;
  for (int index : {hintPair_->First(), hintPair_->Second()})
    if (index >= 0 && index < static_cast<int>(tiles.size())) tiles[static_cast<std::size_t>(index)]->ShowHint(isEnabled);
}

// Raising the serial makes the pending timer of the cleared hint stale.
void MemoryMatch::ClearHints() {
  if (!hintPair_) return;
  EnableHint(false);
  ++hintSerial_;
  hintPair_.reset();
}

}  // namespace Controllers
