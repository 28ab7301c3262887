#pragma once
// The tile neighbour screen: the picture cut into a grid laid out as the rotation puzzle's, mixed
// by exchanging tiles with their neighbours and turning every tile. A tile is home only in its own
// cell and upright, so play has both moves: a tap selects a tile, a tap on the selected tile turns
// it one step clockwise, and a tap on one of its partners (the nearest free tile above, below, to
// either side, or before or after it along the rows, locked tiles skipped) exchanges the two. A
// tile left home and upright locks and scores; the level is won when all have.
#include "game/Controllers/TileBase.h"

namespace MiniGames::TileNeighbour {
class Tile;
class TileLayout;
}  // namespace MiniGames::TileNeighbour
namespace Views {
class TileNeighbour;
}

namespace Controllers {

class TileNeighbour final : public TileBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  TileNeighbour() : TileBase("tileneighbour") {}

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  float GetAngle(int index) const;
  // The tile in that cell, or none outside the board.
  MiniGames::TileNeighbour::Tile* GetTileAt(int row, int col) const;
  // The tiles' press handler.
  void OnTileMouseDown(MiniGames::Tile::TileBase& tile);
  void OnPause(bool isInteractable) override;
  std::optional<int> Selected() const { return selected_; }
  const MiniGames::TileNeighbour::TileLayout* Layout() const { return layout; }

  Engine::Ref<Views::TileNeighbour> tileNeighbourView;
  MiniGames::TileNeighbour::TileLayout* layout = nullptr;
  float rotationDuration = 0.25f;
  float moveDuration = 0.3f;
  int lockedScore = 100;

 protected:
  const std::shared_ptr<Loomlog::ILog>& GameLog() const override { return log; }
  Views::TileBase* View() const override;
  bool Build() override;
  int LockPoints() const override { return lockedScore; }
  void OnFadeInComplete() override;
  // After the first-run help: the exchanges and turns that mix the board, then play.
  void ShowOpening(std::function<void()> begin) override;

 private:
  void Shuffle();
  Engine::Vector2 CellCentre(MiniGames::Tile::Cell cell) const;
  void Select(std::optional<int> tile);
  void Exchange(int a, int b);
  void Turn(int tile);

  std::vector<float> angles_;
  std::optional<int> selected_;
};

}  // namespace Controllers
