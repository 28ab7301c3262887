#include "game/Views/Badge.h"

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/authoring/Registry.h"
#include "game/Playkit/YieldHelpers.h"
#include "game/UI/IDialogAudio.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::Badge, "Views.Badge");

namespace Views {

void Badge::Inject(Engine::Di::Container& container) {
  UICanvasGroup::Inject(container);
  sfxPlayer_ = container.TryResolve<UI::ISfxPlayer>();
}

void Badge::OnBeforeOpen() {
  if (const auto* audio = GetComponent<UI::IDialogAudio>())
    if (sfxPlayer_ && !audio->OpenSfxId().empty()) sfxPlayer_->Play(audio->OpenSfxId());
  UICanvasGroup::OnBeforeOpen();
}

void Badge::Hold() {
  if (Owner() && Owner()->ActiveInHierarchy()) Engine::StartRoutine(*this, HoldRoutine());
}

Engine::Routine Badge::HoldRoutine() {
  co_yield Playkit::YieldHelpers::Get(holdDuration);
  Close(false);
}

void Badge::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UICanvasGroup::Deserialize(data, ctx);
  ctx.Read(data, "holdDuration", holdDuration);
}

}  // namespace Views
