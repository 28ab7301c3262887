/*
 * Builds the surroundings the player dialogs need, takes them down again, and gives the tests
 * helpers that act through clicks, typing and frames. SetUp works from the outside in: sandbox
 * folder and preferences, content and language, canvas and dialog stack, the dialogs, and at the
 * end the container that links them. The waiting helpers advance frames themselves until a dialog
 * reaches the wanted state. TearDown turns logged warnings and errors into test failures and then
 * resets the process-wide settings that SetUp replaced.
 */
#include "tests/game/dialogs_players/PlayersFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/authoring/SceneBuilder.h"
#include "engine/log/MemorySink.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/text/TermsFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfile.h"
#include "game/UI/BlurPanel.h"

namespace PlayersTest {

namespace {

// The static is filled on the first call, so the log manager is initialised here once for the
// whole process and later calls return the same sink. The sink is registered at Verbose, while the
// command line asks for Fatal.
Engine::Log::MemorySink& Sink() {
  static const std::shared_ptr<Engine::Log::MemorySink> sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    options.commandLine = {"test_game_dialogs_players", "--log-level", "Fatal"};
    options.extraSinks.push_back({memory, Loomlog::LogSeverity::Verbose});
    Loomlog::LogManager::Initialize(std::move(options));
    return memory;
  }();
  return *sink;
}

// Runs Sink() during program start; the comma expression drops its result and yields true. Nothing
// reads the constant, hence the attribute.
[[maybe_unused]] const bool kLogInstalled = (Sink(), true);

// A string comes back bare, where its JSON form would carry quotes and not equal a plain source
// name. A missing value gives an empty string.
std::string Text(const Loomlog::LogValue* value) {
  if (!value) return {};
  if (const std::string* s = value->GetString()) return *s;
  return value->ToJson().dump();
}

}  // namespace

int RecordingSfx::Count(const std::string& sfxId) const {
  return static_cast<int>(std::count(played.begin(), played.end(), sfxId));
}

std::vector<std::string> LogMessages(const std::string& source) {
  std::vector<std::string> out;
  for (const Engine::Log::LogEvent& e : Sink().Events())
    if (Text(e.FindProperty("SourceContext")) == source) out.push_back(e.RenderMessage());
  return out;
}

PlayersFixture::PlayersFixture() : stepper(Engine::Vector2{2560, 1600}) {}

void PlayersFixture::SetUp() {
  // The sink outlives the single test, so events of the previous one go first.
  Sink().Clear();
  // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string;
  // afterwards it holds the real folder name.
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-players-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root = pattern;
  dataFolder = root / "data";
  std::filesystem::create_directories(dataFolder);
  previousDataPath_ = Engine::Paths::PersistentDataPath();
  Engine::Paths::SetPersistentDataPath(dataFolder);
  preferences = std::make_unique<Engine::Preferences>(dataFolder);
  // Registers a raw pointer while the fixture keeps ownership, which is why TearDown unregisters
  // it before the reset.
  Engine::Preferences::SetCurrent(preferences.get());

  const std::filesystem::path content = SEEKSCAPE_CONTENT_DIR;
  stepper.SetDeltaTime(kFrame);
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content);
  Engine::Text::LoadTermsFolder(localization, content / "Resources" / "Terms", [](const std::string&) {});
  Engine::Text::Localization::SetCurrent(&localization);
  // Fixed, because tests compare English texts such as "New player".
  localization.SetCurrentLanguageCode("en-US");

  canvasObject = Engine::SceneObject::Create("Canvas", nullptr, true);
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  uiCanvas = canvasObject->AddComponent<UI::UICanvas>();
  canvas->UpdateRoot(Engine::UI::UISystem::Current().ScreenSize());
  Engine::UI::EventSystem::Current();

  Engine::SceneObject* stack = Engine::SceneObject::Create("DialogManager", canvasObject, true);
  stack->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
  stack->GetLayoutRect()->SetSizeDelta({0, 0});
  Engine::SceneObject* blur = Engine::SceneObject::Create("Blur", stack, true);
  blur->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
  blur->GetLayoutRect()->SetSizeDelta({0, 0});
  blur->AddComponent<Engine::UI::CanvasGroup>();
  auto* blurPanel = blur->AddComponent<UI::BlurPanel>();
  dialogManager = stack->AddComponent<UI::DialogManager>();
  dialogManager->SetBlurPanel(blurPanel);
  dialogManager->SetBlurDuration(0.2f);

  Engine::SceneObject* services = Engine::SceneObject::Create("PlayerProfiles");
  profiles = services->AddComponent<Player::PlayerProfiles>();

  selectPlayer = Engine::Resources::Load<Controllers::DialogSelectPlayer>("Dialogs/dialog_select_player");
  newPlayer = Engine::Resources::Load<Controllers::DialogNewPlayer>("Dialogs/dialog_new_player");
  confirmation = Engine::Resources::Load<Controllers::DialogConfirmation>("Dialogs/dialog_confirmation");
  // A null dialog stops SetUp here, before it could be bound and injected; the test body is then
  // skipped, but TearDown still runs.
  ASSERT_NE(selectPlayer, nullptr);
  ASSERT_NE(newPlayer, nullptr);
  ASSERT_NE(confirmation, nullptr);

  // The bindings all come before FinishInstall and the injections, as the dialogs injected below
  // are themselves among the bound types.
  container.Bind<UI::UICanvas>().FromInstance(uiCanvas);
  container.Bind<UI::DialogManager>().FromInstance(dialogManager);
  container.Bind<Views::Dialog::Factory>().AsSingle();
  container.Bind<Player::PlayerSettings>().FromInstance(&settings);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
  container.Bind<UI::ISfxPlayer, RecordingSfx>().FromInstance(&sfx);
  container.Bind<Controllers::DialogConfirmation>().FromInstance(confirmation);
  container.Bind<Controllers::DialogNewPlayer>().FromInstance(newPlayer);
  container.Bind<Controllers::DialogSelectPlayer>().FromInstance(selectPlayer);
  container.FinishInstall();
  container.Inject(*uiCanvas);
  container.Inject(*profiles);
  container.Inject(*confirmation);
  container.Inject(*newPlayer);
  container.Inject(*selectPlayer);
  stepper.Frames(1);
}

void PlayersFixture::TearDown() {
  stepper.Frames(1);
  // Templates, pictures and terms all in place: the dialogs ran without a warning.
  for (const Engine::EngineLogMessage& m : stepper.Messages())
    EXPECT_TRUE(m.type != Engine::LogType::Error && m.type != Engine::LogType::Warning && m.type != Engine::LogType::Exception)
        << m.message;
  Engine::Text::Localization::SetCurrent(nullptr);
  Engine::Preferences::SetCurrent(nullptr);
  preferences.reset();
  Engine::Paths::SetPersistentDataPath(previousDataPath_);
  // With an error code, a folder that cannot be removed neither throws nor fails the test.
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

// The avatar is bear for each. The front of the whole list becomes current, which need not be the
// first of names if profiles existed before.
void PlayersFixture::MakeProfiles(const std::vector<std::string>& names) {
  for (const std::string& name : names) profiles->Add(profiles->CreateNewPlayerProfile(name, "bear"));
  if (!profiles->Profiles().empty()) profiles->ChangePlayerProfile(profiles->Profiles().front());
}

std::shared_ptr<Player::PlayerProfile> PlayersFixture::ProfileNamed(const std::string& name) const {
  for (const auto& p : profiles->Profiles())
    if (p->Name() == name) return p;
  return nullptr;
}

std::vector<std::string> PlayersFixture::ProfileNames() const {
  std::vector<std::string> names;
  for (const auto& p : profiles->Profiles()) names.push_back(p->Name());
  return names;
}

// A file that does not exist yet reads as an empty string.
std::string PlayersFixture::StoredProfiles() const {
  std::ifstream in(dataFolder / "profiles.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives up after 80 frames, 4 seconds at 0.05 s each, so a dialog that does not open fails with
// its template name instead of hanging the test.
void PlayersFixture::WaitUntilOpen(UI::DialogBaseCore& dialog) {
  for (int i = 0; i < 80 && dialog.State() != UI::DialogBaseCore::States::Open; ++i) stepper.Frames(1);
  ASSERT_EQ(dialog.State(), UI::DialogBaseCore::States::Open) << dialog.TemplateName();
  stepper.Frames(2);
}

void PlayersFixture::WaitUntilClosed(UI::DialogBaseCore& dialog) {
  for (int i = 0; i < 80 && dialog.State() != UI::DialogBaseCore::States::Closed; ++i) stepper.Frames(1);
  ASSERT_EQ(dialog.State(), UI::DialogBaseCore::States::Closed) << dialog.TemplateName();
  stepper.Frames(1);
}

void PlayersFixture::OpenList() {
  selectPlayer->Load();
  selectPlayer->OnAfterOpen([this](Controllers::DialogSelectPlayer& d) {
    d.SetSelected(profiles->Current(), profiles->IsAutoGenerated());
  });
  selectPlayer->OnBeforeClose([this](Controllers::DialogSelectPlayer& d) {
    ++beforeCloseCount;
    const auto selected = d.GetSelectedPlayerProfile();
    selectedAtClose = selected ? selected->Name() : "";
    // ChangePlayerProfile is skipped when the current profile is chosen again; the comparison is
    // by pointer, not by name.
    if (selected && selected != profiles->Current()) profiles->ChangePlayerProfile(selected);
  });
  selectPlayer->Open(0);
  WaitUntilOpen(*selectPlayer);
}

std::vector<std::string> PlayersFixture::RowNames() const {
  std::vector<std::string> names;
  for (const auto* row : Rows()) names.push_back(row->PlayerName());
  return names;
}

// Goes through all rows instead of stopping at the first selected one, since the count is needed
// to notice a second. With two selected, the later name is returned.
std::string PlayersFixture::SelectedRowName() const {
  std::string name;
  int selected = 0;
  for (const auto* row : Rows())
    if (row->IsSelected()) {
      name = row->PlayerName();
      ++selected;
    }
  EXPECT_LE(selected, 1) << "one row at most is selected";
  return name;
}

// The failure recorded here does not end the test, so a caller has to check for null, as DeleteRow
// does.
Views::PlayerProfileItem* PlayersFixture::RowNamed(const std::string& name) const {
  for (auto* row : Rows())
    if (row->PlayerName() == name) return row;
  ADD_FAILURE() << "no row " << name;
  return nullptr;
}

void PlayersFixture::Click(Engine::SceneObject* object) {
  ASSERT_NE(object, nullptr);
  Engine::Vector3 corners[4];
  object->GetLayoutRect()->GetWorldCorners(corners);
  const float x = (corners[0].x + corners[2].x) / 2;
  const float y = (corners[0].y + corners[2].y) / 2;
  // The click measures y from the opposite screen edge to the corners: at a height of 1600, a
  // centre at y 400 is clicked at 1200.
  stepper.Click(x, Engine::UI::UISystem::Current().ScreenSize().y - y);
}

void PlayersFixture::DeleteRow(const std::string& name, bool yes) {
  Views::PlayerProfileItem* row = RowNamed(name);
  ASSERT_NE(row, nullptr);
  Click(row->DeleteButton());
  WaitUntilOpen(*confirmation);
  Views::DialogConfirmation* question = confirmation->DialogView();
  ASSERT_NE(question, nullptr);
  Click(yes ? question->YesButton() : question->NoButton());
  WaitUntilClosed(*confirmation);
  stepper.Frames(2);
}

// Returns without waiting, as an apply can leave the form open, for example on an empty name;
// tests that expect a close call WaitUntilClosed themselves.
void PlayersFixture::TypeName(const std::string& name) {
  Views::DialogNewPlayer* form = newPlayer->DialogView();
  ASSERT_NE(form, nullptr);
  form->SetPlayerName("");
  Click(form->PlayerNameField());
  stepper.Type(name);
  Click(form->ApplyButton());
}

}  // namespace PlayersTest
