#pragma once
// A tile swap tile: a press selects it (its highlight pulses); its label shows its number for
// debugging; its hint marker pulses while a hint names it. Home when it rests on its own cell.
#include "game/MiniGames/Tile/TileBase.h"

namespace MiniGames::TileSwap {

class Tile : public MiniGames::Tile::TileBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  bool IsSelected() const { return isSelected_; }
  void SetIsSelected(bool isSelected) { isSelected_ = isSelected; }
  void ShowDebug(bool isDebug) override;
  void ShowHint(bool isEnabled) override { ShowHintMarker(isEnabled); }

 protected:
  const std::shared_ptr<Loomlog::ILog>& Log() const override { return log; }
  bool GetIsHomeNow() override { return GetIsAtOrigin(); }
  bool OnPressed() override;

 private:
  bool isSelected_ = false;
};

}  // namespace MiniGames::TileSwap
