#pragma once
// A tile rotation tile: its picture piece turns in steps; its label and arc show the angle while a
// hint (or debugging) names it. Home when upright.
#include "game/MiniGames/Tile/TileBase.h"

namespace MiniGames::TileRotation {

class Tile : public MiniGames::Tile::TileBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  // Position of the tile's angle in the angle table, counted up by every tap.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  void ShowDebug(bool isDebug) override { ShowAngleDisplay(isDebug); }
  void ShowHint(bool isEnabled) override { ShowAngleDisplay(isEnabled); }
  // The label and the arc together.
  void ShowAngleDisplay(bool isShown);

 protected:
  const std::shared_ptr<Loomlog::ILog>& Log() const override { return log; }
  bool GetIsHomeNow() override { return CurrentAngle() == 0; }

 private:
  int index_ = 0;
};

}  // namespace MiniGames::TileRotation
