#pragma once
// The game-state service with a player, a profile folder, the device preferences and a content
// pack of the test's own, on the frame stepper; analytics events are recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "game/Core/App.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/SceneConfig.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "testkit/Stepper.h"
#include "tests/engine/authoring/ContentFolder.h"

namespace GameStateTest {

// The analytics service, recording what it is sent.
class RecordingEvents final : public Monetization::IMonetizationEvents {
 public:
  struct Played {
    int episodeIndex = 0;
    int levelIndex = 0;
    bool completed = false;
    Monetization::EventParams params;
  };
  std::vector<Monetization::EventParams> started;
  std::vector<Played> played;

  void AppClosed() override {}
  void LevelStarted(const Monetization::EventParams& eventParams) override { started.push_back(eventParams); }
  void LevelPlayed(int episodeIndex, int levelIndex, bool completed, const Monetization::EventParams& params) override {
    played.push_back({episodeIndex, levelIndex, completed, params});
  }
  void HelpShown() override {}
  void CreditsShown() override {}
  void SetLanguage(const std::string&, const std::string&) override {}
  void SendEvent(const std::string&, const Monetization::EventParams&) override {}
  Engine::Task<bool> ShowPromotion(std::string) override { co_return false; }
};

// A play mode made in code, as a loaded asset would be.
std::unique_ptr<Game::GameMode> MakeMode(const std::string& name, Game::GameModeType type = Game::GameModeType::Scene,
                                         Game::SceneMode sceneMode = Game::SceneMode::None);

class GameStateFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Ten locations of four shields, three robots and two hidden characters.
  void UseConfig(int totalScenes = 10);
  // A location list of the test's pack with these names.
  void WriteLocations(const std::vector<std::string>& names);

  Testkit::Stepper stepper;
  AuthoringTest::ContentFolder content;
  std::filesystem::path data;
  std::unique_ptr<Engine::Preferences> preferences;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Player::PlayerProfiles* profiles = nullptr;
  Core::App* app = nullptr;
  Game::GameManager* manager = nullptr;
  Game::SceneConfig config;
  RecordingEvents events;
  Engine::Di::Container container;
};

}  // namespace GameStateTest
