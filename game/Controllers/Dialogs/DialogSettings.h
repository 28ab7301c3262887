#pragma once
// The settings hub: buttons to the language, audio, video and difficulty dialogs, a switch that
// turns the automatic help pages and tooltips off, and the build line. Apply stores the switch
// and saves the current player's settings; any other close stores nothing. While a child dialog
// (or the two difficulty pages in turn) is open the hub takes no clicks, and it is back and
// usable when the last of them has closed.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSettings.h"

namespace Core {
class App;
}

namespace Controllers {

class DialogSettingsAudio;
class DialogSettingsDifficultySet1;
class DialogSettingsDifficultySet2;
class DialogSettingsLanguages;
class DialogSettingsVideo;

class DialogSettings : public UI::DialogBase<DialogSettings, Views::DialogSettings> {
 public:
  void Inject(Engine::Di::Container& container) override;

  // Worked out at the first opening and kept for the run.
  const std::string& BuildInfo() const { return buildInfo; }
  bool HideDifficultySettings() const { return hideDifficultySettings; }
  void SetHideDifficultySettings(bool v) { hideDifficultySettings = v; }
  bool HideVideoSettings() const { return hideVideoSettings; }
  void SetHideVideoSettings(bool v) { hideVideoSettings = v; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Setup() override;

 private:
  void OnApply();
  void OnCancel();
  void OnLanguages();
  void OnAudio();
  void OnVideo();
  void OnDifficulty();
  void OnDifficultySet1Closed(DialogSettingsDifficultySet1& page1);
  // The hub's view takes clicks again (and shows, when a chain left it hidden).
  void SetHubInteractable(bool isInteractable);
  void RestoreHub();

  static const std::shared_ptr<Loomlog::ILog> log;

  std::string buildInfo;
  Engine::Ref<Core::App> app;
  DialogSettingsAudio* dialogSettingsAudio = nullptr;
  DialogSettingsLanguages* dialogSettingsLanguages = nullptr;
  DialogSettingsVideo* dialogSettingsVideo = nullptr;
  DialogSettingsDifficultySet1* dialogSettingsDifficultySet1 = nullptr;
  DialogSettingsDifficultySet2* dialogSettingsDifficultySet2 = nullptr;
  bool hideDifficultySettings = false;
  bool hideVideoSettings = false;
};

}  // namespace Controllers
