/*
 * Fills a card's face from its rank, suit and type, and runs its tweens, each held in its own
 * handle so a new request can end the one before it. Setup() leaves the card face down with hint
 * and selection off. Moves and flips are completed before another starts, so their callbacks still
 * run, while scale and hint tweens are simply killed. A tap passes straight to onSelected with no
 * test of the card's state.
 */
#include "game/MiniGames/SolitaireBase/Card.h"

#include <utility>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/MiniGames/CardFlip.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::SolitaireBase::Card, "MiniGames.SolitaireBase.Card");

namespace MiniGames::SolitaireBase {

namespace Tw = Engine::Tweening;

// Numbered ranks are stored from zero, so Two (1) gives "2" and Ten (9) gives "10".
std::string Card::RankText(CardRank rank) {
  switch (rank) {
    case CardRank::Ace: return "A";
    case CardRank::Jack: return "J";
    case CardRank::Queen: return "Q";
    case CardRank::King: return "K";
    case CardRank::Any: return "";
    default: return std::to_string(static_cast<int>(rank) + 1);
  }
}

void Card::Setup(DeckInfo info, CardTypes type, Engine::Sprite* suitSprite, Engine::Sprite* jokerSprite) {
  info_ = info;
  type_ = type;
  const bool isJoker = type == CardTypes::Joker;
  const bool isRed = info.suit == CardSuits::Hearts || info.suit == CardSuits::Diamonds;
  const Engine::Color color = isRed ? redColor : blackColor;
  if (Engine::UI::Label* label = rankLabel.Get()) {
    label->SetText(isJoker ? "" : RankText(info.rank));
    label->SetColor(color);
  }
  if (Engine::UI::Label* label = cornerRankLabel.Get()) {
    label->SetText(isJoker ? "" : RankText(info.rank));
    label->SetColor(color);
  }
  // A joker without its own picture falls back to the suit's.
  if (Engine::UI::Image* image = suitImage.Get()) image->SetSprite(isJoker && jokerSprite ? jokerSprite : suitSprite);
  if (Engine::UI::Image* image = cornerSuitImage.Get()) {
    image->SetSprite(suitSprite);
    // Set both ways, so a card that was a joker gets its corner suit back when set up again.
    image->Owner()->SetActive(!isJoker);
  }
  Owner()->SetName(DeckInfo{info.suit, info.rank}.ToString());
  ShowFaceUp(false);
  ShowHint(false);
  ShowSelected(false);
}

// The flag is kept even when the face or back object is absent, so IsFaceUp() does not depend on
// the pictures.
void Card::ShowFaceUp(bool isFaceUp) {
  isFaceUp_ = isFaceUp;
  if (Engine::SceneObject* o = face.Get()) o->SetActive(isFaceUp);
  if (Engine::SceneObject* o = back.Get()) o->SetActive(!isFaceUp);
}

void Card::ShowShadow(bool isShown) {
  if (Engine::SceneObject* o = shadow.Get()) o->SetActive(isShown);
}

void Card::ShowSelected(bool isShown) {
  if (Engine::SceneObject* o = selected.Get()) o->SetActive(isShown);
}

bool Card::IsSelected() const {
  const Engine::SceneObject* o = selected.Get();
  return o && o->ActiveSelf();
}

void Card::ShowHint(bool isShown) {
  Engine::UI::Image* image = hint.Get();
  if (!image) return;
  image->Owner()->SetActive(isShown);
  // The old pulse stops at whatever alpha it had reached, so it is killed first and the alpha then
  // put back to 1; the next pulse starts from full strength.
  pulse_.Kill();
  image->SetAlpha(1);
  if (!isShown) return;
  // Loops without end until ShowHint() or OnDestroy() kills it. At a hintDuration of 0.5 the ring
  // fades from 1 to 0.5 in half a second and returns in the next.
  pulse_ = Engine::Tweening::DoFade(image, 0.5f, hintDuration).SetLoops(-1, Tw::LoopType::Yoyo).SetTarget(this);
}

bool Card::GetIsHint() const {
  const Engine::UI::Image* image = hint.Get();
  return image && image->Owner()->ActiveSelf();
}

// The side changes in the callback, not here, so IsFaceUp() gives the old side until the flip
// reaches that point.
void Card::DoFlip(float duration, float delay, bool isFaceUp) {
  flip_.Complete();
  flip_ = DoCardFlip(this, Owner()->GetTransform(), duration, delay, Engine::Vector3{0, 1, 1}, Engine::Vector3{1, 1, 1},
                     sfxPlayer, [this, isFaceUp] { ShowFaceUp(isFaceUp); });
}

void Card::DoMove(Engine::Vector2 position, float angle, float duration, float delay, bool isSpun,
                  std::function<void()> onComplete) {
  // One move at a time: the last one ends where it was going before this one starts.
  Finish();
  Engine::LayoutRect* rect = RectTransform();
  // Without a rect nothing is animated and onComplete is not called.
  if (!rect) return;
  move_ = Tw::NewSequence();
  move_.SetTarget(this);
  move_.AppendInterval(delay);
  // Placed after the delay, so cards dealt with staggered delays each sound as they set off.
  move_.AppendCallback([this] {
    if (sfxPlayer) sfxPlayer->PlayOnly("card_move");
  });
  move_.Append(Tw::DoAnchorPos(rect, position, duration).SetEase(Tw::Ease::OutCubic));
  const float start = rect->LocalEulerZ();
  // The extra turn goes the way the card is already turning: from 10 to 30 it ends at 390, from 30
  // to 10 at -350. FastBeyond360 is needed below, as a shortest-way rotation would drop the full
  // turn.
  const float end = isSpun ? angle + 360 * (angle >= start ? 1 : -1) : angle;
  move_.Join(Tw::DoLocalRotate(rect, Engine::Vector3{0, 0, end}, duration, Tw::RotateMode::FastBeyond360));
  move_.AppendCallback([rect, angle, done = std::move(onComplete)] {
    // Brings an end such as 390 back to the plain 30 before the caller's callback sees the card.
    rect->SetLocalEulerZ(angle);
    if (done) done();
  });
}

void Card::Place(Engine::Vector2 position, float angle) {
  // A move still running would go on overwriting the position set below.
  Finish();
  if (Engine::LayoutRect* rect = RectTransform()) {
    rect->SetAnchoredPosition(position);
    rect->SetLocalEulerZ(angle);
  }
}

void Card::DoScale(float scale, float duration, float delay, std::function<void()> onComplete) {
  // Killed rather than completed, so the new tween starts from the scale the card has now, without
  // a jump.
  scale_.Kill();
  scale_ = Tw::DoScale(Owner()->GetTransform(), Engine::Vector3{scale, scale, 1}, duration).SetDelay(delay).SetTarget(this);
  if (onComplete) scale_.OnComplete(std::move(onComplete));
}

void Card::DoShake() {
  // A second shake begun midway would take the displaced position as its resting place and leave
  // the card off its spot.
  if (shake_.GetIsPlaying()) return;
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return;
  shake_ = Tw::DoShakeAnchorPos(rect, shakeDuration, Engine::Vector2{shakeStrength, 0}, vibrato, 90, false, true).SetTarget(this);
}

// Completing with callbacks lets a cut-short flip still set its side and a cut-short move still
// call its onComplete. Scale, shake and hint pulse are left running.
void Card::Finish() {
  if (move_.GetIsActive()) move_.Complete(true);
  if (flip_.GetIsActive()) flip_.Complete(true);
}

bool Card::GetIsMoving() const { return move_.GetIsPlaying(); }

// The hint pulse is left out on purpose of the test: it never ends by itself, so a hinted card
// would count as busy for as long as the hint shows.
bool Card::GetIsAnimPlaying() const { return move_.GetIsPlaying() || flip_.GetIsPlaying(); }

void Card::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
  if (onSelected) onSelected(*this);
}

// Killed, not completed: the callbacks hold this card and its rect, and must not run once it is
// going away.
void Card::OnDestroy() {
  pulse_.Kill();
  flip_.Kill();
  move_.Kill();
  scale_.Kill();
  shake_.Kill();
}

void Card::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "face", face);
  ctx.ReadRef(data, "back", back);
  ctx.ReadRef(data, "shadow", shadow);
  ctx.ReadRef(data, "hint", hint);
  ctx.ReadRef(data, "selected", selected);
  ctx.ReadRef(data, "rankLabel", rankLabel);
  ctx.ReadRef(data, "cornerRankLabel", cornerRankLabel);
  ctx.ReadRef(data, "suitImage", suitImage);
  ctx.ReadRef(data, "cornerSuitImage", cornerSuitImage);
  ctx.Read(data, "redColor", redColor);
  ctx.Read(data, "blackColor", blackColor);
  ctx.Read(data, "hintDuration", hintDuration);
  ctx.Read(data, "shakeDuration", shakeDuration);
  ctx.Read(data, "shakeStrength", shakeStrength);
  ctx.Read(data, "vibrato", vibrato);
}

}  // namespace MiniGames::SolitaireBase
