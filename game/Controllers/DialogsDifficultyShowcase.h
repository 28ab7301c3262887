#pragma once
// The screen controller of the showcase scene "dialogs_difficulty": opens the difficulty dialogs
// from its buttons or keys so that an input script can run them through the binary. 1 opens the
// two pages in sequence (page 2 only after page 1 continued), 2 opens the presets; Escape closes
// the top dialog through the stack. Every close logs what the stored settings hold then.
//
// Until the user-interface installer binds the scene's UI services, the showcase binds them
// itself in a container of its own, over the scene's, and injects its dialogs with it.
#include <memory>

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

class DialogSettingsDifficulty;
class DialogSettingsDifficultySet1;
class DialogSettingsDifficultySet2;

class DialogsDifficultyShowcase : public UI::ControllerBase {
 public:
  DialogsDifficultyShowcase();
  ~DialogsDifficultyShowcase() override;

  // Page 1, then page 2 when page 1 continued, as the settings hub opens them.
  void OpenPages();
  void OpenPresets();

  Engine::Ref<UI::DialogManager> dialogManager;
  Engine::Ref<UI::UICanvas> uiCanvas;
  DialogSettingsDifficultySet1* dialogSettingsDifficultySet1 = nullptr;
  DialogSettingsDifficultySet2* dialogSettingsDifficultySet2 = nullptr;
  DialogSettingsDifficulty* dialogSettingsDifficulty = nullptr;
  Engine::Ref<UI::UIButton> pagesButton;
  Engine::Ref<UI::UIButton> presetsButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BindServices();
  Engine::Task<void> Begin();
  void OpenPage2();
  void LogStoredSettings(const char* after);

  static inline const std::shared_ptr<Loomlog::ILog> log =
      Loomlog::LogManager::GetLogger("DialogsDifficultyShowcase");
  std::unique_ptr<Engine::Di::Container> container_;
  bool isReady_ = false;
};

}  // namespace Controllers
