#include "game/Audio/DialogAudio.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Audio::DialogAudio, "DialogAudio");

namespace Audio {

void DialogAudio::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "openSfx", openSfx);
  ctx.Read(data, "closeSfx", closeSfx);
}

}  // namespace Audio
