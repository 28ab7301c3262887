#pragma once
// A mini-game screen on the content pack, on the frame stepper's virtual clock, as the program
// runs it: opened on its own (as --scene opens it) or from a level of a location's list through
// the loading card. Memory is the worked example of the base's life cycle.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "testkit/SandboxRun.h"
#include "testkit/TestLog.h"

namespace Controllers {
class MemoryMatch;
}
namespace Core {
class App;
class TransitionManager;
}  // namespace Core
namespace Game {
class GameManager;
}
namespace Player {
class PlayerProfiles;
class PlayerProgress;
class PlayerSettings;
}  // namespace Player
namespace UI {
class DialogBaseCore;
class UIButton;
}  // namespace UI

namespace MiniGameTest {

class MiniGameRun : public Testkit::SandboxRun {
 public:
  void SetUp() override;
  // Resources/<path>.json of the test's own content, beside the pack's (before Boot).
  void AddResource(const std::string& path, const std::string& json);

  // The terms, the scene builder, the project context and the start-up; the player's settings
  // then as `configure` leaves them (help off and unlimited hints unless it says otherwise).
  void Boot(const std::function<void(Player::PlayerSettings&)>& configure = nullptr);
  // Memory on its own, no level current. Until play runs.
  bool OpenDirectly();
  // Memory as the world map starts it: level `level` of "harbor", through the loading card.
  // Until the card has gone and the screen has started.
  bool OpenFromMap(int level);
  // Plays every pair of the deal, a pair a turn, to the win.
  bool PlayToTheWin();

  Controllers::MemoryMatch* Game();
  bool GetIsPlaying();
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2400) { return SandboxRun::StepUntil(done, maxFrames); }
  bool WaitOpen(const UI::DialogBaseCore& dialog);
  bool WaitClosed(const UI::DialogBaseCore& dialog);
  // How often the way back began (one postcard each).
  static int Returns() { return Testkit::CountLogEntries("ScreenSwitch", "leave the level"); }

  Engine::Di::Container& ProjectContainer() { return Project(); }
  Core::App& App();
  Core::TransitionManager& Transition();
  Game::GameManager& State();
  Player::PlayerProgress& Progress();
  Player::PlayerProfiles& Profiles();
  Player::PlayerSettings& Settings();

 private:
  std::filesystem::path content_;
};

}  // namespace MiniGameTest
