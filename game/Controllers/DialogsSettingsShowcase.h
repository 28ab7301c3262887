#pragma once
// The screen controller of the showcase scene "dialogs_settings": opens the settings dialogs from
// its buttons or keys so that an input script can run them through the binary. 1 opens the
// settings hub, 2 the audio dialog, 3 the language dialog, 4 the video dialog; Escape closes the
// top dialog through the stack. Every close logs what the stored settings hold then, with the
// current language and screen mode.
//
// Until the user-interface installer binds the scene's UI services, the showcase binds them
// itself in a container of its own, over the scene's, and injects its dialogs with it.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/ControllerBase.h"

namespace UI {
class DialogManager;
class UIButton;
class UICanvas;
}  // namespace UI

namespace Controllers {

class DialogSettings;
class DialogSettingsAudio;
class DialogSettingsLanguages;
class DialogSettingsVideo;

class DialogsSettingsShowcase : public UI::ControllerBase {
 public:
  DialogsSettingsShowcase();
  ~DialogsSettingsShowcase() override;

  void OpenSettings();
  void OpenAudio();
  void OpenLanguages();
  void OpenVideo();

  Engine::Ref<UI::DialogManager> dialogManager;
  Engine::Ref<UI::UICanvas> uiCanvas;
  Engine::Ref<UI::UIButton> settingsButton;
  Engine::Ref<UI::UIButton> audioButton;
  Engine::Ref<UI::UIButton> languagesButton;
  Engine::Ref<UI::UIButton> videoButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BindServices();
  Engine::Task<void> Begin();
  void LogStoredSettings(std::string after);

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogsSettingsShowcase");
  std::unique_ptr<Engine::Di::Container> container_;
  DialogSettings* dialogSettings_ = nullptr;
  DialogSettingsAudio* dialogSettingsAudio_ = nullptr;
  DialogSettingsLanguages* dialogSettingsLanguages_ = nullptr;
  DialogSettingsVideo* dialogSettingsVideo_ = nullptr;
  bool isReady_ = false;
};

}  // namespace Controllers
