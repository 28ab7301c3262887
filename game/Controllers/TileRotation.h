#pragma once
// The tile rotation screen: the picture cut into a grid whose odd rows may be shifted sideways,
// each tile turned away from upright by a whole number of steps; a tap turns a tile one step
// clockwise, and a tile that comes upright locks and scores. Won when every tile is upright.
#include "game/Controllers/TileBase.h"

namespace MiniGames::TileRotation {
class Tile;
class TileLayout;
}  // namespace MiniGames::TileRotation
namespace Views {
class TileRotation;
}

namespace Controllers {

class TileRotation final : public TileBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  TileRotation() : TileBase("tilerotation") {}

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  const std::vector<float>& Angles() const { return angles_; }
  float GetAngle(int index) const;
  // The tiles' press handler.
  void OnTileMouseDown(MiniGames::Tile::TileBase& tile);
  const MiniGames::TileRotation::TileLayout* Layout() const { return layout; }

  Engine::Ref<Views::TileRotation> tileRotationView;
  MiniGames::TileRotation::TileLayout* layout = nullptr;
  float rotationDuration = 0.25f;
  int lockedScore = 100;

 protected:
  const std::shared_ptr<Loomlog::ILog>& GameLog() const override { return log; }
  Views::TileBase* View() const override;
  bool Build() override;
  int LockPoints() const override { return lockedScore; }
  void OnFadeInComplete() override { ShowFirstRunHelp(); }

 private:
  std::vector<float> angles_;
};

}  // namespace Controllers
