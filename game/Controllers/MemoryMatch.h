#pragma once
// The Memory screen: the level's cards laid out face down around the grid's origin (row 0 at the
// bottom), dealt from the game's generator, turned two per turn; a pair stays face up and scores,
// others show for a moment and turn back. Won when every card is face up.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/MemoryMatch/Rules.h"
#include "game/MiniGames/Pair.h"

namespace Engine {
class Template;
}
namespace MiniGames {
class MemoryMatchLayout;
namespace MemoryMatch {
class Tile;
}
}  // namespace MiniGames
namespace Views {
class MemoryMatch;
}

namespace Controllers {

class MemoryMatch final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "memorymatch";

  MemoryMatch();
  ~MemoryMatch() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // A click on a card (only cards neither turned nor matched deliver one).
  void OnTileSelected(MiniGames::MemoryMatch::Tile& tile);
  void OnHintButtonClicked();

  // Read by tests and scripted runs.
  const MiniGames::MemoryMatch::Rules* GetRules() const { return rules_.get(); }
  const std::vector<MiniGames::MemoryMatch::Tile*>& Tiles() const { return tiles; }
  const MiniGames::MemoryMatchLayout* Layout() const { return layout; }
  std::optional<MiniGames::Pair<int>> HintPair() const { return hintPair_; }

  Engine::Ref<Views::MemoryMatch> memoryMatchView;
  MiniGames::MemoryMatchLayout* layout = nullptr;
  const Engine::Template* tileTemplate = nullptr;
  float revealDuration = 1.0f;
  float flipDuration = 0.3f;
  float fadeInDuration = 0.3f;
  Engine::Vector2 fadeInDelay{0, 0.4f};
  int matchScore = 100;
  bool showDebugItems = false;

 protected:
  void Start() override;
  void OnFadeInComplete() override;
  bool GetIsHintAvailable() const override;

 private:
  Engine::Task<void> StartFlow();
  Engine::Task<void> FlipSecond(MiniGames::MemoryMatch::Tile* first, MiniGames::MemoryMatch::Tile* second);
  Engine::Task<void> ShowHintTimer(int hintSerial);
  // The level at the resource path when it can be played, else the screen's own (logged).
  MiniGames::MemoryMatchLayout* ChooseLayout();
  void BuildCards();
  void ShowRemain();
  void EnableHint(bool isEnabled);
  void ClearHints();
  Engine::Vector3 CardPosition(const MiniGames::MemoryMatch::Tile& tile) const;

  std::unique_ptr<MiniGames::MemoryMatch::Rules> rules_;
  std::vector<MiniGames::MemoryMatch::Tile*> tiles;
  std::optional<MiniGames::Pair<int>> hintPair_;
  int hintSerial_ = 0;
};

}  // namespace Controllers
