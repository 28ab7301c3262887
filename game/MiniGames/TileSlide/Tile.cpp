/*
 * Runs one tile of the sliding board: Setup cuts its picture and records its home, Move and Place
 * change its position, and a click is passed on through SelectedEvent. Move and Place share one
 * tween, move_, and the IsMoving flag, so each kills the running slide before it starts its own
 * work. While IsMoving is set, clicks are dropped.
 */
#include "game/MiniGames/TileSlide/Tile.h"

#include <string>

#include <fmt/format.h>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::TileSlide::Tile, "MiniGames.TileSlide.Tile");

namespace MiniGames::TileSlide {

namespace {
// The logger is fetched on the first call and kept for later ones.
const std::shared_ptr<Loomlog::ILog>& Log() {
  static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("TileSlide.Tile");
  return log;
}
}  // namespace

void Tile::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Panekit::UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "shadow", shadow);
  ctx.ReadRef(data, "background", background);
  ctx.ReadRef(data, "highlight", highlight);
  ctx.ReadRef(data, "overlay", overlay);
  ctx.ReadRef(data, "indexLabel", indexLabel);
  ctx.Read(data, "highlightDuration", highlightDuration);
}

void Tile::Start() {
  if (Engine::UI::Image* image = shadow.Get()) image->Owner()->SetActive(false);
}

// The completion callback holds a raw this, so a slide must not outlive the tile.
void Tile::OnDestroy() { move_.Kill(); }

void Tile::Setup(Engine::Vector2 position, Engine::Sprite* sprite, Engine::Vector2 offset) {
  Origin = position;
  if (Engine::LayoutRect* rect = RectTransform()) rect->SetAnchoredPosition(position);
  Engine::UI::Image* image = background.Get();
  if (image && sprite) {
    const Engine::Rect source = sprite->GetRect();
    // Layout units become picture pixels here. With a picture 1280 x 720 the scale is 0.5; a 200 x
    // 200 tile at (-400, 300) with no offset gets the corner ((-400 - 100) * 0.5 + 640, (300 -
    // 100) * 0.5 + 360) = (390, 460) and a piece 100 x 100. The sprite's own x and y are then
    // added, as it may be a part of a larger texture.
    const float scale = source.width / 2560.0f;
    const Engine::Vector2 size = image->Owner()->GetComponent<Engine::LayoutRect>()->Size();
    // The picture is centred on the board: layout (0, 0) is its middle.
    const Engine::Vector2 corner{(position.x + offset.x - size.x / 2) * scale + source.width / 2,
                                 (position.y + offset.y - size.y / 2) * scale + source.height / 2};
    const Engine::Rect piece{source.x + corner.x, source.y + corner.y, size.x * scale, size.y * scale};
    // The image is handed a plain pointer; piece_ owns the sprite and has to live as long as the
    // image shows it.
    piece_ = std::make_unique<Engine::Sprite>(sprite->SharedTexture(), piece, Engine::Vector2{0.5f, 0.5f}, 100.0f);
    image->SetSprite(piece_.get());
    Log()->Information("scale {Scale} position {Position} offset {Offset} rect {Rect}",
                       {fmt::format("{:g}", scale), fmt::format("({:g}, {:g})", position.x, position.y),
                        fmt::format("({:g}, {:g})", offset.x, offset.y),
                        fmt::format("(x:{:g}, y:{:g}, width:{:g}, height:{:g})", piece.x, piece.y, piece.width, piece.height)});
  }
  if (Engine::UI::Label* label = indexLabel.Get()) label->SetText(Owner()->Name());
}

void Tile::ShowNumber(bool isEnabled) {
  Engine::UI::Label* label = indexLabel.Get();
  if (!label) return;
  // The number stands on a plate of its own when the label has one for a parent.
  Engine::SceneObject* shown = label->Owner();
  // A label directly under the tile is switched alone, since switching its parent would hide the
  // whole tile.
  if (shown->Parent() && shown->Parent() != Owner()) shown = shown->Parent();
  shown->SetActive(isEnabled);
}

bool Tile::GetIsAtOrigin() const {
  const Engine::LayoutRect* rect = Owner()->GetComponent<Engine::LayoutRect>();
  if (!rect) return false;
  const Engine::Vector2 d = rect->AnchoredPosition() - Origin;
  // Compares squared lengths, so the tile counts as home within 0.00001 units of Origin.
  return d.x * d.x + d.y * d.y < 1e-10f;
}

void Tile::ClearHighlight() {
  if (Engine::UI::Image* image = highlight.Get()) image->Owner()->SetActive(false);
}

void Tile::Place(Engine::Vector2 position) {
  move_.Kill();
  // The killed slide no longer reaches its completion, which would have cleared the flag, and
  // without this the tile would ignore clicks from here on.
  IsMoving = false;
  if (Engine::LayoutRect* rect = RectTransform()) rect->SetAnchoredPosition(position);
}

void Tile::Move(Engine::Vector2 endPosition, float time, std::function<void()> onMoveComplete, Engine::Tweening::Ease easing) {
  ClearHighlight();
  move_.Kill();
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return;
  IsMoving = true;
  move_ = Engine::Tweening::DoAnchorPos(rect, endPosition, time, true).SetEase(easing).SetTarget(this);
  move_.OnComplete([this, endPosition, done = std::move(onMoveComplete)] {
    // The tween snaps to whole units, so an end such as 100.5 is set exactly here; GetIsAtOrigin
    // would otherwise miss a home with a fraction.
    if (Engine::LayoutRect* r = RectTransform()) r->SetAnchoredPosition(endPosition);
    // Cleared before the callback, so that done already sees the tile at rest.
    IsMoving = false;
    if (done) done();
  });
}

void Tile::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
  if (IsSelected || IsMoving || IsLocked || !IsInteractable) return;
  if (SelectedEvent) SelectedEvent(*this);
}

}  // namespace MiniGames::TileSlide
