#pragma once
// A screen in miniature for the settings dialogs: the frame stepper's runtime on the virtual clock
// (0.05 s frames) over the content pack, the headless platform (1280 x 800 in a window, quality
// "High"), a root canvas with the dialog stack and its blur backdrop, the player services of a
// run with one current player in a temporary data folder, the pack's terms and configuration,
// the application with its screen-mode policy, real music and sound players (no mixer: their
// stored levels are what the test reads), a sound player that records what it plays, and an
// analytics service that records the language reports. The controllers are the pack's assets,
// bound and injected as the dialog installer does.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Audio/SfxPlayer.h"
#include "game/Controllers/Dialogs/DialogSettings.h"
#include "game/Controllers/Dialogs/DialogSettingsAudio.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet1.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet2.h"
#include "game/Controllers/Dialogs/DialogSettingsLanguages.h"
#include "game/Controllers/Dialogs/DialogSettingsVideo.h"
#include "game/Core/App.h"
#include "game/Core/Config.h"
#include "game/Core/ResolutionManager.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/UICanvas.h"
#include "testkit/DialogSceneFixture.h"

namespace SettingsTest {

using Testkit::ClearLog;
using Testkit::CountLogLines;
using Testkit::LogLines;
using Testkit::RecordingSfx;

// Only the language report matters here; everything else is recorded as a name.
class RecordingEvents : public Monetization::IMonetizationEvents {
 public:
  void AppClosed() override {}
  void LevelStarted(const Monetization::EventParams&) override {}
  void LevelPlayed(int, int, bool, const Monetization::EventParams&) override {}
  void HelpShown() override {}
  void CreditsShown() override {}
  void SetLanguage(const std::string& newLanguageCode, const std::string& oldLanguageCode) override {
    languageReports.emplace_back(newLanguageCode, oldLanguageCode);
  }
  void SendEvent(const std::string&, const Monetization::EventParams&) override {}
  Engine::Task<bool> ShowPromotion(std::string) override { co_return false; }
  std::vector<std::pair<std::string, std::string>> languageReports;
};

class SettingsFixture : public Testkit::DialogSceneFixture {
 public:
  static constexpr float kFrame = 0.05f;
  using Settings = Player::PlayerSettings;
  using States = UI::DialogBaseCore::States;

 protected:
  // Over the source tree's content by default; the built pack brings the generated pictures too.
  explicit SettingsFixture(std::filesystem::path content = std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content");
  void SetUp() override;
  void TearDown() override;

  // The platform the run starts on (made again, so call it before opening anything).
  void UsePlatform(Engine::HeadlessPlatformBackend::Config config);

  // Lets open transitions end.
  void Settle() { stepper.Seconds(0.9f); }
  void Click(Engine::SceneObject& object) { ClickObject(object); }
  void Click(Engine::Component* component) { Click(*component->Owner()); }
  // Opens a dialog as a screen does and lets its open transition end.
  template <class D>
  void OpenAndSettle(D& dialog) {
    dialog.Load();
    dialog.OnAfterClose([this](D&) { ++closes; }).Open(0);
    Settle();
  }

  std::filesystem::path PlayerFolder() const { return profiles->GetPlayerProfileDataPath(); }
  std::filesystem::path SettingsFile() const { return PlayerFolder() / Settings::FileName; }
  bool GetHasStoredSettings() const { return std::filesystem::exists(SettingsFile()); }
  // The stored settings file as the next run reads it.
  std::unique_ptr<Settings> ReadStoredSettings() const { return ReadSettingsFile(SettingsFile()); }

  std::filesystem::path root;
  std::unique_ptr<Engine::Platform> platform;

  Settings settings;
  Player::PlayerProgress progress;
  std::unique_ptr<Player::PlayerProfiles> profiles;
  Core::Config* config = nullptr;
  Core::App* app = nullptr;
  Audio::MusicPlayer* music = nullptr;
  Audio::SfxPlayer* sfxPlayer = nullptr;
  RecordingSfx sfx;
  RecordingEvents events;

  Controllers::DialogSettings* hub = nullptr;
  Controllers::DialogSettingsAudio* audio = nullptr;
  Controllers::DialogSettingsLanguages* languages = nullptr;
  Controllers::DialogSettingsVideo* video = nullptr;
  Controllers::DialogSettingsDifficultySet1* page1 = nullptr;
  Controllers::DialogSettingsDifficultySet2* page2 = nullptr;
  int closes = 0;
};

}  // namespace SettingsTest
