/*
 * Plays a deal by keeping a rules object and a set of card objects in step. rules_ decides what is
 * legal, what scores and where each card lies, while tableau_, foundation_ and reserve_ only point
 * to the objects that show it. StartFlow picks a layout and deals, the fade-in flies the cards
 * out, and ShowOpening starts the rules. After that each tap or undo changes rules_ first and then
 * animates the cards from the new state. The base class calls EvaluateEnd when no card is moving,
 * while the clock is checked separately in Update.
 */
#include "game/Controllers/Solitaire.h"

#include <algorithm>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Time.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Game/GameManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/Solitaire/SolitaireLayout.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/Localize.h"
#include "game/Views/SolitaireBase.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Solitaire, "Controllers.Solitaire");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Solitaire::log = Loomlog::LogManager::GetLogger("Solitaire");

using MiniGames::Solitaire::CardRef;
using MiniGames::SolitaireBase::GoalFlag;
using Pile = CardRef::Pile;

namespace {
// Negative times count as zero and fractions are dropped. Only the minutes are capped: 125.9 gives
// "02:05", and 3725 gives "59:05".
std::string TimeString(float t) {
  const int whole = static_cast<int>(std::max(t, 0.0f));
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:D2}:{1:D2}", std::min(59, whole / 60), whole % 60);
}
}  // namespace

Solitaire::Solitaire() : SolitaireBase("solitaire") {}
Solitaire::~Solitaire() = default;

void Solitaire::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  SolitaireBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "solitaireView", solitaireView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.Read(data, "matchScore", scoring.matchScore);
  ctx.Read(data, "comboBonusInc", scoring.comboBonusInc);
  ctx.Read(data, "remainScore", scoring.remainScore);
  ctx.Read(data, "remainScaleDuration", remainScaleDuration);
  ctx.Read(data, "countDelay", countDelay);
  // Bounds the authored times to 0 to 5 seconds, so that a bad value cannot stall the final count
  // before the win dialog.
  remainScaleDuration = std::clamp(remainScaleDuration, 0.0f, 5.0f);
  countDelay = std::clamp(countDelay, 0.0f, 5.0f);
}

// Nothing awaits the flow; it runs on by itself once started.
void Solitaire::Start() { StartFlow().Forget(); }

Engine::Task<void> Solitaire::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::Solitaire* view = solitaireView.Get();
  // Has to be set before Deal, because CreateCard puts the cards on the board of viewCards and
  // returns null without one.
  viewCards = view;
  const std::vector<MiniGames::SolitaireBase::SuitSet> suits = DeckSuits();
  // The trial Rules object is dropped at once. The lambda returns nothing, so a level that cannot
  // be dealt shows only by the constructor throwing. The trial takes the same level, scoring and
  // suits that Deal uses later.
  layout = ChooseDealableLevel(layout, [&](const MiniGames::Solitaire::SolitaireLayout& level) { MiniGames::Solitaire::Rules check(level.GetLevel(), scoring, suits); });
  if (!view || !layout || !cardPrefab) {
    FailToStart(view, !layout ? "no level can be dealt" : "the screen misses its view or its card template");
    co_return;
  }
  Deal();
  // The intro starts every card on the reserve.
  for (Card* card : Cards()) card->Place(view->reservePosition, 0);
  // Needs the piles and rules_ from Deal, so it cannot move above it.
  ApplyOrder();
  PrepareView(*view, *layout, [this] { OnHintButtonClicked(); }, [this] { OnUndoButtonClicked(); });
  // Only fills the clock; Update lets it run once the game is playing.
  time_ = layout->timeLimit;
  Setup(*view, [](bool) {});
}

// Builds the rules first, since every card object takes its face from them. Ids number the cards
// through all piles: with 28 tableau and 10 reserve cards, the tableau has 0 to 27, the foundation
// 28 and the reserve 29 to 38. OnCardSelected and Restart turn an id back into a pile by the same
// arithmetic, so the three must change together.
void Solitaire::Deal() {
  const std::vector<MiniGames::SolitaireBase::SuitSet> suits = DeckSuits();
  rules_ = std::make_unique<MiniGames::Solitaire::Rules>(layout->GetLevel(), scoring, suits);
  ClearCards();
  // The vectors hold plain pointers to the cards just destroyed, so they are emptied along with
  // them.
  tableau_.clear();
  reserve_.clear();
  const int n = rules_->Table().Size();
  for (int i = 0; i < n; ++i) {
    const auto& card = rules_->Table().Card(i);
    // A null from CreateCard is stored as well, which keeps the vector index equal to the slot
    // number.
    tableau_.push_back(CreateCard(card.card, card.cardType, i));
    log->Debug("deal tableau {Slot} {Card}", i, card.card.ToString());
  }
  // An empty CardRef names the foundation card, here and in OnFadeInComplete and Restart.
  foundation_ = CreateCard(rules_->CardAt({}), layout->foundation.cardType, n);
  log->Debug("deal foundation {Card}", rules_->CardAt({}).ToString());
  for (int r = 0; r < static_cast<int>(layout->reserve.size()); ++r) {
    const CardRef ref{Pile::Reserve, r};
    reserve_.push_back(CreateCard(rules_->CardAt(ref), rules_->FaceAt(ref).cardType, n + 1 + r));
    log->Debug("deal reserve {Index} {Card}", r, rules_->CardAt(ref).ToString());
  }
  for (Card* card : Cards()) {
    card->onSelected = [this](Card& c) { OnCardSelected(c); };
    card->ShowShadow(true);
  }
}

// Gives null for an index out of range and for a card whose object could not be created, so
// callers test the result.
Solitaire::Card* Solitaire::CardOf(CardRef ref) const {
  switch (ref.pile) {
    case Pile::Foundation: return foundation_;
    case Pile::Tableau: return ref.index >= 0 && ref.index < static_cast<int>(tableau_.size()) ? tableau_[static_cast<std::size_t>(ref.index)] : nullptr;
    case Pile::Reserve: return ref.index >= 0 && ref.index < static_cast<int>(reserve_.size()) ? reserve_[static_cast<std::size_t>(ref.index)] : nullptr;
  }
  return nullptr;
}

// Where a card belongs at this moment according to rules_, so calling it before or after a move
// gives different answers. Needs viewCards, rules_ and a layout.
Engine::Vector2 Solitaire::SlotPosition(CardRef ref) const {
  const Views::SolitaireBase* view = viewCards;
  const auto waste = rules_->WastePile();
  // Tested first, because a played or drawn card keeps its tableau or reserve ref while it lies on
  // the waste pile.
  if (std::find(waste.begin(), waste.end(), ref) != waste.end()) return view->wastePosition;
  if (ref.pile == Pile::Tableau) {
    const auto& slot = layout->layout[static_cast<std::size_t>(ref.index)];
    return {slot.x, slot.y};
  }
  // The reserve fans out to the left: with the reserve at x 400 and a spacing of 30, index 2 lies
  // at 340.
  return {view->reservePosition.x - view->reserveSpacing * static_cast<float>(ref.index), view->reservePosition.y};
}

// Only a card still on the table is tilted; reserve and waste cards lie straight.
float Solitaire::SlotAngle(CardRef ref) const {
  const auto waste = rules_->WastePile();
  if (ref.pile != Pile::Tableau || std::find(waste.begin(), waste.end(), ref) != waste.end()) return 0;
  return layout->layout[static_cast<std::size_t>(ref.index)].angle;
}

// Builds one list from back to front and numbers the siblings by it. It reads the piles from
// rules_, so it is called again after each change there.
void Solitaire::ApplyOrder() {
  std::vector<int> slots(tableau_.size());
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<int>(i);
  // A stable sort keeps slots of equal order in slot order: orders 2, 0, 2 give the slots 1, 0, 2.
  std::stable_sort(slots.begin(), slots.end(), [this](int a, int b) {
    return layout->layout[static_cast<std::size_t>(a)].order < layout->layout[static_cast<std::size_t>(b)].order;
  });
  std::vector<Card*> order;
  const auto waste = rules_->WastePile();
  const auto isOnWaste = [&waste](CardRef ref) { return std::find(waste.begin(), waste.end(), ref) != waste.end(); };
  for (int slot : slots)
    if (!isOnWaste({Pile::Tableau, slot})) order.push_back(tableau_[static_cast<std::size_t>(slot)]);
  // Runs backwards so that reserve index 0 ends up in front of the cards behind it.
  for (int r = static_cast<int>(reserve_.size()) - 1; r >= 0; --r)
    if (!isOnWaste({Pile::Reserve, r})) order.push_back(reserve_[static_cast<std::size_t>(r)]);
  // The waste pile comes last and so lies over everything else, including a card that is still
  // flying to it.
  for (const CardRef& ref : waste) order.push_back(CardOf(ref));
  // The index advances only for cards that exist, so a missing one leaves no gap.
  int index = 0;
  for (Card* card : order)
    if (card) card->Owner()->SetSiblingIndex(index++);
}

void Solitaire::OnFadeInComplete() {
  // Every tableau card flies from the reserve to its place, one after another, then the reserve
  // fans out; the help and the goals follow when the last one has landed.
  float delay = 0;
  // Each card starts moveDelay after the one before: at 0, d, 2d and so on. A missing card uses up
  // no delay.
  const auto fly = [&](CardRef ref) {
    if (Card* card = CardOf(ref)) {
      MoveCard(*card, SlotPosition(ref), SlotAngle(ref), delay, false);
      delay += moveDelay;
    }
  };
  for (int i = 0; i < static_cast<int>(tableau_.size()); ++i) fly({Pile::Tableau, i});
  fly({});
  for (int r = 0; r < static_cast<int>(reserve_.size()); ++r) fly({Pile::Reserve, r});
  // The callback is held by the base class and runs from its Update once the count of moving cards
  // is back to zero.
  WaitForMoves([this] {
    if (viewCards) viewCards->ShowRemain(rules_->ReserveCount(), true);
    ShowFirstRunHelp();
  });
}

void Solitaire::ShowOpening(std::function<void()> begin) {
  // Held as a copyable callable, since it either runs at once or is kept by the dialog until that
  // closes.
  const auto play = [this, begin = std::move(begin)] {
    if (foundation_) foundation_->DoFlip(flipDuration, 0, true);
    // The rules have to start before begin() is called: EvaluateEnd ignores the table until they
    // have.
    FlipUp(Slots(rules_->Start()));
    Refresh();
    begin();
  };
  if (skipDialogs || !dialogNotice) {
    play();
    return;
  }
  dialogNotice->Load();
  dialogNotice->SetTitle(UI::Localize::GetText("GAMEMODE_SOLITAIRE")).SetBody(GoalText());
  // Registered before the dialog opens, so that its closing cannot be missed.
  dialogNotice->OnAfterClose([play](DialogNotification&) { play(); });
  dialogNotice->Open(0);
}

// The two goal flags are separate bits, which gives four texts; with neither set the goal is to
// clear the table. The score is grouped in the player's culture, so 12500 reads "12,500" in
// English, while the time always has the same form.
std::string Solitaire::GoalText() const {
  const auto culture = Engine::Text::Culture::Current();
  const std::string minScore = Engine::Text::Format(culture, "{0:N0}", layout->minScore);
  const std::string time = TimeString(layout->timeLimit);
  const bool hasMin = (layout->goal & GoalFlag::MinScore) != 0, hasTime = (layout->goal & GoalFlag::WithinTime) != 0;
  if (hasMin && hasTime) return Engine::Text::Format(culture, UI::Localize::GetText("SOLITAIRE_GOAL_MIN_SCORE_WITHIN_TIME"), minScore, time);
  if (hasMin) return Engine::Text::Format(culture, UI::Localize::GetText("SOLITAIRE_GOAL_MIN_SCORE"), minScore);
  if (hasTime) return Engine::Text::Format(culture, UI::Localize::GetText("SOLITAIRE_GOAL_WITHIN_TIME"), time);
  return UI::Localize::GetText("SOLITAIRE_GOAL_CLEAR_ALL_CARDS");
}


// Nulls stay in the result, so that FlipUp keeps its rhythm for the cards after them.
std::vector<Solitaire::Card*> Solitaire::Slots(const std::vector<int>& slots) const {
  std::vector<Card*> cards;
  for (int slot : slots) cards.push_back(CardOf({Pile::Tableau, slot}));
  return cards;
}

// Brings the undo button and both counters in line with rules_; to be called after each change to
// the rules.
void Solitaire::Refresh() {
  if (!viewCards || !rules_) return;
  if (UI::UIButton* undo = viewCards->UndoButton()) undo->SetInteractable(rules_->CanUndo());
  viewCards->ShowRemain(rules_->ReserveCount(), false);
  // Real cards only: the reserve's top card is no match.
  viewCards->ShowMatches(static_cast<int>(rules_->GetAllMatchingCards().size()), false);
}



// Sorts the tap by card id into a tableau play or a reserve draw. A card that is still animating
// takes no tap, so a quick double tap counts once.
void Solitaire::OnCardSelected(Card& card) {
  if (!rules_ || !GetIsPlaying() || isEndHandled || card.GetIsAnimPlaying()) return;
  const int n = static_cast<int>(tableau_.size());
  if (card.id < n) {
    const auto result = rules_->Play(card.id);
    if (result.outcome == MiniGames::Solitaire::Rules::Outcome::Invalid) {
      OnInvalidSelection(card);
      return;
    }
    // An outcome that is neither Invalid nor Played is ignored without a sign to the player.
    if (result.outcome != MiniGames::Solitaire::Rules::Outcome::Played) return;
    log->Information("play {Slot} {Card} points {Points}", card.id, card.Info().ToString(), result.matchScore + result.comboBonus);
    ClearHints();
    // Where the card lay, before it leaves for the waste pile.
    ShowScoreFloat(result.matchScore, WorldPosition(card));
    if (result.comboBonus > 0) ShowComboBonusFloat(result.comboBonus, WorldPosition(card));
    const float angle = SlotAngle({Pile::Tableau, card.id});
    ApplyOrder();
    MoveCard(card, viewCards->wastePosition, 0, 0, angle == 0);
    FlipUp(Slots(result.flippedUp));
    // Shows the total held by the rules instead of adding points here, so the display cannot drift
    // from them.
    ShowScore(rules_->Score());
    Refresh();
    return;
  }
  // Undoes the numbering of Deal: with 28 tableau cards, id 29 gives 0 and the foundation's 28
  // gives -1, which is ignored. An empty reserve has no top, so it never equals r.
  const int r = card.id - n - 1;
  if (r < 0 || rules_->ReserveTop() != r) return;
  if (!rules_->Draw()) return;
  log->Information("draw {Index} {Card}", r, card.Info().ToString());
  ClearHints();
  ApplyOrder();
  card.DoFlip(flipDuration, 0, true);
  MoveCard(card, viewCards->wastePosition, 0, 0, false);
  Refresh();
}

// The explanation is shown once per player and a shake after that. Without saved progress there is
// no telling whether it was seen, so the card only shakes.
void Solitaire::OnInvalidSelection(Card& card) {
  if (!playerProgress || playerProgress->GetDialogOpenedCount(InvalidNotice) != 0) {
    card.DoShake();
    return;
  }
  ShowNotice(UI::Localize::GetText("GAMEMODE_SOLITAIRE"), UI::Localize::GetText("SOLITAIRE_INVALID"), [this] {
    // Counted on closing, so a notice that was never closed comes up again.
    if (playerProgress) playerProgress->SetDialogOpenedCount(InvalidNotice, 1);
  });
}

void Solitaire::OnUndoButtonClicked() {
  if (!rules_ || !GetIsPlaying() || isEndHandled) return;
  ClearHints();
  // The rules step back first, so that SlotPosition and SlotAngle below find the card in its old
  // pile and no longer on the waste.
  const auto undone = rules_->Undo();
  if (!undone) return;
  log->Information("undo {Card} points {Points}", rules_->CardAt(undone->card).ToString(), undone->points);
  // A draw earned nothing, so its undo shows nothing.
  if (undone->points > 0) ShowScoreFloat(-undone->points, BoardToWorld(viewCards->wastePosition));
  Card* card = CardOf(undone->card);
  if (card) {
    const bool isTableau = undone->card.pile == Pile::Tableau;
    const float angle = SlotAngle(undone->card);
    // A drawn card goes back face down, while a tableau card was face up when played and stays so.
    if (!isTableau) card->DoFlip(flipDuration, 0, false);
    MoveCard(*card, SlotPosition(undone->card), angle, 0, isTableau && angle == 0);
  }
  ApplyOrder();
  // These are the cards that the undone play had uncovered; they are covered again.
  for (int slot : undone->flippedDown)
    if (Card* covered = CardOf({Pile::Tableau, slot})) covered->DoFlip(flipDurationFast, 0, false);
  ShowScore(rules_->Score());
  Refresh();
}

bool Solitaire::GetIsHintAvailable() const { return rules_ && !rules_->GetHints().empty(); }

// The click sounds even when no hint follows. RequestHint is asked before NextHint, so a refused
// request does not take a hint from the rules.
void Solitaire::OnHintButtonClicked() {
  if (!rules_) return;
  PlaySfx("click");
  ClearHints();
  if (isEndHandled || !RequestHint(GetIsHintAvailable())) return;
  const auto hint = rules_->NextHint();
  if (!hint) return;
  log->Information("hint {Card}", rules_->CardAt(*hint).ToString());
  if (Card* card = CardOf(*hint)) card->ShowHint(true);
}

void Solitaire::Update() {
  // The base runs its end check first, so a deal it ends in this frame is no longer charged for
  // time.
  SolitaireBase::Update();
  if (!rules_ || !layout || (layout->goal & GoalFlag::WithinTime) == 0 || isEndHandled || !GetIsPlaying()) return;
  const int before = static_cast<int>(time_);
  time_ = std::max(0.0f, time_ - Engine::Time::DeltaTime());
  const int whole = static_cast<int>(time_);
  // The display changes only with the whole second: going from 61.02 to 60.99 shows 01:00.
  if (whole != before && viewCards) viewCards->ShowTime(std::min(59, whole / 60), whole % 60);
  // The moment the clock shows 00:00 the deal is over, whether or not a card is still moving: no
  // tap or draw is taken from here on.
  if (time_ <= 0) OnTimeOut();
}

void Solitaire::OnTimeOut() {
  // A table the rules cleared in time is a win even while its last card is still on its way.
  if (rules_->GetIsComplete()) return;
  log->Information("out of time score {Score}", rules_->Score());
  ShowRestartOrMap("OUT_OF_TIME", "OUT_OF_TIME_DESCRIPTION", [this] { Restart(); });
}

// Called from the base Update while the game is playing and no card is moving. A cleared table is
// tested before the lack of moves, since it may have no moves either.
void Solitaire::EvaluateEnd() {
  if (!rules_ || !rules_->GetHasStarted()) return;
  if (rules_->GetIsComplete()) {
    // The bonus for reserve cards left over does not count here: with a minimum of 5000, a score
    // of 4900 fails even if 500 would be added. Reaching the minimum exactly is enough.
    if ((layout->goal & GoalFlag::MinScore) != 0 && rules_->Score() < layout->minScore) {
      ShowRestartOrMap("SCORE_TOO_LOW", "SCORE_TOO_LOW_DESCRIPTION", [this] { Restart(); });
      return;
    }
    OnComplete();
    return;
  }
  if (rules_->GetIsOutOfMoves()) ShowRestartOrMap("OUT_OF_MOVES", "OUT_OF_MOVES_DESCRIPTION", [this] { Restart(); });
}

void Solitaire::OnComplete() {
  // Set before anything else, so that the next Update does not evaluate the finished deal again.
  isEndHandled = true;
  if (!EndLevel()) return;
  PlaySfx("card_win");
  log->Information("cleared score {Score} reserve bonus {Bonus}", rules_->Score() + rules_->RemainBonus(), rules_->RemainBonus());
  CountRemain().Forget();
}

Engine::Task<void> Solitaire::CountRemain() {
  // Ties both waits to the life of this object, because the code after them uses its members.
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // The count starts at the score of the play alone. With 10 reserve cards and the top at 7,
  // indices 7, 8 and 9 are counted, adding three times remainScore; with no top left the loop does
  // not run.
  score = rules_->Score();
  // Top first, one after another: each card shrinks away, then adds its points where it lay.
  for (int r = rules_->ReserveTop().value_or(static_cast<int>(reserve_.size())); r < static_cast<int>(reserve_.size()); ++r) {
    Card* card = reserve_[static_cast<std::size_t>(r)];
    // Read before the card starts to shrink, so the points appear where it lay.
    const Engine::Vector3 at = WorldPosition(*card);
    card->DoScale(0, remainScaleDuration, 0, nullptr);
    co_await Engine::Tasks::Delay(remainScaleDuration, token);
    ShowScoreFloat(scoring.remainScore, at);
    // ShowScore also stores the new total in score, so each pass builds on the last.
    ShowScore(score + scoring.remainScore);
    PlaySfx("card_remove");
    log->Debug("reserve {Index} counted score {Score}", r, score);
  }
  co_await Engine::Tasks::Delay(countDelay, token);
  ShowMiniGameCompleteDialog();
}

// Deals the same layout again and puts the cards straight in place, without the flight or the goal
// notice. It runs inside the closing handler of ShowRestartOrMap, which clears isEndHandled and
// resumes the game afterwards.
void Solitaire::Restart() {
  log->Information("restart seed {Seed}", layout->seed);
  Deal();
  for (Card* card : Cards()) {
    CardRef ref{Pile::Tableau, card->id};
    // The foundation is matched by pointer, since its id equals the tableau size and would
    // otherwise pass for a slot.
    if (card == foundation_) ref = {};
    else if (card->id > static_cast<int>(tableau_.size())) ref = {Pile::Reserve, card->id - static_cast<int>(tableau_.size()) - 1};
    card->Place(SlotPosition(ref), SlotAngle(ref));
  }
  ApplyOrder();
  score = 0;
  if (viewBase) viewBase->ShowScore(0, false);
  time_ = layout->timeLimit;
  if (viewCards) viewCards->Setup(layout->goal, layout->minScore, time_);
  if (foundation_) foundation_->DoFlip(flipDuration, 0, true);
  FlipUp(Slots(rules_->Start()));
  Refresh();
}

}  // namespace Controllers
