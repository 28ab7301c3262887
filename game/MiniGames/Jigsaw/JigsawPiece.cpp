/*
 * Cuts a piece's picture out of the whole image and runs the piece's hint, shadow and pointer
 * handling. CutPicture builds the sprite, which Init takes over and shows. Pointer events are
 * filtered to the pointer that pressed first and passed on through onPress, onDrag and onRelease;
 * the piece does not move itself here.
 */
#include "game/MiniGames/Jigsaw/JigsawPiece.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "game/MiniGames/Jigsaw/JigsawPieces.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::Jigsaw::JigsawPiece, "MiniGames.Jigsaw.JigsawPiece");

namespace MiniGames::Jigsaw {

// position is the centre of the mask in board units, with the origin at the board's centre and y
// up. The result has one pixel per mask pixel, each taken from the nearest picture pixel. Returns
// null when the picture has no usable pixels or the board no area.
std::unique_ptr<Engine::Sprite> CutPicture(const Engine::SpriteTexture& picture, Engine::Vector2 boardSize,
                                           const Engine::Sprite& mask, Engine::Vector2 position) {
  if (picture.colorsDropped || picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() < static_cast<std::size_t>(picture.width) * picture.height * 4 || boardSize.x <= 0 || boardSize.y <= 0)
    return nullptr;
  const Engine::Rect rect = mask.GetRect();
  const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
  auto out = std::make_shared<Engine::SpriteTexture>();
  out->width = w;
  out->height = h;
  out->pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
  const float kx = static_cast<float>(picture.width) / boardSize.x, ky = static_cast<float>(picture.height) / boardSize.y;
  const Engine::SpriteTexture& m = mask.Texture();
  // The rect's y counts from the texture's bottom, pixel rows from its top: height 100, y 10 and h
  // 30 give first row 60.
  const int mx0 = static_cast<int>(rect.x), mrow0 = m.height - static_cast<int>(rect.y) - h;
  for (int row = 0; row < h; ++row) {
    // Board units, y up, of this row's centre; then the picture's pixel row from its top.
    const float by = position.y + h / 2.0f - (row + 0.5f);
    // Board height 600, picture height 1200, h 100 and position.y 250: row 0 has by 299.5, so py
    // is (300 - 299.5) * 2 = 1. The clamp repeats the edge pixels where a mask reaches past the
    // board.
    const int py = std::clamp(static_cast<int>((boardSize.y / 2 - by) * ky), 0, picture.height - 1);
    for (int x = 0; x < w; ++x) {
      const std::uint8_t alpha = m.AlphaAt(mx0 + x, mrow0 + row);
      // The buffer was filled with zeros, so skipped pixels stay fully transparent.
      if (alpha == 0) continue;
      const float bx = position.x - w / 2.0f + (x + 0.5f);
      const int px = std::clamp(static_cast<int>((bx + boardSize.x / 2) * kx), 0, picture.width - 1);
      const std::uint8_t* src = &picture.pixels[(static_cast<std::size_t>(py) * picture.width + px) * 4];
      std::uint8_t* dst = &out->pixels[(static_cast<std::size_t>(row) * w + x) * 4];
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
      // Both alphas count: 128 in the picture under 128 in the mask gives 64.
      dst[3] = static_cast<std::uint8_t>(src[3] * alpha / 255);
    }
  }
  return std::make_unique<Engine::Sprite>(out, Engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
                                          Engine::Vector2{0.5f, 0.5f}, mask.PixelsPerUnit());
}

// Takes ownership of cut, which the caller must not delete; null is allowed.
void JigsawPiece::Init(const JigsawPieceInfo& info, int index, Engine::Sprite* cut) {
  index_ = index;
  char name[24];
  // Index 0 becomes jigsaw01. The clamp holds the number to five digits, so the name fits the
  // buffer.
  std::snprintf(name, sizeof name, "jigsaw%02d", std::clamp(index + 1, 0, 99999));
  Owner()->SetName(name);
  cut_.reset(cut);
  Engine::LayoutRect* rect = RectTransform();
  if (Engine::UI::Image* image = background.Get()) {
    // Without the picture's colours the piece still shows its shape.
    image->SetSprite(cut ? cut : info.maskSprite);
    image->SetNativeSize();
    // Presses on the piece's transparent corners go to what lies beneath.
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // The piece's own rect follows the picture's native size.
    if (rect) rect->SetSizeDelta(image->Owner()->GetLayoutRect()->SizeDelta());
  }
  if (Engine::UI::Image* image = overlay.Get(); image && info.overlaySprite) {
    image->SetSprite(info.overlaySprite);
    image->SetNativeSize();
  }
  if (Engine::UI::Image* image = shadow.Get()) {
    if (info.shadowSprite) image->SetSprite(info.shadowSprite);
    image->SetNativeSize();
    // Where the template puts the shadow against the piece, wherever the piece stands.
    shadowOffset_ = image->Owner()->GetLayoutRect()->AnchoredPosition();
  }
  if (JigsawHint* h = hint.Get()) {
    h->Setup(info.hintSprite);
    h->ShowHint(false);
  }
  ShowShadow(false);
}

void JigsawPiece::ShowShadow(bool isEnabled) {
  if (Engine::SceneObject* object = ShadowObject()) object->SetActive(isEnabled);
}

// Pulses the hint in two places: on the piece itself and as a copy under parent at position.
void JigsawPiece::ShowHint(Engine::SceneObject* parent, Engine::Vector2 position, float scale) {
  // Removes the last copy first, so at most one is tracked at a time.
  ClearHint();
  JigsawHint* own = hint.Get();
  if (!own) return;
  own->ShowHint(true);
  Engine::SceneObject* copy = Engine::Instantiate(*own->Owner(), parent);
  JigsawHint* clone = copy ? copy->GetComponent<JigsawHint>() : nullptr;
  if (!clone) return;
  copy->SetName(Owner()->Name() + "_hint");
  // A copy is made from the template's fields: the piece's own picture goes along.
  clone->Setup(own->hint ? own->hint->GetSprite() : nullptr);
  if (Engine::LayoutRect* r = copy->GetLayoutRect()) {
    // Centred anchors make position count from the middle of parent, whatever the template's
    // anchors were.
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetAnchoredPosition(position);
    r->SetLocalEulerZ(0);
  }
  copy->GetTransform()->SetLocalScale({scale, scale, 1});
  clone->ShowHint(true);
  hintClone_ = clone;
}

void JigsawPiece::ClearHint() {
  JigsawHint* clone = hintClone_.Get();
  if (!clone) return;
  if (JigsawHint* own = hint.Get()) own->ShowHint(false);
  // Ends the copy's endless pulse before its object is destroyed.
  clone->ShowHint(false);
  Engine::SceneObject::Destroy(clone->Owner());
  hintClone_ = nullptr;
}

void JigsawPiece::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  // One pointer at a time holds a piece.
  if (isPressed_) return;
  isPressed_ = true;
  pointerId_ = eventData.pointerId;
  // Without the threshold, even a tiny movement drags the piece.
  eventData.useDragThreshold = false;
  if (onPress) onPress(*this, eventData.position);
}

// The event that starts the drag already carries a position, so it is handled as a move too.
void JigsawPiece::OnBeginDrag(Engine::UI::PointerEventData& eventData) { OnDrag(eventData); }

void JigsawPiece::OnDrag(Engine::UI::PointerEventData& eventData) {
  if (!isPressed_ || eventData.pointerId != pointerId_) return;
  if (onDrag) onDrag(*this, eventData.position);
}

// Nothing to do: letting go is handled in OnPointerUp.
void JigsawPiece::OnEndDrag(Engine::UI::PointerEventData& /*eventData*/) {}

void JigsawPiece::OnPointerUp(Engine::UI::PointerEventData& eventData) {
  if (!isPressed_ || eventData.pointerId != pointerId_) return;
  // Cleared before the callback, so onRelease already finds the piece free for a new press.
  isPressed_ = false;
  if (onRelease) onRelease(*this, eventData.position);
}

void JigsawPiece::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "background", background);
  ctx.ReadRef(data, "overlay", overlay);
  ctx.ReadRef(data, "shadow", shadow);
  ctx.ReadRef(data, "hint", hint);
}

}  // namespace MiniGames::Jigsaw
