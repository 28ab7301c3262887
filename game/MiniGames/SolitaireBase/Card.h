#pragma once
// A card on the table: its face (rank, suit, in red or black; a joker's own picture), its back,
// shadow, hint and selection rings. It turns by scale (narrowing to nothing, the side swapped at
// the middle), moves with an optional full spin, pulses its hint and shakes to refuse. It decides
// nothing: a tap goes to its controller, which asks the rules; a new move first finishes the last.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/MiniGames/SolitaireBase/Cards.h"
#include "game/Panekit/UIBehaviour.h"

namespace UI {
class ISfxPlayer;
}

namespace MiniGames::SolitaireBase {

class Card : public Panekit::UIBehaviour, public Engine::UI::IPointerClickHandler {
 public:
  // Its identity and pictures; the card starts face down. `suitSprite` is the suit's picture,
  // `jokerSprite` replaces the face of a joker.
  void Setup(DeckInfo info, CardTypes type, Engine::Sprite* suitSprite, Engine::Sprite* jokerSprite);
  const DeckInfo& Info() const { return info_; }
  CardTypes Type() const { return type_; }
  // "Ace"... as the face shows it: "A", "2" .. "10", "J", "Q", "K".
  static std::string RankText(CardRank rank);

  void ShowFaceUp(bool isFaceUp);
  bool IsFaceUp() const { return isFaceUp_; }
  void ShowShadow(bool isShown);
  void ShowSelected(bool isShown);
  bool IsSelected() const;
  // The pulsing hint ring, or none.
  void ShowHint(bool isShown);
  bool GetIsHint() const;

  void DoFlip(float duration, float delay, bool isFaceUp);
  // To `position` (the board's units) and `angle`, after `delay`; a spin adds one whole turn.
  void DoMove(Engine::Vector2 position, float angle, float duration, float delay, bool isSpun,
              std::function<void()> onComplete = nullptr);
  // Straight to `position`, no animation (a running move ends there too).
  void Place(Engine::Vector2 position, float angle);
  void DoScale(float scale, float duration, float delay, std::function<void()> onComplete = nullptr);
  // The refusal; a running shake is not started again.
  void DoShake();
  // Ends a running move and flip at their ends now (their callbacks run).
  void Finish();
  bool GetIsMoving() const;
  bool GetIsAnimPlaying() const;

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  std::function<void(Card&)> onSelected;
  UI::ISfxPlayer* sfxPlayer = nullptr;
  // The card's place in its controller's list.
  int id = -1;

  Engine::Ref<Engine::SceneObject> face;
  Engine::Ref<Engine::SceneObject> back;
  Engine::Ref<Engine::SceneObject> shadow;
  Engine::Ref<Engine::UI::Image> hint;
  Engine::Ref<Engine::SceneObject> selected;
  Engine::Ref<Engine::UI::Label> rankLabel;
  Engine::Ref<Engine::UI::Label> cornerRankLabel;
  Engine::Ref<Engine::UI::Image> suitImage;
  Engine::Ref<Engine::UI::Image> cornerSuitImage;
  Engine::Color redColor{0.78f, 0.06f, 0.16f, 1};
  Engine::Color blackColor{0.1f, 0.1f, 0.12f, 1};
  float hintDuration = 0.5f;
  float shakeDuration = 0.35f;
  float shakeStrength = 14;
  int vibrato = 12;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  DeckInfo info_;
  CardTypes type_ = CardTypes::Normal;
  bool isFaceUp_ = false;
  Engine::Tweening::Sequence flip_;
  Engine::Tweening::Sequence move_;
  Engine::Tweening::Tween scale_;
  Engine::Tweening::Tween shake_;
  Engine::Tweening::Tween pulse_;
};

}  // namespace MiniGames::SolitaireBase
