#include "game/UI/Dialog.h"

#include "engine/authoring/Registry.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::Dialog, "Views.Dialog");

namespace Views {

void Dialog::Inject(Engine::Di::Container& container) {
  UICanvasGroup::Inject(container);
  sfxPlayer_ = container.TryResolve<UI::ISfxPlayer>();
}

void Dialog::PlaySfx(const std::string& sfxId) {
  if (sfxPlayer_ && !sfxId.empty()) sfxPlayer_->Play(sfxId);
}

}  // namespace Views
