/*
 * Lays pieces out along a scroll view's content and tells which of them the viewport shows.
 * SetScale derives one scale from the viewport's cross side, and Arrange then uses it for every
 * piece and the gap, so it must run before Arrange when the pieces' sizes change. Places run from
 * the content's top or left edge, and both methods do nothing when the scroll parts they need are
 * absent.
 */
#include "game/MiniGames/Jigsaw/JigsawTray.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/MiniGames/Jigsaw/JigsawPiece.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::Jigsaw::JigsawTray, "MiniGames.Jigsaw.JigsawTray");

namespace MiniGames::Jigsaw {

namespace {
bool Overlaps(const Engine::Rect& a, const Engine::Rect& b) {
  // Edges that only touch count as an overlap.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
}  // namespace

Engine::LayoutRect* JigsawTray::Content() const { return scrollRect ? scrollRect->Content() : nullptr; }

Engine::Rect JigsawTray::ViewportWorldRect() const {
  const Engine::LayoutRect* viewport = scrollRect ? scrollRect->Viewport() : nullptr;
  return viewport ? viewport->WorldRect() : Engine::Rect{};
}

void JigsawTray::SetScale(Engine::Vector2 maxPieceSize) {
  const Engine::LayoutRect* viewport = scrollRect ? scrollRect->Viewport() : nullptr;
  if (!viewport) return;
  const Engine::Vector2 size = viewport->Size();
  // Room is measured across the scrolling direction: the height of a horizontal tray, the width of
  // a vertical one. With 200 units of room, padding 24 and a largest piece of 304, the scale is
  // (200 - 48) / 304 = 0.5.
  const float room = orientation == Orientation::Horizontal ? size.y : size.x;
  const float largest = orientation == Orientation::Horizontal ? maxPieceSize.y : maxPieceSize.x;
  if (largest > 0) scale = std::max(0.05f, (room - 2 * padding) / largest);
}

void JigsawTray::Arrange(const std::vector<JigsawPiece*>& pieces, std::optional<int> gapIndex, Engine::Vector2 gapSize) {
  Engine::LayoutRect* content = Content();
  if (!content) return;
  const bool vertical = orientation == Orientation::Vertical;
  float at = padding;
  // Returns the centre of the next slot and moves `at` past it. With padding 24, spacing 16 and
  // scale 0.5, two pieces 200 long get their centres at 74 and 190.
  const auto slot = [&](Engine::Vector2 size) {
    const float length = (vertical ? size.y : size.x) * scale;
    const float centre = at + length / 2;
    at += length + spacing;
    return centre;
  };
  // Runs one past the last piece so that a gap at the end still gets its slot.
  for (std::size_t i = 0; i <= pieces.size(); ++i) {
    if (gapIndex && static_cast<std::size_t>(std::clamp(*gapIndex, 0, static_cast<int>(pieces.size()))) == i) slot(gapSize);
    if (i == pieces.size()) break;
    JigsawPiece* piece = pieces[i];
    Engine::LayoutRect* rect = piece->RectTransform();
    if (piece->Owner()->Parent() != content->Owner()) piece->Owner()->SetParent(content->Owner(), false);
    piece->Owner()->SetSiblingIndex(static_cast<int>(i));
    rect->SetAnchors(vertical ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0, 0.5f}, vertical ? Engine::Vector2{0.5f, 1} : Engine::Vector2{0, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    const float centre = slot(rect->SizeDelta());
    // The anchor is the top edge in a vertical tray, so places further down are negative.
    rect->SetAnchoredPosition(vertical ? Engine::Vector2{0, -centre} : Engine::Vector2{centre, 0});
    rect->SetLocalScale({scale, scale, 1});
  }
  // Swaps the spacing after the last slot for the end padding: in the example above 256 - 16 + 24
  // = 264.
  const float length = at - spacing + padding;
  const Engine::LayoutRect* viewport = scrollRect->Viewport();
  const Engine::Vector2 room = viewport ? viewport->Size() : Engine::Vector2{};
  // Never shorter than the viewport, so a nearly empty tray does not scroll.
  if (vertical) content->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Vertical, std::max(length, room.y));
  else content->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Horizontal, std::max(length, room.x));
}

bool JigsawTray::GetIsVisible(const JigsawPiece& piece) const {
  const Engine::LayoutRect* rect = const_cast<JigsawPiece&>(piece).RectTransform();
  return rect && Overlaps(rect->WorldRect(), ViewportWorldRect());
}

void JigsawTray::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  int o = static_cast<int>(orientation);
  ctx.Read(data, "orientation", o);
  orientation = o == 1 ? Orientation::Horizontal : Orientation::Vertical;
  ctx.ReadRef(data, "scrollRect", scrollRect);
  ctx.Read(data, "padding", padding);
  ctx.Read(data, "spacing", spacing);
}

}  // namespace MiniGames::Jigsaw
