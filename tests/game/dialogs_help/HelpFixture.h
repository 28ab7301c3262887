#pragma once
// The help dialog on a screen in miniature: the frame stepper on the virtual clock (0.05 s frames),
// the content pack's help view and tab templates, a root canvas with the dialog stack, a player
// profile whose progress file the dialog's openings save, and stand-ins for the sound player and
// the analytics service that record what they are asked. Each test builds the help tree it needs
// from plain menus over the pack's panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/UICanvas.h"
#include "testkit/DialogSceneFixture.h"

namespace HelpTest {

// The program's log entries of one source, rendered (the bare method traces left out).
std::vector<std::string> LogMessages(const std::string& source);
using Testkit::ClearLog;

using Testkit::RecordingSfx;


struct CountingEvents : Monetization::IMonetizationEvents {
  int helpShown = 0;
  void AppClosed() override {}
  void LevelStarted(const Monetization::EventParams&) override {}
  void LevelPlayed(int, int, bool, const Monetization::EventParams&) override {}
  void HelpShown() override { ++helpShown; }
  void CreditsShown() override {}
  void SetLanguage(const std::string&, const std::string&) override {}
  void SendEvent(const std::string&, const Monetization::EventParams&) override {}
  Engine::Task<bool> ShowPromotion(std::string) override { co_return false; }
};

class HelpFixture : public Testkit::DialogSceneFixture {
 public:
  static constexpr float kFrame = 0.05f;
  static std::filesystem::path ContentFolder();

 protected:
  HelpFixture() : DialogSceneFixture(ContentFolder(), kFrame) {}
  void SetUp() override;
  void TearDown() override;

 public:
  // Every menu made so far gets its id as its tab's English caption, as short as the real help's,
  // so that a strip of four tabs shows them all whole.
  void CaptionTabs();
  // A menu of the test's tree; `panel` is a panel template of the pack ("" for none).
  HelpInfo::HelpMenu* Menu(const std::string& id, const std::string& panel = "",
                           std::vector<HelpInfo::HelpMenu*> subMenus = {});
  // The dialog over the pack's templates, with `root` as the whole help; made once per test.
  Controllers::DialogHelp& Dialog(HelpInfo::HelpMenu* root);
  // Load, Show (or ShowAll when `menu` is none), Open, and time for the open and the tabs.
  void Open(HelpInfo::HelpMenu* menu, HelpInfo::HelpMenu* subMenu = nullptr);
  void CloseAndSettle();
  void Settle() { stepper.Seconds(1.5f); }

  // The tabs' object names, in strip order.
  std::vector<std::string> Tabs() const;
  // The indexes of the underlined tabs.
  std::vector<int> Selected() const;
  // The shown panel's template name, "" for a blank page area.
  std::string PanelName() const;
  bool GetIsHomeShown() const;
  bool GetIsBackShown() const;
  bool GetIsViewInteractable() const;
  Views::DialogHelp& View() const;

  void Click(Engine::SceneObject& object) { ClickObject(object); }
  void ClickTab(const std::string& name);
  void ClickButton(UI::UIButtonContainer* container);

  RecordingSfx sfx;
  CountingEvents events;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Player::PlayerProfiles* profiles = nullptr;
  std::unique_ptr<Controllers::DialogHelp> dialog;

 private:
  std::vector<std::unique_ptr<HelpInfo::HelpMenu>> menus_;
};

}  // namespace HelpTest
