#pragma once
// The solitaire screen: the level's deal (its seed) flies from the reserve onto the table; after
// the first-run help and the goal notice the foundation card and the free cards turn up. A tap on
// a free face-up card plays it onto the foundation card when its rank is one away; a tap on the
// reserve's top card draws it. Undo takes the last move back, the hint button follows the level's
// stored solution while the player does, then shows a playable card. Cleared: the reserve cards
// left count, and the win dialog follows; a missed minimum score, no move left or the time running
// out offer skip, map or a restart of the same deal.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Controllers/SolitaireBase.h"
#include "game/MiniGames/Solitaire/Rules.h"

namespace MiniGames::Solitaire {
class SolitaireLayout;
}
namespace Views {
class Solitaire;
}

namespace Controllers {

class Solitaire final : public SolitaireBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* InvalidNotice = "solitaire_invalid";

  Solitaire();
  ~Solitaire() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnCardSelected(Card& card);
  void OnHintButtonClicked();
  void OnUndoButtonClicked();

  // Read by tests and scripted runs.
  const MiniGames::Solitaire::Rules* GetRules() const { return rules_.get(); }
  const MiniGames::Solitaire::SolitaireLayout* Layout() const { return layout; }
  float TimeLeft() const { return time_; }
  Card* CardOf(MiniGames::Solitaire::CardRef ref) const;

  Engine::Ref<Views::Solitaire> solitaireView;
  MiniGames::Solitaire::SolitaireLayout* layout = nullptr;
  MiniGames::Solitaire::Scoring scoring;
  // Each reserve card left shrinks away in turn, adding its points as it goes; the win dialog
  // follows the last one after `countDelay`.
  float remainScaleDuration = 0.2f;
  float countDelay = 0.5f;

 protected:
  void Start() override;
  void OnFadeInComplete() override;
  void ShowOpening(std::function<void()> begin) override;
  bool GetIsHintAvailable() const override;
  void EvaluateEnd() override;
  void Update() override;

 private:
  Engine::Task<void> StartFlow();
  // A new deal of the level's seed: the rules and a card object for each card.
  void Deal();
  Engine::Vector2 SlotPosition(MiniGames::Solitaire::CardRef ref) const;
  float SlotAngle(MiniGames::Solitaire::CardRef ref) const;
  // Draw order from the piles: the tableau by its slots' order, the reserve, the waste pile.
  void ApplyOrder();
  std::vector<Card*> Slots(const std::vector<int>& slots) const;
  void Refresh();
  void OnInvalidSelection(Card& card);
  void OnComplete();
  Engine::Task<void> CountRemain();
  void OnTimeOut();
  void Restart();
  std::string GoalText() const;

  std::unique_ptr<MiniGames::Solitaire::Rules> rules_;
  std::vector<Card*> tableau_;
  Card* foundation_ = nullptr;
  std::vector<Card*> reserve_;
  float time_ = 0;
};

}  // namespace Controllers
