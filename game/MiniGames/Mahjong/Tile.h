#pragma once
// One Mahjong tile on the board: its body, face, selection glow, the dark veil of a blocked tile,
// the drop shadow of a tile on the table and the hint shine, stacked in one object. It holds what
// the screen shows of the rules' tile (set, value, position, free, selected) and animates the
// selection, a blocked press (a sideways shake), the hint, the faces' fade-in and the leave after
// a match. A press reaches the screen only while the tile is active (arrived on the board) and
// interactable.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "game/MiniGames/Mahjong/Board.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::Mahjong {

class TileSet;

class Tile : public Panekit::UIBehaviour, public Engine::UI::IPointerDownHandler {
 public:
  Engine::Ref<Engine::UI::Image> blank;
  Engine::Ref<Engine::UI::Image> face;
  Engine::Ref<Engine::UI::Image> highlight;
  Engine::Ref<Engine::UI::Image> shade;
  Engine::Ref<Engine::UI::Image> shadow;
  Engine::Ref<Engine::UI::Image> shine;
  float shadeDurationIn = 0.2f;
  float shadeDurationOut = 0.2f;
  float lightMin = 0.15f;
  float lightMax = 0.8f;
  float lightDuration = 0.4f;
  float matchFadeOutDuration = 0.3f;
  float punchScaleDuration = 0.25f;
  Engine::Vector3 punchScale{0.2f, 0.2f, 0};

  // Raised by a free tile after its selection toggled; set by the screen.
  std::function<void(Tile&)> selectedEvent;

  const TileSet* tileSet = nullptr;
  std::string value;
  TilePosition position;
  Engine::Vector2 gridPosition;  // its home on the board
  int index = 0;
  int order = 0;
  bool isFree = false;
  bool isActive = false;
  bool isInteractable = false;
  bool isSelected = false;

  void SetIsSelected(bool selected);
  void ClearHighlight();
  void SetIsFree(bool free);
  void ShowShadow(bool isShown);
  // The face of the current set and value; without one the face is hidden. A value no face carries
  // keeps the old picture. The object is named "<index>:<set>-<value>".
  void UpdateTileFace();
  Engine::Sprite* Face() const;
  // The face made invisible until FadeIn.
  void ShowEmpty();
  Engine::Tweening::Tween FadeIn(float duration);
  Engine::Tweening::Sequence FadeOut(float duration);
  // The leave after a match: a punch, the fade-out, then the object is destroyed.
  void OnMatched();
  void EnableHint(bool isEnabled);
  bool GetIsHintShown() const;
  void OnPause(bool isPaused);
  bool GetIsShaking() const { return shake_.GetIsPlaying(); }
  bool GetIsVeiled() const;
  bool GetIsHighlightShown() const;
  // "<set>:<value> r<row> c<col> l<layer>".
  std::string ToString() const;

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  // The press itself, for the tests and the pointer alike.
  void Press();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Tween shake_;
  Engine::Tweening::Tween highlightTween_;
  Engine::Tweening::Tween shadeTween_;
  Engine::Tweening::Tween shineTween_;
  Engine::Tweening::Tween faceTween_;
  Engine::Tweening::Sequence matched_;
};

}  // namespace MiniGames::Mahjong
