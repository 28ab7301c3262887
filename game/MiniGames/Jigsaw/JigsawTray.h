#pragma once
// A tray of the board: a scrolling strip that holds the pieces not yet on the board, one after the
// other along its axis at the tray's scale, with a gap where a held piece would go. The rules keep
// which pieces it holds and in what order; the tray lays them out and says which can be seen.
#include <optional>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::Jigsaw {

class JigsawPiece;

class JigsawTray : public Panekit::UIBehaviour {
 public:
  enum class Orientation { Vertical = 0, Horizontal = 1 };

  // The largest piece just fits across the tray.
  void SetScale(Engine::Vector2 maxPieceSize);
  float Scale() const { return scale; }
  Engine::LayoutRect* Content() const;
  // The viewport's world rect.
  Engine::Rect ViewportWorldRect() const;
  // Lays `pieces` out in order, with a gap of `gapSize` (unscaled) before the piece at `gapIndex`
  // (at the end past the last), and sizes the content to them.
  void Arrange(const std::vector<JigsawPiece*>& pieces, std::optional<int> gapIndex, Engine::Vector2 gapSize);
  // A piece of the tray that some part of the viewport shows.
  bool GetIsVisible(const JigsawPiece& piece) const;

  Orientation orientation = Orientation::Vertical;
  Engine::Ref<Engine::UI::ScrollRect> scrollRect;
  float padding = 24;
  float spacing = 16;
  float scale = 1;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace MiniGames::Jigsaw
