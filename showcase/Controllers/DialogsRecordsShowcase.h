#pragma once
// The screen controller of the showcase scene "dialogs_records": the achievements pages and the
// reward notice, the high-score list, the options page with its credits, and the privacy notice,
// opened by its buttons or by keys so an input script can run it through the binary: 1
// achievements, 2 reward notice, 3 high scores, 4 options, 5 credits, 6 privacy.
//
// The level data is not part of this build, so the showcase hands the game-state service demo
// totals when it has none.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"
#include "game/Loomlog/LogManager.h"

namespace Controllers {

class DialogAchievementUnlocked;
class DialogAchievements;
class DialogCredits;
class DialogHighScores;
class DialogOptions;
class DialogPrivacy;
class DialogSettings;
class DialogSettingsLanguages;

class DialogsRecordsShowcase : public DialogsShowcaseBase {
 public:
  DialogsRecordsShowcase();
  ~DialogsRecordsShowcase() override;

  void OpenAchievements();
  void OpenAchievementUnlocked();
  void OpenHighScores();
  void OpenOptions();
  void OpenCredits();
  void OpenPrivacy();

  DialogAchievements* dialogAchievements = nullptr;
  DialogAchievementUnlocked* dialogAchievementUnlocked = nullptr;
  DialogHighScores* dialogHighScores = nullptr;
  DialogOptions* dialogOptions = nullptr;
  DialogCredits* dialogCredits = nullptr;
  DialogPrivacy* dialogPrivacy = nullptr;
  // Opened from the options page and the privacy notice; bound here when the scene has none.
  DialogSettings* dialogSettings = nullptr;
  DialogSettingsLanguages* dialogSettingsLanguages = nullptr;
  Engine::Ref<UI::UIButton> achievementsButton;
  Engine::Ref<UI::UIButton> unlockedButton;
  Engine::Ref<UI::UIButton> highScoresButton;
  Engine::Ref<UI::UIButton> optionsButton;
  Engine::Ref<UI::UIButton> privacyButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  std::vector<Action> Actions() override;
  void BindMore(Engine::Di::Container& c) override;
  void InjectMore(Engine::Di::Container& c) override;

 private:
  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogsRecordsShowcase");
};

}  // namespace Controllers
