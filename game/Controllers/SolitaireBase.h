#pragma once
// The controller base of the two card games: the card template and the deck asset, the cards it
// makes for a deal, their moves (counted, so the end of a deal is judged once they have landed),
// the notices and the restart-or-map choice, and the refusal of a level that cannot be dealt. The
// rules are the game's; this base only shows them.
//
// The end of a deal is polled each frame while play runs and no card is moving: a pair or a play
// that lands while a dialog is open is judged when the dialog closes, never skipped.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/SolitaireBase/Card.h"
#include "game/MiniGames/SolitaireBase/CardDeck.h"
#include "game/MiniGames/SolitaireBase/SolitaireBaseLayout.h"

namespace Engine {
class Template;
}
namespace Views {
class SolitaireBase;
}

namespace Controllers {

class DialogNotification;
class DialogRestartOrMap;

class SolitaireBase : public MiniGameBase {
 public:
  using Card = MiniGames::SolitaireBase::Card;

  explicit SolitaireBase(std::string helpId) : MiniGameBase(std::move(helpId)) {}

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  const std::vector<Card*>& Cards() const { return cards_; }
  int MovesInFlight() const { return movesInFlight_; }

  const Engine::Template* cardPrefab = nullptr;
  MiniGames::SolitaireBase::CardDeck* deck = nullptr;
  float moveDuration = 0.35f;
  float moveDelay = 0.03f;
  float flipDuration = 0.3f;
  float flipDurationFast = 0.15f;
  float stepDelay = 0.08f;

 protected:
  // Judges a deal whose cards have all landed, while play runs; called each frame until the game
  // opens a dialog or wins.
  virtual void EvaluateEnd() = 0;

  void Update() override;

  // The deck asset's suits, or the standard ones without it.
  std::vector<MiniGames::SolitaireBase::SuitSet> DeckSuits() const;
  // The level at the resource path when `deal` can deal it, else the screen's own (each refusal
  // logged); none when neither can be dealt.
  template <class Layout, class Deal>
  Layout* ChooseDealableLevel(Layout* authored, Deal deal) const {
    return ChooseLevel(authored, [&deal](const Layout& level) -> std::optional<std::string> {
      try {
        deal(level);
      } catch (const std::exception& e) {
        return std::string(e.what());
      }
      return std::nullopt;
    });
  }
  // The hint and undo buttons, the goal's panels, the counters and the score at 0, the level's
  // title and the state's picture.
  void PrepareView(Views::SolitaireBase& view, const MiniGames::SolitaireBase::SolitaireBaseLayout& layout,
                   std::function<void()> onHint, std::function<void()> onUndo);
  // The cards turn face up one after another, `stepDelay` apart.
  void FlipUp(const std::vector<Card*>& cards);
  void ClearHints();
  // The score the rules count now, counted up on the view.
  void ShowScore(int points);
  // A place on the board, in the units of a card's position, in the world: where a float rises.
  Engine::Vector3 BoardToWorld(Engine::Vector2 at) const;
  static Engine::Vector3 WorldPosition(const Card& card);

  // A card for a dealt entry, face down, under the board.
  Card* CreateCard(MiniGames::SolitaireBase::DeckInfo info, MiniGames::SolitaireBase::CardTypes type, int id);
  void ClearCards();
  // Moves a card and counts it until it lands.
  void MoveCard(Card& card, Engine::Vector2 to, float angle, float delay, bool isSpun, std::function<void()> onLanded = nullptr);
  // Runs `then` once no card is moving any more (at the next frame's check).
  void WaitForMoves(std::function<void()> then) { afterMoves_ = std::move(then); }

  // A level that cannot be played: the screen says so and goes back to the map.
  void FailToStart(Views::SolitaireBase* view, const std::string& reason);
  // A notice over a paused game; play resumes when it closes.
  void ShowNotice(const std::string& title, const std::string& body, std::function<void()> onClosed = nullptr);
  // Skip, map or restart, over a paused game; closing it without a choice resumes play (the end is
  // judged again then).
  void ShowRestartOrMap(const std::string& titleTerm, const std::string& bodyTerm, std::function<void()> onRestart);
  // Whether the end of this deal was already answered (a dialog or the win).
  bool isEndHandled = false;

  Views::SolitaireBase* viewCards = nullptr;
  DialogNotification* dialogNotice = nullptr;
  DialogRestartOrMap* dialogRestartOrMap = nullptr;

 private:
  std::vector<Card*> cards_;
  int movesInFlight_ = 0;
  std::function<void()> afterMoves_;
};

}  // namespace Controllers
