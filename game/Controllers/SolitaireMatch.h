#pragma once
// The pair game's screen: the level's deal (its seed) flies in from the table's centre, free cards
// turn up; a tap selects a free face-up card, a tap on a second one of the same rank (or on a joker)
// takes the pair into the box of taken pairs and scores the match score for each card. Undo takes
// the last pair back; the hint button shows the matching pairs one after another. Cleared: the win
// dialog follows, unless the goal's minimum score was missed (skip, map or a restart of the deal).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Controllers/SolitaireBase.h"
#include "game/MiniGames/SolitaireMatch/Rules.h"

namespace MiniGames::SolitaireMatch {
class SolitaireMatchLayout;
}
namespace Views {
class SolitaireMatch;
}

namespace Controllers {

class SolitaireMatch final : public SolitaireBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  SolitaireMatch();
  ~SolitaireMatch() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnCardSelected(Card& card);
  void OnHintButtonClicked();
  void OnUndoButtonClicked();

  // Read by tests and scripted runs.
  const MiniGames::SolitaireMatch::Rules* GetRules() const { return rules_.get(); }
  const MiniGames::SolitaireMatch::SolitaireMatchLayout* Layout() const { return layout; }
  Card* TableCard(int slot) const;

  Engine::Ref<Views::SolitaireMatch> solitaireMatchView;
  MiniGames::SolitaireMatch::SolitaireMatchLayout* layout = nullptr;
  int matchScore = 100;
  float pileOffset = 110;
  float stockSpacing = 3;

 protected:
  void Start() override;
  void OnFadeInComplete() override;
  void ShowOpening(std::function<void()> begin) override;
  bool GetIsHintAvailable() const override;
  void EvaluateEnd() override;

 private:
  Engine::Task<void> StartFlow();
  void Deal();
  Engine::Vector2 SlotPosition(int slot) const;
  float SlotAngle(int slot) const;
  Engine::Vector2 PilePosition(bool isFirst) const;
  void ApplyOrder();
  std::vector<Card*> Slots(const std::vector<int>& slots) const;
  void Refresh();
  void Restart();

  std::unique_ptr<MiniGames::SolitaireMatch::Rules> rules_;
  std::vector<Card*> table_;
  std::vector<Card*> stock_;
  // The taken pairs in the order they were taken.
  std::vector<std::pair<int, int>> taken_;
};

}  // namespace Controllers
