#pragma once
// The sliding-tile screen: the state's picture cut into a 3 x 3 or 4 x 4 board with the bottom-right
// cell empty, scrambled by a walk of single moves; a tap slides a tile next to the gap into it; won
// when every tile is home. Restart puts the scramble back; the hint solves the board in the
// background and plays the path back, and a level solved after it earns no completion score.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/TileSlide/Rules.h"
#include "game/MiniGames/TileSlide/Solver/Solver.h"

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine
namespace MiniGames {
class TileSlideLayout;
namespace TileSlide {
class Tile;
}
}  // namespace MiniGames
namespace Views {
class TileSlide;
}

namespace Controllers {

class TileSlide final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "tileslide";

  TileSlide();
  ~TileSlide() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnTileSelected(MiniGames::TileSlide::Tile& tile);
  void OnRestartButtonClicked();
  void OnHintButtonClicked();

  // A cell's place in the board, the board centred on the grid's origin, row 0 at the top.
  Engine::Vector2 GetPosition(int row, int col) const;

  // Read by tests and scripted runs.
  const MiniGames::TileSlide::Rules* GetRules() const { return rules_.get(); }
  const std::vector<MiniGames::TileSlide::Tile*>& Tiles() const { return tiles; }
  const std::vector<std::uint8_t>& ShuffledIndices() const { return shuffledIndices; }
  const MiniGames::TileSlideLayout* Layout() const { return layout; }
  bool GetIsMoving() const { return isMoving; }
  bool GetIsBusy() const { return isShuffling_ || isSolving_ || isPlayingBack_; }
  bool GetIsHintUsed() const { return isHintUsed_; }

  Engine::Ref<Views::TileSlide> tileSlideView;
  MiniGames::TileSlideLayout* layout = nullptr;
  const Engine::Template* popupMiniGame = nullptr;
  const Engine::Template* tilePrefab = nullptr;
  // Cut when the level belongs to no state (the screen opened on its own).
  Engine::Sprite* picture = nullptr;
  Engine::Vector2 offset{0, 0};
  Engine::Vector2 tileSize{300, 300};
  float moveDuration = 0.2f;
  int completionScore = 1000;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;

 protected:
  void Start() override;
  void OnFadeInComplete() override;
  bool GetIsHintAvailable() const override { return !GetIsCompleted(); }

 private:
  Engine::Task<void> StartFlow();
  Engine::Task<void> Shuffle(int count);
  Engine::Task<void> Solve();
  Engine::Task<void> PlaySolution(std::vector<MiniGames::TileSlide::Solver::Board> path);
  Engine::Task<void> WaitWhileMoving();
  MiniGames::TileSlideLayout* ChooseLayout();
  void BuildTiles();
  MiniGames::TileSlide::Tile* GetTile(int value) const;
  void MoveTile(MiniGames::TileSlide::Tile& tile, float time, bool isScramble);
  void UpdateLocked();
  void UpdateCompletedCount();
  void SetIsInteractable(bool isInteractable);
  void OnPause(bool isInteractable);
  void OnComplete();

  std::unique_ptr<MiniGames::TileSlide::Rules> rules_;
  std::vector<MiniGames::TileSlide::Tile*> tiles;
  std::vector<std::uint8_t> shuffledIndices;
  bool isMoving = false;
  bool isHintUsed_ = false;
  bool isShuffled_ = false;
  bool isShuffling_ = false;
  bool isSolving_ = false;
  bool isPlayingBack_ = false;
};

}  // namespace Controllers
