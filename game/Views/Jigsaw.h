#pragma once
// The jigsaw screen's view: the mini-game bars and buttons, the area behind them where the board
// is made, the three piece layers (pieces at rest, their shadows, and the piece or group being
// dragged, above everything), the canvas group over the board's pieces that fades at the end, the
// rotation knob and the counter of pieces not yet joined.
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/MiniGames/Jigsaw/JigsawPieceHandle.h"
#include "game/UI/PanelMiniGame.h"
#include "game/Views/MiniGameBase.h"

namespace Views {

class Jigsaw : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  // Wider screens than 16:9 shrink the board: 0.8, and past 64:27 0.7.
  static float GetScale(float aspectRatio);
  float GetScale() const;
  // How far the screen's safe-area handling has moved the view.
  Engine::Vector2 GetSafeAreaOffset() const;

  Engine::LayoutRect* Behind() const { return behind.Get(); }
  Engine::LayoutRect* Placed() const { return placed.Get(); }
  Engine::LayoutRect* Shadows() const { return shadows.Get(); }
  Engine::LayoutRect* Free() const { return free.Get(); }
  MiniGames::Jigsaw::JigsawPieceHandle* Handle() const { return jigsawPieceHandle.Get(); }

  void ShowHandle(bool isEnabled);
  void AttachHandle(int piece, Engine::Vector2 position, float degrees, float radius);
  void RemoveHandle() { ShowHandle(false); }
  void ShowPiecesRemain(int numPieces, bool animate);
  void FadeOutPlaced(float duration);

  Engine::Ref<Engine::LayoutRect> behind;
  Engine::Ref<Engine::LayoutRect> placed;
  Engine::Ref<Engine::LayoutRect> shadows;
  Engine::Ref<Engine::LayoutRect> free;
  Engine::Ref<Engine::UI::CanvasGroup> boardGroup;
  Engine::Ref<MiniGames::Jigsaw::JigsawPieceHandle> jigsawPieceHandle;
  Engine::Ref<UI::PanelMiniGame> panelPieces;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override { fade_.Kill(); }

 private:
  Engine::Tweening::Tween fade_;
};

}  // namespace Views
