/*
 * Shows a picture whose alpha pulses in an endless loop; the one sequence held here is replaced on
 * each show and killed on hide.
 */
#include "game/MiniGames/Jigsaw/JigsawHint.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::Jigsaw::JigsawHint, "MiniGames.Jigsaw.JigsawHint");

namespace MiniGames::Jigsaw {

void JigsawHint::Setup(Engine::Sprite* sprite) {
  Engine::UI::Image* image = hint.Get();
  if (!image || !sprite) return;
  image->SetSprite(sprite);
  image->SetNativeSize();
}

void JigsawHint::ShowHint(bool isEnabled) {
  // Killed on both paths: a second show would otherwise leave two loops driving the same alpha.
  sequence_.Kill();
  Owner()->SetActive(isEnabled);
  Engine::UI::Image* image = hint.Get();
  if (!isEnabled || !image) return;
  // A killed pulse may have stopped half faded, so each show starts from opaque.
  image->SetColor({1, 1, 1, 1});
  sequence_ = Engine::Tweening::NewSequence();
  sequence_.SetTarget(this);
  // One full pulse takes twice duration: 1 second at the default 0.5.
  sequence_.Append(Engine::Tweening::DoFade(image, 0, duration));
  sequence_.Append(Engine::Tweening::DoFade(image, 1, duration));
  sequence_.SetLoops(-1);
}

bool JigsawHint::GetIsShown() const { return Owner()->ActiveSelf(); }

void JigsawHint::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "hint", hint);
  ctx.Read(data, "duration", duration);
}

}  // namespace MiniGames::Jigsaw
