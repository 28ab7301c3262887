#include "tests/game/dialogs_help/HelpFixture.h"

#include <unistd.h>

#include "engine/authoring/SceneBuilder.h"
#include "engine/log/MemorySink.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/HelpInfo/HelpMenuButton.h"
#include "game/HelpInfo/HelpPanel.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/UIButton.h"
#include "game/Views/Dialog.h"
#include "game/Views/DialogHelp.h"

namespace HelpTest {

namespace {

Engine::Log::MemorySink& Sink() {
  static const std::shared_ptr<Engine::Log::MemorySink> sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    options.commandLine = {"seekscape-tests"};
    options.extraSinks.push_back({memory, Loomlog::LogSeverity::Verbose});
    Loomlog::LogManager::Initialize(std::move(options));
    return memory;
  }();
  return *sink;
}

class LogEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Sink(); }
};
[[maybe_unused]] ::testing::Environment* const logEnvironment = ::testing::AddGlobalTestEnvironment(new LogEnvironment);

std::string Text(const Loomlog::LogValue* value) {
  if (!value) return {};
  if (const std::string* s = value->GetString()) return *s;
  return value->ToJson().dump();
}

}  // namespace

std::vector<std::string> LogMessages(const std::string& source) {
  std::vector<std::string> out;
  for (const Engine::Log::LogEvent& e : Sink().Events())
    if (Text(e.FindProperty("SourceContext")) == source && !e.RenderMessage().empty()) out.push_back(e.RenderMessage());
  return out;
}

void ClearLog() { Sink().Clear(); }

std::filesystem::path HelpFixture::ContentFolder() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content";
}

void HelpFixture::SetUp() {
  ClearLog();
  stepper.SetDeltaTime(kFrame);
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), ContentFolder());

  static int counter = 0;
  data_ = std::filesystem::path(::testing::TempDir()) /
          ("seekscape_help_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  std::filesystem::remove_all(data_);
  std::filesystem::create_directories(data_);
  Engine::Paths::SetPersistentDataPath(data_);
  preferences_ = std::make_unique<Engine::Preferences>(data_);
  Engine::Preferences::SetCurrent(preferences_.get());
  Engine::Di::Container players;
  players.Bind<Player::PlayerSettings>().FromInstance(&settings);
  players.Bind<Player::PlayerProgress>().FromInstance(&progress);
  profiles = Engine::SceneObject::Create("Profiles")->AddComponent<Player::PlayerProfiles>();
  profiles->Inject(players);
  profiles->Setup();

  canvasObject = Engine::SceneObject::Create("Canvas", nullptr, true);
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  uiCanvas = canvasObject->AddComponent<UI::UICanvas>();
  canvas->UpdateRoot(Engine::UI::UISystem::Current().ScreenSize());
  Engine::UI::EventSystem::Current();
  Engine::SceneObject* stack = Engine::SceneObject::Create("DialogManager", canvasObject, true);
  Engine::SceneObject* blur = Engine::SceneObject::Create("Blur", stack, true);
  blur->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
  blur->GetLayoutRect()->SetSizeDelta({0, 0});
  blur->AddComponent<Engine::UI::CanvasGroup>();
  dialogManager = stack->AddComponent<UI::DialogManager>();
  dialogManager->SetBlurPanel(blur->AddComponent<UI::BlurPanel>());
  dialogManager->SetBlurDuration(0.2f);

  container.Bind<UI::UICanvas>().FromInstance(uiCanvas);
  container.Bind<UI::DialogManager>().FromInstance(dialogManager);
  container.Bind<Views::Dialog::Factory>().AsSingle();
  container.Bind<UI::ISfxPlayer>().FromInstance(&sfx);
  container.Bind<Monetization::IMonetizationEvents>().FromInstance(&events);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
  container.FinishInstall();
  container.Inject(*uiCanvas);
  stepper.Frames(1);
}

void HelpFixture::TearDown() {
  if (dialog && dialog->View()) dialog->Close(true);
  stepper.Frames(1);
  dialog.reset();
  Engine::Preferences::SetCurrent(nullptr);
  preferences_.reset();
  std::filesystem::remove_all(data_);
}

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

Controllers::DialogHelp& HelpFixture::Dialog(HelpInfo::HelpMenu* root) {
  if (!dialog) {
    dialog = std::make_unique<Controllers::DialogHelp>();
    dialog->SetName("dialog_help");
    dialog->SetTemplate(Engine::Resources::Load<Engine::Template>("Dialogs/DialogHelp"));
    dialog->helpMenuButtonTemplate = Engine::Resources::Load<Engine::Template>("Dialogs/HelpMenuButton");
    container.Inject(*dialog);
  }
  dialog->helpMenu = root;
  return *dialog;
}

void HelpFixture::Open(HelpInfo::HelpMenu* menu, HelpInfo::HelpMenu* subMenu) {
  Controllers::DialogHelp& d = *dialog;
  d.Load();
  if (menu) {
    d.Show(menu, subMenu);
  } else {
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

Engine::Vector2 HelpFixture::ScreenPointOf(Engine::SceneObject& object) const {
  Engine::Vector3 corners[4];
  object.GetLayoutRect()->GetWorldCorners(corners);
  const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  return {centre.x, Engine::UI::UISystem::Current().ScreenSize().y - centre.y};
}

void HelpFixture::Click(Engine::SceneObject& object) {
  const Engine::Vector2 p = ScreenPointOf(object);
  stepper.Click(p.x, p.y);
}

void HelpFixture::ClickTab(const std::string& name) {
  for (HelpInfo::HelpMenuButton* b : dialog->MenuButtons())
    if (b->Owner()->Name() == name) {
      Click(*b->Owner());
      return;
    }
  ADD_FAILURE() << "no tab " << name;
}

void HelpFixture::ClickButton(UI::UIButtonContainer* button) {
  ASSERT_NE(button, nullptr);
  Click(*button->Owner());
}

}  // namespace HelpTest
