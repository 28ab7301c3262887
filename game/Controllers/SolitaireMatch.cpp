/*
 * Shows the pair game on screen while a Rules object decides what each tap does. A slot number
 * ties the parts together: it indexes table_, the layout's entries and the rules' table, and it is
 * the id of a table card. StartFlow picks a level, deals it and hands the view over; the fade-in
 * then sends the cards to their slots, and ShowOpening starts the rules. From there a tap, an undo
 * or a hint asks the rules first and then copies the answer onto cards, score and counters. taken_
 * mirrors the rules' taken pairs for the stacking order, so it must change with every match and
 * undo.
 */
#include "game/Controllers/SolitaireMatch.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/SolitaireMatch/SolitaireMatchLayout.h"
#include "game/UI/Localize.h"
#include "game/Views/SolitaireBase.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::SolitaireMatch, "Controllers.SolitaireMatch");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> SolitaireMatch::log = Loomlog::LogManager::GetLogger("SolitaireMatch");

using Outcome = MiniGames::SolitaireMatch::Rules::Outcome;

SolitaireMatch::SolitaireMatch() : SolitaireBase("solitairematch") {}
SolitaireMatch::~SolitaireMatch() = default;

void SolitaireMatch::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  SolitaireBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "solitaireMatchView", solitaireMatchView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.Read(data, "matchScore", matchScore);
  ctx.Read(data, "pileOffset", pileOffset);
  ctx.Read(data, "stockSpacing", stockSpacing);
}

void SolitaireMatch::Start() { StartFlow().Forget(); }

Engine::Task<void> SolitaireMatch::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::SolitaireMatch* view = solitaireMatchView.Get();
  viewCards = view;
  const std::vector<MiniGames::SolitaireBase::SuitSet> suits = DeckSuits();
  // Building a throwaway Rules is the test: an exception from its constructor refuses the level.
  // It takes the same level, score and suits as Deal, so the check covers what Deal will build.
  layout = ChooseDealableLevel(layout, [&](const MiniGames::SolitaireMatch::SolitaireMatchLayout& level) { MiniGames::SolitaireMatch::Rules check(level.GetLevel(), matchScore, suits); });
  if (!view || !layout || !cardPrefab) {
    FailToStart(view, !layout ? "no level can be dealt" : "the screen misses its view or its card template");
    co_return;
  }
  // ApplyOrder and the loop over table_ read what Deal fills, so the deal comes first.
  Deal();
  // The intro starts every table card at the table's centre.
  for (Card* card : table_) card->Place({0, 0}, 0);
  ApplyOrder();
  PrepareView(*view, *layout, [this] { OnHintButtonClicked(); }, [this] { OnUndoButtonClicked(); });
  Setup(*view, [](bool) {});
}

void SolitaireMatch::Deal() {
  const std::vector<MiniGames::SolitaireBase::SuitSet> suits = DeckSuits();
  // The rules come before the cards because every card below is made from their table or stock.
  rules_ = std::make_unique<MiniGames::SolitaireMatch::Rules>(layout->GetLevel(), matchScore, suits);
  ClearCards();
  // These lists still hold pointers and slot numbers of the previous deal, so they are emptied
  // along with its cards.
  table_.clear();
  stock_.clear();
  taken_.clear();
  const int n = rules_->Table().Size();
  for (int i = 0; i < n; ++i) {
    const auto& card = rules_->Table().Card(i);
    Card* made = CreateCard(card.card, card.cardType, i);
    // A card that could not be made still takes its place as null; skipping it would shift every
    // later index away from its slot. The stock list, which is not looked up by slot, drops such
    // cards.
    table_.push_back(made);
    if (made) {
      made->onSelected = [this](Card& c) { OnCardSelected(c); };
      made->ShowShadow(true);
    }
    log->Debug("deal {Slot} {Card}", i, card.card.ToString());
  }
  const auto& stock = rules_->StockPile();
  for (int s = 0; s < static_cast<int>(stock.size()); ++s) {
    // Stock ids continue after the table's: with 28 table cards the first stock card gets id 28.
    // No tap handler is attached to them here.
    Card* made = CreateCard(stock[static_cast<std::size_t>(s)], MiniGames::SolitaireBase::CardTypes::Normal, n + s);
    if (!made) continue;
    // Each stock card sits a little further along the diagonal; with a spacing of 3 the third one
    // (s = 2) lies 6 right and 6 up or down of the pile's position.
    made->Place(layout->cardPilePosition + Engine::Vector2{stockSpacing * s, stockSpacing * s}, 0);
    made->ShowShadow(false);
    stock_.push_back(made);
  }
}

// Null for a number outside the table as well as for a slot whose card could not be made, so
// callers test the result.
SolitaireMatch::Card* SolitaireMatch::TableCard(int slot) const {
  return slot >= 0 && slot < static_cast<int>(table_.size()) ? table_[static_cast<std::size_t>(slot)] : nullptr;
}

// Unlike TableCard this does no range check: the slot must be a valid index and the layout must be
// set.
Engine::Vector2 SolitaireMatch::SlotPosition(int slot) const {
  const auto& info = layout->layout[static_cast<std::size_t>(slot)];
  return {info.x, info.y};
}

float SolitaireMatch::SlotAngle(int slot) const { return layout->layout[static_cast<std::size_t>(slot)].angle; }

Engine::Vector2 SolitaireMatch::PilePosition(bool isFirst) const {
  return layout->undoBoxPosition + Engine::Vector2{isFirst ? -pileOffset : pileOffset, 0};
}

// Numbers the cards without gaps: active table cards by their layout order, then the stock, then
// the taken pairs, the latest pair last. The stable sort leaves slots of equal order in slot
// order: orders 2, 0, 0 give slots 1, 2, 0.
void SolitaireMatch::ApplyOrder() {
  std::vector<int> slots(table_.size());
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<int>(i);
  std::stable_sort(slots.begin(), slots.end(), [this](int a, int b) {
    return layout->layout[static_cast<std::size_t>(a)].order < layout->layout[static_cast<std::size_t>(b)].order;
  });
  int index = 0;
  const auto put = [&index](Card* card) {
    if (card) card->Owner()->SetSiblingIndex(index++);
  };
  for (int slot : slots)
    if (rules_->Table().Card(slot).isActive) put(TableCard(slot));
  for (Card* card : stock_) put(card);
  for (const auto& [first, second] : taken_) {
    put(TableCard(first));
    put(TableCard(second));
  }
}

void SolitaireMatch::OnFadeInComplete() {
  // The delay grows for every slot, even an empty one: with 0.03 between cards, slot 10 sets off
  // after 0.3.
  float delay = 0;
  for (int i = 0; i < static_cast<int>(table_.size()); ++i) {
    if (Card* card = table_[static_cast<std::size_t>(i)]) MoveCard(*card, SlotPosition(i), SlotAngle(i), delay, false);
    delay += moveDelay;
  }
  WaitForMoves([this] {
    if (viewCards) viewCards->ShowRemain(rules_->Count(), true);
    ShowFirstRunHelp();
  });
}

// Start returns the slots that open face up. It has to run before Refresh, which reads the rules'
// counts, and EvaluateEnd ignores the deal until the rules have started.
void SolitaireMatch::ShowOpening(std::function<void()> begin) {
  FlipUp(Slots(rules_->Start()));
  Refresh();
  begin();
}


std::vector<SolitaireMatch::Card*> SolitaireMatch::Slots(const std::vector<int>& slots) const {
  std::vector<Card*> cards;
  for (int slot : slots) cards.push_back(TableCard(slot));
  return cards;
}

void SolitaireMatch::Refresh() {
  if (!viewCards || !rules_) return;
  if (UI::UIButton* undo = viewCards->UndoButton()) undo->SetInteractable(rules_->CanUndo());
  viewCards->ShowRemain(rules_->Count(), false);
  viewCards->ShowMatches(static_cast<int>(rules_->GetHints().size()), false);
}



void SolitaireMatch::OnCardSelected(Card& card) {
  // Only the tapped card's own animation blocks the tap; other cards may still be flying.
  if (!rules_ || !GetIsPlaying() || isEndHandled || card.GetIsAnimPlaying()) return;
  const auto result = rules_->Select(card.id);
  if (result.outcome == Outcome::Ignored) return;
  log->Debug("selected {Card} selectedCard1 {SelectedCard1}", card.Info().ToString(), rules_->SelectedCard().value_or(-1));
  ClearHints();
  if (result.deselected)
    if (Card* other = TableCard(*result.deselected)) other->ShowSelected(false);
  // No pair yet: the highlight follows the rules, so tapping the selected card again can switch it
  // off.
  if (result.outcome == Outcome::Toggled || result.outcome == Outcome::Selected) {
    card.ShowSelected(rules_->GetIsSelectedShown());
    return;
  }
  log->Information("match! {SelectedCard1} <-> {Card} points {Points}", TableCard(result.first)->Info().ToString(),
                   card.Info().ToString(), result.points);
  // One number for the pair, where the second card lay.
  ShowScoreFloat(result.points, WorldPosition(card));
  // Recorded before ApplyOrder, which places taken cards through this list.
  taken_.emplace_back(result.first, result.second);
  ApplyOrder();
  for (const auto& [slot, isFirst] : {std::pair{result.first, true}, std::pair{result.second, false}})
    if (Card* moved = TableCard(slot)) {
      moved->ShowSelected(false);
      moved->ShowShadow(false);
      // Only a card that lay at exactly angle 0 is spun on its way; a tilted one just turns to 0.
      // Undo applies the same test on the way back.
      MoveCard(*moved, PilePosition(isFirst), 0, 0, SlotAngle(slot) == 0);
    }
  FlipUp(Slots(result.flippedUp));
  ShowScore(rules_->Score());
  Refresh();
}

void SolitaireMatch::OnUndoButtonClicked() {
  if (!rules_ || !GetIsPlaying() || isEndHandled) return;
  ClearHints();
  const auto undone = rules_->Undo();
  if (!undone) return;
  log->Information("undo {First} {Second} points {Points}", undone->pair.First(), undone->pair.Second(), undone->points);
  // Pairs are appended one at a time, so the last entry is the one just undone. It must go before
  // ApplyOrder, or the pair would be numbered again as taken.
  if (!taken_.empty()) taken_.pop_back();
  // The points taken off float up as a negative number: a pair worth 200 shows -200.
  if (undone->points > 0) ShowScoreFloat(-undone->points, BoardToWorld(layout->undoBoxPosition));
  for (int slot : {undone->pair.First(), undone->pair.Second()})
    if (Card* card = TableCard(slot)) {
      card->ShowShadow(true);
      MoveCard(*card, SlotPosition(slot), SlotAngle(slot), 0, SlotAngle(slot) == 0);
    }
  ApplyOrder();
  for (int slot : undone->flippedDown)
    if (Card* covered = TableCard(slot)) covered->DoFlip(flipDurationFast, 0, false);
  if (undone->deselected)
    if (Card* was = TableCard(*undone->deselected)) was->ShowSelected(false);
  ShowScore(rules_->Score());
  Refresh();
}

bool SolitaireMatch::GetIsHintAvailable() const { return rules_ && !rules_->GetHints().empty(); }

void SolitaireMatch::OnHintButtonClicked() {
  if (!rules_) return;
  PlaySfx("click");
  ClearHints();
  // NextHint moves on only after RequestHint has agreed, so a refused request does not use up a
  // pair.
  if (isEndHandled || !RequestHint(GetIsHintAvailable())) return;
  const auto pair = rules_->NextHint();
  if (!pair) return;
  log->Information("hint {First} {Second}", pair->First(), pair->Second());
  for (int slot : {pair->First(), pair->Second()})
    if (Card* card = TableCard(slot)) card->ShowHint(true);
}

void SolitaireMatch::EvaluateEnd() {
  if (!rules_ || !rules_->GetHasStarted() || !rules_->GetIsComplete()) return;
  if (rules_->GetIsScoreTooLow()) {
    ShowRestartOrMap("SCORE_TOO_LOW", "SCORE_TOO_LOW_DESCRIPTION", [this] { Restart(); });
    return;
  }
  // Set before Win so that further taps, undos and hints on this deal are turned away.
  isEndHandled = true;
  PlaySfx("card_win");
  log->Information("cleared score {Score}", score);
  Win();
}

// Deals the same layout again with fresh rules and cards. There is no flight from the centre: the
// cards are placed straight on their slots before the opening ones flip.
void SolitaireMatch::Restart() {
  log->Information("restart seed {Seed}", layout->seed);
  Deal();
  for (int i = 0; i < static_cast<int>(table_.size()); ++i)
    if (Card* card = table_[static_cast<std::size_t>(i)]) card->Place(SlotPosition(i), SlotAngle(i));
  ApplyOrder();
  score = 0;
  if (viewBase) viewBase->ShowScore(0, false);
  FlipUp(Slots(rules_->Start()));
  Refresh();
}

}  // namespace Controllers
