#pragma once
// One jigsaw piece on screen: the state's picture cut to the piece's mask (so it shows the part
// that belongs at its solved place), its edge overlay, its drop shadow and its pulsing hint. It
// passes presses, drags and releases to the controller, which asks the rules what they do; the
// piece decides nothing.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "game/MiniGames/Jigsaw/JigsawHint.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::Jigsaw {

struct JigsawPieceInfo;

// The part of `picture` (shown at `boardSize` units around the board's centre) under a mask drawn
// with its centre at `position`, one pixel a unit, with the mask's alpha. None without colours.
std::unique_ptr<Engine::Sprite> CutPicture(const Engine::SpriteTexture& picture, Engine::Vector2 boardSize,
                                           const Engine::Sprite& mask, Engine::Vector2 position);

class JigsawPiece : public Panekit::UIBehaviour,
                    public Engine::UI::IPointerDownHandler,
                    public Engine::UI::IPointerUpHandler,
                    public Engine::UI::IBeginDragHandler,
                    public Engine::UI::IDragHandler,
                    public Engine::UI::IEndDragHandler {
 public:
  // Named jigsaw01, jigsaw02, ...; takes its pictures and the cut of the picture.
  void Init(const JigsawPieceInfo& info, int index, Engine::Sprite* cut);
  int Index() const { return index_; }

  // The shadow's place relative to the piece, in the piece's own units, as the template sets it.
  Engine::Vector2 ShadowOffset() const { return shadowOffset_; }
  Engine::SceneObject* ShadowObject() const { return shadow ? shadow->Owner() : nullptr; }
  void ShowShadow(bool isEnabled);

  void ShowHint(Engine::SceneObject* parent, Engine::Vector2 position, float scale);
  void ClearHint();
  bool GetIsHintShown() const { return hintClone_.Get() != nullptr; }

  // Pointer positions in screen pixels.
  std::function<void(JigsawPiece&, Engine::Vector2)> onPress;
  std::function<void(JigsawPiece&, Engine::Vector2)> onDrag;
  std::function<void(JigsawPiece&, Engine::Vector2)> onRelease;

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
  void OnDrag(Engine::UI::PointerEventData& eventData) override;
  void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

  Engine::Ref<Engine::UI::Image> background;
  Engine::Ref<Engine::UI::Image> overlay;
  Engine::Ref<Engine::UI::Image> shadow;
  Engine::Ref<JigsawHint> hint;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  int index_ = 0;
  int pointerId_ = 0;
  bool isPressed_ = false;
  Engine::Vector2 shadowOffset_;
  std::unique_ptr<Engine::Sprite> cut_;
  Engine::Ref<JigsawHint> hintClone_;
};

}  // namespace MiniGames::Jigsaw
