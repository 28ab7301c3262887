#pragma once
// The tile swap screen: the picture cut into a board that fills the play area (its corners empty
// from three rows on), shuffled so no tile starts home; a press selects a tile, a press on another
// exchanges the two. A tile that lands home locks and scores; the level is won when all have.
#include "game/Controllers/TileBase.h"

namespace MiniGames::TileSwap {
class Tile;
class TileLayout;
}  // namespace MiniGames::TileSwap
namespace Views {
class TileSwap;
}

namespace Controllers {

class TileSwap final : public TileBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  TileSwap() : TileBase("tileswap") {}

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // The tiles' press handler.
  void OnTileSelected(MiniGames::Tile::TileBase& tile);
  MiniGames::TileSwap::Tile* SelectedTile() const { return selectedTile_; }
  bool IsSwapping() const { return isSwapping_; }
  const MiniGames::TileSwap::TileLayout* Layout() const { return layout; }

  Engine::Ref<Views::TileSwap> tileSwapView;
  MiniGames::TileSwap::TileLayout* layout = nullptr;
  float shuffleDuration = 1.0f;
  float swapDuration = 0.3f;
  int matchScore = 100;

 protected:
  const std::shared_ptr<Loomlog::ILog>& GameLog() const override { return log; }
  Views::TileBase* View() const override;
  bool Build() override;
  int LockPoints() const override { return matchScore; }
  std::vector<int> PickHint() override;
  void OnFadeInComplete() override;
  // After the first-run help: the shuffle, and play once its moves have ended.
  void ShowOpening(std::function<void()> begin) override;

 private:
  Engine::Task<void> OnFadeInShuffle(std::function<void()> begin);
  void Shuffle();
  void SwapTiles(MiniGames::TileSwap::Tile& a, MiniGames::TileSwap::Tile& b);

  MiniGames::TileSwap::Tile* selectedTile_ = nullptr;
  bool isSwapping_ = false;
};

}  // namespace Controllers
