// The opened count of a dialog lives in the current profile's progress file, saved on every open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

class DialogCounts : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    data = content / "data";
    std::filesystem::create_directories(data);
    Engine::Paths::SetPersistentDataPath(data);
    preferences = std::make_unique<Engine::Preferences>(data);
    Engine::Preferences::SetCurrent(preferences.get());
    Engine::Di::Container players;
    players.Bind<Player::PlayerSettings>().FromInstance(&settings);
    players.Bind<Player::PlayerProgress>().FromInstance(&progress);
    Engine::SceneObject* o = Engine::SceneObject::Create("Profiles");
    profiles = o->AddComponent<Player::PlayerProfiles>();
    profiles->Inject(players);
    profiles->Setup();
    container.Bind<Player::PlayerProgress>().FromInstance(&progress);
    container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
  }
  void TearDown() override {
    Engine::Preferences::SetCurrent(nullptr);
    preferences.reset();
    UiFixture::TearDown();
  }
  nlohmann::json StoredProgress() const {
    std::ifstream in(profiles->GetPlayerProfileDataPath() / "player_progress.json");
    return nlohmann::json::parse(in);
  }

  std::filesystem::path data;
  std::unique_ptr<Engine::Preferences> preferences;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Player::PlayerProfiles* profiles = nullptr;
};

TEST_F(DialogCounts, FiveOpensLeaveACountOfFiveInTheProfilesFile) {
  WriteDialogTemplate("Dialogs/DialogOptions", R"({"duration": 0.1})", R"({"duration": 0.1})");
  auto dialog = MakeDialog("options", "Dialogs/DialogOptions");
  for (int i = 1; i <= 5; ++i) {
    dialog->Load();
    dialog->Open(0);
    // Saved at the open, before any transition ran.
    EXPECT_EQ(StoredProgress()["openedDialogs"]["DialogOptions"], i);
    Seconds(0.5f);
    dialog->Close(false);
    Seconds(0.5f);
  }
  EXPECT_EQ(dialog->GetOpenedCount(), 5);
}

}  // namespace
}  // namespace UiTest
