#pragma once
// A screen in miniature for the difficulty dialogs: the frame stepper's runtime on the virtual
// clock (0.1 s frames) over the content pack, a root canvas with the dialog stack and its blur
// backdrop, the player services of a run with one current player in a temporary data folder, the
// pack's terms, and a sound player that records what it is asked to play. The controllers are the
// pack's assets, injected as the dialog installer would.
//
// A stand-in for the settings hub sits below the pages where a test needs it: the sample dialog,
// opened first, with the hub's chain for the difficulty button (page 1; page 2 only when page 1
// continued; the hub interactable again when the chain ends).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "showcase/Controllers/DialogSample.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficulty.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet1.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet2.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/UICanvas.h"
#include "testkit/DialogSceneFixture.h"

namespace DifficultyTest {

using Testkit::ClearLog;
using Testkit::CountLogLines;
using Testkit::LogLines;
using Testkit::RecordingSfx;

class DifficultyFixture : public Testkit::DialogSceneFixture {
 public:
  static constexpr float kFrame = 0.1f;
  using Settings = Player::PlayerSettings;
  using States = UI::DialogBaseCore::States;

 protected:
  DifficultyFixture();
  void SetUp() override;

  // The stored settings of a player who plays this difficulty (its derived rules included).
  void StartWith(Settings::Difficulty difficulty);

  // The settings-hub chain over the stand-in hub (opened and settled first).
  void OpenHub();
  void OpenChain();
  void OpenPresets();

  // Lets open transitions end.
  void Settle() { stepper.Seconds(0.9f); }
  void Click(Engine::SceneObject& object) { ClickObject(object); }
  void Click(Engine::Component* component) { Click(*component->Owner()); }

  UI::UICanvasGroup* HubView() const { return hub ? hub->View() : nullptr; }
  std::filesystem::path PlayerFolder() const { return profiles->GetPlayerProfileDataPath(); }
  std::filesystem::path SettingsFile() const { return PlayerFolder() / Settings::FileName; }
  // The stored settings file as the next run reads it.
  std::unique_ptr<Settings> ReadStoredSettings() const { return ReadSettingsFile(SettingsFile()); }
  std::string StoredModeSelect() const;

  std::filesystem::path root;

  Settings settings;
  Player::PlayerProgress progress;
  std::unique_ptr<Player::PlayerProfiles> profiles;
  RecordingSfx sfx;

  Controllers::DialogSample* hub = nullptr;
  Controllers::DialogSettingsDifficultySet1* page1 = nullptr;
  Controllers::DialogSettingsDifficultySet2* page2 = nullptr;
  Controllers::DialogSettingsDifficulty* presets = nullptr;
  // What the chain did, in order ("page 1 closed continue", "page 2 closed", "hub interactable").
  std::vector<std::string> chain;
};

}  // namespace DifficultyTest
