/*
 * Holds what a card mini-game needs around its rules: card objects, their animations and the
 * dialogs that interrupt or end a deal. MoveCard and its landing callback keep movesInFlight_, and
 * Update uses that count to hold back both a waiting action and the end check until the table is
 * at rest. The derived class supplies EvaluateEnd and reports an ended deal through
 * ShowRestartOrMap. isEndHandled then keeps the check from firing again while the dialog is open.
 */
#include "game/Controllers/SolitaireBase.h"

#include <utility>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/resources/Template.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Dialogs/DialogRestartOrMap.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/UI/Localize.h"
#include "game/Views/SolitaireBase.h"

namespace Controllers {

void SolitaireBase::Inject(Engine::Di::Container& c) {
  MiniGameBase::Inject(c);
  // Either dialog may be missing, and the methods that use them then take a shorter way without
  // it.
  dialogNotice = c.TryResolve<DialogNotification>();
  dialogRestartOrMap = c.TryResolve<DialogRestartOrMap>();
}

void SolitaireBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "cardPrefab", cardPrefab);
  ctx.ReadAsset(data, "deck", deck);
  ctx.Read(data, "moveDuration", moveDuration);
  ctx.Read(data, "moveDelay", moveDelay);
  ctx.Read(data, "flipDuration", flipDuration);
  ctx.Read(data, "flipDurationFast", flipDurationFast);
  ctx.Read(data, "stepDelay", stepDelay);
}

void SolitaireBase::Update() {
  MiniGameBase::Update();
  // The action is taken out of afterMoves_ before it runs, so it can store a new one without
  // losing it.
  if (afterMoves_ && movesInFlight_ == 0) std::exchange(afterMoves_, nullptr)();
  // The count is tested again because the action above may have set cards moving.
  if (!isEndHandled && movesInFlight_ == 0 && GetIsPlaying()) EvaluateEnd();
}

std::vector<MiniGames::SolitaireBase::SuitSet> SolitaireBase::DeckSuits() const {
  // A level without a deck of its own plays with the standard suits.
  return deck ? deck->Suits() : MiniGames::SolitaireBase::StandardSuits();
}

void SolitaireBase::PrepareView(Views::SolitaireBase& view, const MiniGames::SolitaireBase::SolitaireBaseLayout& layout,
                                std::function<void()> onHint, std::function<void()> onUndo) {
  if (UI::UIButton* hint = view.HintButton()) {
    // Replaces instead of adding, so preparing the view twice does not make one click act twice.
    hint->onClick.ReplaceListeners(std::move(onHint));
  }
  if (UI::UIButton* undo = view.UndoButton()) {
    undo->onClick.ReplaceListeners(std::move(onUndo));
    // There is no move to take back yet.
    undo->SetInteractable(false);
  }
  view.Setup(layout.goal, layout.minScore, layout.timeLimit);
  view.ShowRemain(0, false);
  view.ShowMatches(0, false);
  view.ShowScore(0, false);
  view.SetTitle(UI::Localize::GetText(layout.textId));
  if (gameManager) view.SetBackground(gameManager->CurrentStateInfo().MiniGameBackground());
}

// Turns the cards one after another: a stepDelay of 0.1 starts them at 0, 0.1 and 0.2. A null
// entry still takes its turn.
void SolitaireBase::FlipUp(const std::vector<Card*>& cards) {
  float delay = 0;
  for (Card* card : cards) {
    if (card) card->DoFlip(flipDuration, delay, true);
    delay += stepDelay;
  }
}

void SolitaireBase::ClearHints() {
  for (Card* card : cards_) card->ShowHint(false);
}

// Takes the new total, not the points to add.
void SolitaireBase::ShowScore(int points) {
  score = points;
  if (viewBase) viewBase->ShowScore(score, true);
}

Engine::Vector3 SolitaireBase::BoardToWorld(Engine::Vector2 at) const {
  const Engine::LayoutRect* board = viewCards ? viewCards->Board() : nullptr;
  // Without a board the position is passed on unconverted.
  if (!board) return {at.x, at.y, 0};
  // Cards are anchored at the board's centre.
  const Engine::Vector2 local = board->GetRect().Center() + at;
  return board->TransformPoint({local.x, local.y, 0});
}

Engine::Vector3 SolitaireBase::WorldPosition(const Card& card) { return card.Owner()->GetTransform()->Position(); }

// Returns null without a template, a board or a Card component on the new object. Only a finished
// card enters cards_, so loops over that list need no null test.
SolitaireBase::Card* SolitaireBase::CreateCard(MiniGames::SolitaireBase::DeckInfo info, MiniGames::SolitaireBase::CardTypes type,
                                               int id) {
  Engine::LayoutRect* board = viewCards ? viewCards->Board() : nullptr;
  if (!cardPrefab || !board) return nullptr;
  Engine::SceneObject* object = Engine::Instantiate(*cardPrefab, board->Owner());
  Card* card = object ? object->GetComponent<Card>() : nullptr;
  if (!card) return nullptr;
  card->Setup(info, type, deck ? deck->GetSuitSprite(info.suit) : nullptr, deck ? deck->jokerSprite : nullptr);
  card->sfxPlayer = sfxPlayer;
  card->id = id;
  cards_.push_back(card);
  return card;
}

void SolitaireBase::ClearCards() {
  // The rules keep the piles: the card objects can go at the end of the frame.
  for (Card* card : cards_) Engine::SceneObject::Destroy(card->Owner());
  cards_.clear();
  movesInFlight_ = 0;
  // An action still waiting for the old cards is dropped without being run.
  afterMoves_ = nullptr;
}

void SolitaireBase::MoveCard(Card& card, Engine::Vector2 to, float angle, float delay, bool isSpun, std::function<void()> onLanded) {
  // A move that is still running lands first (its count with it).
  card.Finish();
  // Raised before the move starts, so that one landing at once cannot take the count below zero.
  ++movesInFlight_;
  card.DoMove(to, angle, moveDuration, delay, isSpun, [this, landed = std::move(onLanded)] {
    // Lowered before the callback, which may itself start the next move.
    --movesInFlight_;
    if (landed) landed();
  });
}

// Ends a level that could not be dealt. The player returns to the map after closing the notice, or
// at once when there is no dialog; view may be null.
void SolitaireBase::FailToStart(Views::SolitaireBase* view, const std::string& reason) {
  log->Error(std::runtime_error(reason), "the level cannot be played: back to the map");
  if (view) Setup(*view, [](bool) {});
  if (!dialogNotice) {
    ReturnToMap(false, false);
    return;
  }
  dialogNotice->Load();
  dialogNotice->SetTitle(UI::Localize::GetText("CARDS_LEVEL_ERROR_TITLE")).SetBody(UI::Localize::GetText("CARDS_LEVEL_ERROR"));
  dialogNotice->OnAfterClose([this](DialogNotification&) { ReturnToMap(false, false); });
  dialogNotice->Open(0);
}

void SolitaireBase::ShowNotice(const std::string& title, const std::string& body, std::function<void()> onClosed) {
  if (!dialogNotice) {
    // Without a dialog the notice counts as closed straight away, and the game is never paused.
    if (onClosed) onClosed();
    return;
  }
  Pause();
  dialogNotice->Load();
  dialogNotice->SetTitle(title).SetBody(body);
  dialogNotice->OnAfterClose([this, closed = std::move(onClosed)](DialogNotification&) {
    // Runs before the game resumes, so its changes are in place when play goes on.
    if (closed) closed();
    Resume();
  });
  dialogNotice->Open(0);
}

void SolitaireBase::ShowRestartOrMap(const std::string& titleTerm, const std::string& bodyTerm, std::function<void()> onRestart) {
  // Set before the dialog opens; otherwise Update could report the same end again in the next
  // frame.
  isEndHandled = true;
  log->Information("deal ended: {Title}", titleTerm);
  if (!dialogRestartOrMap) {
    ReturnToMap(false, false);
    return;
  }
  Pause();
  dialogRestartOrMap->Load();
  dialogRestartOrMap->SetTitle(UI::Localize::GetText(titleTerm)).SetBody(UI::Localize::GetText(bodyTerm));
  dialogRestartOrMap->OnAfterClose([this, restart = std::move(onRestart)](DialogRestartOrMap& dialog) {
    using Result = DialogRestartOrMap::DialogResult;
    // Skip and Map leave the level with isEndHandled still set. Restart and Abort go on to the
    // lines below the switch.
    switch (dialog.Result()) {
      case Result::Skip: ReturnToMap(true, false); return;
      case Result::Map: ReturnToMap(false, false); return;
      case Result::Restart:
        if (restart) restart();
        break;
      case Result::Abort: break;
    }
    // Cleared only after the restart has dealt anew, so the end check meets the fresh table and
    // not the old one.
    isEndHandled = false;
    Resume();
  });
  dialogRestartOrMap->Open(0);
}

}  // namespace Controllers
