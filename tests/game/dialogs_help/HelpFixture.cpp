/*
 * Builds the test's screen, menu tree and dialog, then drives the dialog with simulated clicks and
 * reads back what its view shows. SetUp prepares the screen and services; after it a test makes
 * its menus, hands the root to Dialog and calls Open, and the readers and clickers work on the
 * dialog from then on. One controller serves all openings of a test, so state left by one opening
 * can meet the next. Menus refer to each other by raw pointers, while the fixture owns them.
 */
#include "tests/game/dialogs_help/HelpFixture.h"

#include "engine/resources/Resources.h"
#include "engine/text/LanguageSource.h"
#include "game/HelpInfo/HelpMenuButton.h"
#include "game/HelpInfo/HelpPanel.h"
#include "game/UI/Dialog.h"
#include "game/Views/Dialogs/DialogHelp.h"

namespace HelpTest {

std::vector<std::string> LogMessages(const std::string& source) {
  std::vector<std::string> out;
  for (const std::string& message : Testkit::LogMessages(source))
    if (!message.empty()) out.push_back(message);
  return out;
}

std::filesystem::path HelpFixture::ContentFolder() {
  return std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content";
}

void HelpFixture::SetUp() {
  ClearLog();
  DialogSceneFixture::SetUp();
  UseDataFolder("help");
  profiles = SetUpPlayers(settings, progress);

  BuildScreen();
  // Bound to the fixture's own members, so the sounds and events the dialog causes can be read
  // back by the test.
  container.Bind<UI::ISfxPlayer>().FromInstance(&sfx);
  container.Bind<Monetization::IMonetizationEvents>().FromInstance(&events);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
  FinishScreen();
  stepper.Frames(1);
}

void HelpFixture::TearDown() {
  if (dialog && dialog->View()) dialog->Close(true);
  stepper.Frames(1);
  // The controller goes before the menus it points to: `menus_` is declared after `dialog`, so
  // left to the destructors the menus would go first.
  dialog.reset();
  DialogSceneFixture::TearDown();
}

// Growing `menus_` moves the owners but not the menus, so pointers handed out earlier stay valid.
HelpInfo::HelpMenu* HelpFixture::Menu(const std::string& id, const std::string& panel,
                                      std::vector<HelpInfo::HelpMenu*> subMenus) {
  auto menu = std::make_unique<HelpInfo::HelpMenu>();
  menu->SetName(id);
  menu->textId = id;
  if (!panel.empty()) {
    menu->panel = Engine::Resources::Load<Engine::Template>("Help/Panels/" + panel);
    EXPECT_NE(menu->panel, nullptr) << panel;
  }
  menu->subMenus = std::move(subMenus);
  menus_.push_back(std::move(menu));
  return menus_.back().get();
}

void HelpFixture::CaptionTabs() {
  Engine::Text::LanguageSource source;
  const int english = source.AddLanguage("English", "en-US");
  for (const auto& menu : menus_) source.SetTranslation(menu->TermKey(), english, menu->textId);
  localization.AddSource(std::move(source));
  UseLocalization();
}

Controllers::DialogHelp& HelpFixture::Dialog(HelpInfo::HelpMenu* root) {
  if (!dialog) {
    dialog = std::make_unique<Controllers::DialogHelp>();
    dialog->SetName("dialog_help");
    dialog->SetTemplate(Engine::Resources::Load<Engine::Template>("Dialogs/DialogHelp"));
    dialog->helpMenuButtonTemplate = Engine::Resources::Load<Engine::Template>("Dialogs/HelpMenuButton");
    container.Inject(*dialog);
  }
  // Assigned on a later call too, which swaps the tree under the existing controller.
  dialog->helpMenu = root;
  return *dialog;
}

void HelpFixture::Open(HelpInfo::HelpMenu* menu, HelpInfo::HelpMenu* subMenu) {
  Controllers::DialogHelp& d = *dialog;
  d.Load();
  if (menu) {
    d.Show(menu, subMenu);
  } else {
    // `subMenu` has no effect on this path.
    d.ShowAll();
  }
  d.Open(0);
  Settle();
}

void HelpFixture::CloseAndSettle() {
  dialog->Close(false);
  Settle();
}

Views::DialogHelp& HelpFixture::View() const {
  Views::DialogHelp* view = dialog ? dialog->DialogView() : nullptr;
  // Throwing lets callers chain on the reference; a test that asks for the view before there is
  // one fails with this message.
  if (!view) throw std::runtime_error("no help view");
  return *view;
}

std::vector<std::string> HelpFixture::Tabs() const {
  std::vector<std::string> out;
  for (HelpInfo::HelpMenuButton* b : dialog->MenuButtons()) out.push_back(b->Owner()->Name());
  return out;
}

std::vector<int> HelpFixture::Selected() const {
  std::vector<int> out;
  const auto buttons = dialog->MenuButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->GetIsSelected()) out.push_back(static_cast<int>(i));
  return out;
}

std::string HelpFixture::PanelName() const {
  HelpInfo::HelpPanel* panel = View().CurrentPanel();
  if (!panel) return "";
  return panel->Owner()->Name();
}

bool HelpFixture::GetIsHomeShown() const { return View().homeButtonContainer->Owner()->ActiveSelf(); }
bool HelpFixture::GetIsBackShown() const { return View().backButtonContainer->Owner()->ActiveSelf(); }
bool HelpFixture::GetIsViewInteractable() const { return View().GetIsInteractable(); }

void HelpFixture::ClickTab(const std::string& name) {
  for (HelpInfo::HelpMenuButton* b : dialog->MenuButtons())
    if (b->Owner()->Name() == name) {
      Click(*b->Owner());
      // Stops at once, as a click that descends replaces the tabs this loop is walking.
      return;
    }
  ADD_FAILURE() << "no tab " << name;
}

void HelpFixture::ClickButton(UI::UIButtonContainer* button) {
  // A fatal assertion leaves only this function, so the calling test runs on.
  ASSERT_NE(button, nullptr);
  Click(*button->Owner());
}

}  // namespace HelpTest
