#include "game/UI/UIButtonAudio.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonAudio, "UI.UIButtonAudio");

namespace UI {

void UIButtonAudio::Inject(Engine::Di::Container& container) { sfxPlayer_ = container.TryResolve<ISfxPlayer>(); }

void UIButtonAudio::PlaySfx() {
  if (sfxPlayer_) sfxPlayer_->PlayOnly(sfxId);
}

void UIButtonAudio::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "sfxId", sfxId);
}

}  // namespace UI
