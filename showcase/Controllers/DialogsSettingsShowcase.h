#pragma once
// The screen controller of the showcase scene "dialogs_settings": opens the settings dialogs from
// its buttons or keys so that an input script can run them through the binary. 1 opens the
// settings hub, 2 the audio dialog, 3 the language dialog, 4 the video dialog; Escape closes the
// top dialog through the stack. Every close logs what the stored settings hold then, with the
// current language and screen mode.
//
// The dialog installer of the run binds the controllers; the showcase injects them again with its
// screen's stack.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"
#include "game/Loomlog/LogManager.h"

namespace Controllers {

class DialogSettings;
class DialogSettingsAudio;
class DialogSettingsLanguages;
class DialogSettingsVideo;

class DialogsSettingsShowcase : public DialogsShowcaseBase {
 public:
  DialogsSettingsShowcase();
  ~DialogsSettingsShowcase() override;

  void OpenSettings();
  void OpenAudio();
  void OpenLanguages();
  void OpenVideo();

  Engine::Ref<UI::UIButton> settingsButton;
  Engine::Ref<UI::UIButton> audioButton;
  Engine::Ref<UI::UIButton> languagesButton;
  Engine::Ref<UI::UIButton> videoButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  std::vector<Action> Actions() override;
  void InjectMore(Engine::Di::Container& c) override;

 private:
  void LogStoredSettings(std::string after);

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogsSettingsShowcase");
  DialogSettings* dialogSettings_ = nullptr;
  DialogSettingsAudio* dialogSettingsAudio_ = nullptr;
  DialogSettingsLanguages* dialogSettingsLanguages_ = nullptr;
  DialogSettingsVideo* dialogSettingsVideo_ = nullptr;
};

}  // namespace Controllers
