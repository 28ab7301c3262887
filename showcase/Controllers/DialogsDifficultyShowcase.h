#pragma once
// The screen controller of the showcase scene "dialogs_difficulty": opens the difficulty dialogs
// from its buttons or keys so that an input script can run them through the binary. 1 opens the
// two pages in sequence (page 2 only after page 1 continued), 2 opens the presets; Escape closes
// the top dialog through the stack. Every close logs what the stored settings hold then.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"
#include "game/Loomlog/LogManager.h"

namespace Controllers {

class DialogSettingsDifficulty;
class DialogSettingsDifficultySet1;
class DialogSettingsDifficultySet2;

class DialogsDifficultyShowcase : public DialogsShowcaseBase {
 public:
  DialogsDifficultyShowcase();
  ~DialogsDifficultyShowcase() override;

  // Page 1, then page 2 when page 1 continued, as the settings hub opens them.
  void OpenPages();
  void OpenPresets();

  DialogSettingsDifficultySet1* dialogSettingsDifficultySet1 = nullptr;
  DialogSettingsDifficultySet2* dialogSettingsDifficultySet2 = nullptr;
  DialogSettingsDifficulty* dialogSettingsDifficulty = nullptr;
  Engine::Ref<UI::UIButton> pagesButton;
  Engine::Ref<UI::UIButton> presetsButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  std::vector<Action> Actions() override;
  void InjectMore(Engine::Di::Container& c) override;

 private:
  void OpenPage2();
  void LogStoredSettings(const char* after);

  static inline const std::shared_ptr<Loomlog::ILog> log =
      Loomlog::LogManager::GetLogger("DialogsDifficultyShowcase");
};

}  // namespace Controllers
