#pragma once
// A tile neighbour tile: it can lie in another cell and be turned, so it is home only in its own
// cell and upright. A press selects it (its highlight pulses); the hint marker pulses while a hint
// names it; its label and arc show the angle for debugging.
#include "game/MiniGames/Tile/TileBase.h"

namespace MiniGames::TileNeighbour {

class Tile : public MiniGames::Tile::TileBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  // The tile's number, from 1 in creation order.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  int AngleIndex() const { return angleIndex_; }
  void SetAngleIndex(int angleIndex) { angleIndex_ = angleIndex; }
  bool IsSelected() const { return isSelected_; }
  void SetIsSelected(bool isSelected) { isSelected_ = isSelected; }
  bool GetIsLocked() { return GetIsHomeNow(); }
  void ShowDebug(bool isDebug) override;
  void ShowHint(bool isEnabled) override { ShowHintMarker(isEnabled); }

  Engine::Ref<Engine::UI::Label> debug;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  const std::shared_ptr<Loomlog::ILog>& Log() const override { return log; }
  bool GetIsHomeNow() override { return GetIsAtOrigin() && CurrentAngle() == 0; }

 private:
  int index_ = 0;
  int angleIndex_ = 0;
  bool isSelected_ = false;
};

}  // namespace MiniGames::TileNeighbour
