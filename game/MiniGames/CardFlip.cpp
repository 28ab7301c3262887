/*
 * Chains the whole card turn into one tween sequence and returns it, so the caller holds a single
 * handle for the wait, sound, swap and both scalings.
 */
#include "game/MiniGames/CardFlip.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "game/UI/ISfxPlayer.h"

namespace MiniGames {

Engine::Tweening::Sequence DoCardFlip(Engine::Object* owner, Engine::Transform* transform, float duration, float delay,
                                      Engine::Vector3 narrow, Engine::Vector3 full, UI::ISfxPlayer* sfxPlayer,
                                      std::function<void()> atMiddle) {
  namespace Tw = Engine::Tweening;
  Tw::Sequence flip = Tw::NewSequence();
  flip.SetTarget(owner);
  flip.AppendInterval(delay);
  // sfxPlayer is captured as a plain pointer and must outlive the delay; null gives a silent flip.
  flip.AppendCallback([sfxPlayer] {
    if (sfxPlayer) sfxPlayer->Play("card_flip");
  });
  flip.Append(Tw::DoScale(transform, narrow, duration / 2));
  flip.AppendCallback(std::move(atMiddle));
  flip.Append(Tw::DoScale(transform, full, duration / 2));
  return flip;
}

}  // namespace MiniGames
