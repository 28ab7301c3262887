#pragma once
// What the three picture-tile screens (swap, rotation, neighbour) do alike: the start (services,
// the level, the board's tiles cut from the picture, the buttons), the hint (a free tile marked
// for the cool-down, none while too few are free), the reveal, pause, the tiles-remaining counter,
// the landing of a move (speed bonus, the lock score, the counter, the win) and the debug labels.
// Each game adds its board's shape, its start arrangement and its moves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/Tile/Board.h"

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine
namespace MiniGames {
class TileLayoutBase;
namespace Tile {
class TileBase;
}
}  // namespace MiniGames
namespace Views {
class TileBase;
}

namespace Controllers {

class TileBase : public MiniGameBase {
 public:
  explicit TileBase(std::string helpId);
  ~TileBase() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnHintButtonClicked();
  void OnRevealButtonClicked();
  // false pauses: no tile takes presses and highlights clear.
  virtual void OnPause(bool isInteractable);
  void UpdateCounter();
  void ShowDebugItems();
  // Every tile has locked.
  bool GetAreAllLocked() const;

  // Read by tests and scripted runs.
  const MiniGames::Tile::Board* GetBoard() const { return board_.get(); }
  const std::vector<MiniGames::Tile::TileBase*>& Tiles() const { return tiles_; }
  const std::vector<int>& HintTargets() const { return hintTargets_; }
  bool IsInteractable() const { return isInteractable_; }

  Engine::Vector2 offset{1280, 800};
  int hintMinTiles = 0;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;
  bool showDebugItems = false;

 protected:
  void Start() override;
  bool GetIsHintAvailable() const override;

  virtual const std::shared_ptr<Loomlog::ILog>& GameLog() const = 0;
  virtual Views::TileBase* View() const = 0;
  // Chooses the level (logged), builds the rules and the tiles; false when the screen cannot play.
  virtual bool Build() = 0;
  // The points a tile earns when it locks.
  virtual int LockPoints() const = 0;
  // The current hint's tiles, chosen from the free ones.
  virtual std::vector<int> PickHint();

  // The picture to cut: the current location's, else the level's own, else the view's.
  Engine::Sprite* Picture(const MiniGames::TileLayoutBase& layout) const;
  // The board's frame around every tile's home.
  void FrameBoard(Views::TileBase& view);
  // One tile of the layout's template under the grid layer at its home `position` (none when the
  // template is not of type T); `board` index order is creation order.
  template <class T>
  T* MakeTile(const MiniGames::TileLayoutBase& layout, MiniGames::Tile::Cell cell, Engine::Vector2 position,
              Engine::Sprite* picture, Engine::Vector2 cropOffset);
  // After a move has landed: the speed bonus when a tile of it locked, the score of each tile that
  // locked, the counter, and the win when every tile is locked.
  void OnLanded(const std::vector<int>& movedTiles);
  void ClearHint();
  void EnableHint(bool isEnabled);
  int IndexOf(const MiniGames::Tile::TileBase& tile) const;
  void LogBoard() const;

  std::unique_ptr<MiniGames::Tile::Board> board_;
  std::vector<MiniGames::Tile::TileBase*> tiles_;
  std::vector<int> hintTargets_;
  bool isInteractable_ = false;

 private:
  Engine::Task<void> StartFlow();
  Engine::Task<void> ShowHintTimer(int serial);
  MiniGames::Tile::TileBase* MakeTileObject(const MiniGames::TileLayoutBase& layout, MiniGames::Tile::Cell cell);
  void PlaceTile(MiniGames::Tile::TileBase& tile, MiniGames::Tile::Cell cell, Engine::Vector2 position,
                 Engine::Sprite* picture, Engine::Vector2 cropOffset);

  int hintSerial_ = 0;
};

template <class T>
T* TileBase::MakeTile(const MiniGames::TileLayoutBase& layout, MiniGames::Tile::Cell cell, Engine::Vector2 position,
                      Engine::Sprite* picture, Engine::Vector2 cropOffset) {
  MiniGames::Tile::TileBase* made = MakeTileObject(layout, cell);
  T* tile = dynamic_cast<T*>(made);
  if (!tile) return nullptr;
  PlaceTile(*tile, cell, position, picture, cropOffset);
  return tile;
}

}  // namespace Controllers
