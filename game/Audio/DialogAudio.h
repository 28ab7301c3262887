#pragma once
// Names the sounds of a dialog or notice view: the one it plays when it opens and the one for
// closing. Authored fields: openSfx, closeSfx (sound-effect ids; empty for none).
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "game/UI/IDialogAudio.h"

namespace Audio {

class DialogAudio final : public Engine::Component, public UI::IDialogAudio {
 public:
  const std::string& OpenSfx() const { return openSfx; }
  void SetOpenSfx(std::string id) { openSfx = std::move(id); }
  const std::string& CloseSfx() const { return closeSfx; }
  void SetCloseSfx(std::string id) { closeSfx = std::move(id); }

  const std::string& OpenSfxId() const override { return openSfx; }
  const std::string& CloseSfxId() const override { return closeSfx; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  std::string openSfx;
  std::string closeSfx;
};

}  // namespace Audio
