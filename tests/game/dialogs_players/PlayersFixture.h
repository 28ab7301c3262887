#pragma once
// The player dialogs on a screen in miniature: the frame stepper on the virtual clock (0.05 s
// frames) at the 2560 x 1600 reference size, the build's content pack (templates, avatars and
// terms), a root canvas with the dialog stack, the player services over a sandboxed data folder,
// a sound player that records what it plays, and the list, form and confirmation controllers
// injected as the dialog installer injects them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/Controllers/Dialogs/DialogConfirmation.h"
#include "game/Controllers/Dialogs/DialogNewPlayer.h"
#include "game/Controllers/Dialogs/DialogSelectPlayer.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/UICanvas.h"
#include "testkit/DialogSceneFixture.h"

namespace PlayersTest {

using Testkit::LogMessages;
using Testkit::RecordingSfx;

class PlayersFixture : public Testkit::DialogSceneFixture {
 public:
  static constexpr float kFrame = 0.05f;

 protected:
  PlayersFixture();
  void SetUp() override;
  void TearDown() override;

  // Profiles made as a player makes them, added in order; the first one current.
  void MakeProfiles(const std::vector<std::string>& names);
  std::shared_ptr<Player::PlayerProfile> ProfileNamed(const std::string& name) const;
  std::vector<std::string> ProfileNames() const;
  std::filesystem::path FolderOf(const Player::PlayerProfile& profile) const { return dataFolder / profile.Id(); }
  std::string StoredProfiles() const;

  // Opened as the main menu opens it: the current player's row selected once open, the chosen
  // row made current when it closes. Waits until it is open.
  void OpenList();
  void WaitUntilOpen(UI::DialogBaseCore& dialog);
  void WaitUntilClosed(UI::DialogBaseCore& dialog);

  std::vector<Views::PlayerProfileItem*> Rows() const { return selectPlayer->PlayerCells(); }
  std::vector<std::string> RowNames() const;
  // The name of the selected row; "" when none.
  std::string SelectedRowName() const;
  Views::PlayerProfileItem* RowNamed(const std::string& name) const;

  void Click(Engine::SceneObject* object) {
    ASSERT_NE(object, nullptr);
    ClickObject(*object);
  }
  void Click(Engine::Component* component) { Click(component ? component->Owner() : nullptr); }
  // The row's delete button, then the answer, each waited for.
  void DeleteRow(const std::string& name, bool yes);
  // The create or edit form open over the list: a name typed into the cleared field, then done.
  void TypeName(const std::string& name);

  std::filesystem::path root;
  std::filesystem::path dataFolder;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Player::PlayerProfiles* profiles = nullptr;
  RecordingSfx sfx;
  Controllers::DialogSelectPlayer* selectPlayer = nullptr;
  Controllers::DialogNewPlayer* newPlayer = nullptr;
  Controllers::DialogConfirmation* confirmation = nullptr;
  int beforeCloseCount = 0;
  std::string selectedAtClose;
};

}  // namespace PlayersTest
