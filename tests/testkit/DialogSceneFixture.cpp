/*
 * Runs a scene frame by frame for dialog tests and lets each test switch on the parts it needs.
 * SetUp comes first, since it installs the scene builder over `content`. BuildScreen then creates
 * the canvas and the dialog stack and binds them, and FinishScreen closes the container and
 * injects the canvas. The Use methods replace process-wide current services and leave a flag or an
 * object behind, from which TearDown knows what to undo.
 */
#include "testkit/DialogSceneFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/di/ProjectContext.h"
#include "engine/text/TermsFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Player/StoredFiles.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/Dialog.h"
#include "game/UI/DialogBaseCore.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"
#include "game/UI/UIMultiTextGroup.h"

namespace Testkit {

int RecordingSfx::Count(const std::string& sfxId) const {
  return static_cast<int>(std::count(played.begin(), played.end(), sfxId));
}

DialogSceneFixture::DialogSceneFixture(std::filesystem::path contentFolder, float frame, Engine::Vector2 screen)
    : stepper(screen), content(std::move(contentFolder)), frame_(frame) {}

DialogSceneFixture::~DialogSceneFixture() = default;

void DialogSceneFixture::SetUp() {
  InstallTestLog();
  stepper.SetDeltaTime(frame_);
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content);
}

void DialogSceneFixture::TearDown() {
  // Deferred destroys run before the runtime goes: its teardown unloads the scenes first and
  // would then touch what they freed.
  stepper.Frames(1);
  if (usesLocalization_) Engine::Text::Localization::SetCurrent(nullptr);
  if (dataFolder_) {
    // The current pointer is cleared before the object behind it is destroyed, and the folder goes
    // last because the preferences were built over it.
    Engine::Preferences::SetCurrent(nullptr);
    preferences.reset();
    dataFolder_.reset();
  }
}

std::filesystem::path DialogSceneFixture::UseDataFolder(const std::string& name, const std::string& sub) {
  dataFolder_.emplace(name, sub);
  // The failure is already recorded by DataFolder; returning here keeps preferences from being
  // built over an empty path.
  if (dataFolder_->Root().empty()) return {};
  preferences = std::make_unique<Engine::Preferences>(dataFolder_->Data());
  Engine::Preferences::SetCurrent(preferences.get());
  return dataFolder_->Root();
}

void DialogSceneFixture::UseLocalization() {
  usesLocalization_ = true;
  Engine::Text::Localization::SetCurrent(&localization);
}

int DialogSceneFixture::UseTerms(const std::string& language, bool strict) {
  UseLocalization();
  // Called with the reason for a problem; without `strict` the reason is dropped and loading
  // problems do not fail the test.
  const int files = Engine::Text::LoadTermsFolder(localization, content / "Resources" / "Terms", [strict](const std::string& why) {
    if (strict) {
      ADD_FAILURE() << why;
    }
  });
  const bool isSet = localization.SetCurrentLanguageCode(language);
  if (strict) {
    EXPECT_TRUE(isSet) << language;
  }
  return files;
}

void DialogSceneFixture::BuildScreen() {
  canvasObject = Engine::SceneObject::Create("Canvas", nullptr, true);
  canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  uiCanvas = canvasObject->AddComponent<UI::UICanvas>();
  canvas->UpdateRoot(Engine::UI::UISystem::Current().ScreenSize());
  Engine::UI::EventSystem::Current();  // pointer events from the first frame

  Engine::SceneObject* stack = Engine::SceneObject::Create("DialogManager", canvasObject, true);
  Engine::SceneObject* blur = Engine::SceneObject::Create("Blur", stack, true);
  // Anchors at opposite corners with a zero size delta stretch the panel over its whole parent: in
  // a 1280 x 800 parent it is 1280 x 800 too.
  blur->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
  blur->GetLayoutRect()->SetSizeDelta({0, 0});
  blur->AddComponent<Engine::UI::CanvasGroup>();
  blurPanel = blur->AddComponent<UI::BlurPanel>();
  dialogManager = stack->AddComponent<UI::DialogManager>();
  dialogManager->SetBlurPanel(blurPanel);
  dialogManager->SetBlurDuration(0.2f);

  // Bound as instances, so whatever is injected from the container gets these very components and
  // not new ones.
  container.Bind<UI::UICanvas>().FromInstance(uiCanvas);
  container.Bind<UI::DialogManager>().FromInstance(dialogManager);
  container.Bind<Views::Dialog::Factory>().AsSingle();
}

void DialogSceneFixture::FinishScreen() {
  // A test's own bindings belong between BuildScreen and this call. BuildScreen must have run, as
  // `uiCanvas` is null before it.
  container.FinishInstall();
  container.Inject(*uiCanvas);
}

Player::PlayerProfiles* DialogSceneFixture::SetUpPlayers(Player::PlayerSettings& settings, Player::PlayerProgress& progress) {
  // This container serves only the one injection and ends with the function. The settings and
  // progress are bound by address, so the caller must keep them alive for as long as the profiles
  // use them.
  Engine::Di::Container players;
  players.Bind<Player::PlayerSettings>().FromInstance(&settings);
  players.Bind<Player::PlayerProgress>().FromInstance(&progress);
  auto* profiles = Engine::SceneObject::Create("Profiles")->AddComponent<Player::PlayerProfiles>();
  profiles->Inject(players);
  profiles->Setup();
  return profiles;
}

std::vector<Engine::SceneObject*> DialogSceneFixture::LoadScene(const std::string& scene,
                                                                std::function<void(Engine::Di::Container&)> bindProject) {
  // The project context is installed before the load, so its services are bound by the time the
  // scene's objects are made.
  if (bindProject) {
    auto& project = Engine::Di::ProjectContext::Install(stepper.Runtime(), Engine::SceneObject::CreateDetached("ProjectContext"));
    bindProject(project.Container());
  }
  stepper.Runtime().Scenes().LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
  // The load is asynchronous and needs frames to finish. If the scene is still not found after
  // three, the result is empty and LoadShowcaseScene returns null.
  stepper.Frames(3);
  Engine::Scene* loaded = stepper.Runtime().Scenes().GetSceneByName(scene);
  if (!loaded) return {};
  return loaded->GetRootObjects();
}

void DialogSceneFixture::RunUntilClosed(const UI::DialogBaseCore& dialog, float limit) {
  // Time is counted in frame lengths: at 0.05 s a limit of 5 allows about 100 frames. Reaching the
  // limit is not reported, so callers check the state themselves; a dialog already closed costs no
  // frame.
  for (float t = 0; t < limit && dialog.State() != UI::DialogBaseCore::States::Closed; t += frame_) stepper.Frames(1);
}

std::unique_ptr<Player::PlayerSettings> DialogSceneFixture::ReadSettingsFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened adds nothing, so the settings are then loaded from empty text.
  // Read problems are collected but not passed on.
  text << in.rdbuf();
  auto stored = std::make_unique<Player::PlayerSettings>();
  Player::StoredFiles::ReadProblems problems;
  stored->LoadFromJsonText(text.str(), problems);
  return stored;
}

void DialogSceneFixture::ExpectKeysOpenTheirDialogs(const UI::DialogManager& stack, const std::vector<KeyDialog>& cases,
                                                    float settle) {
  UI::BlurPanel* backdrop = stack.GetBlurPanel();
  ASSERT_NE(backdrop, nullptr);
  for (const KeyDialog& c : cases) {
    // Puts the dialog's template name into every failure message of this round.
    SCOPED_TRACE(c.dialog->TemplateName());
    stepper.Key(c.key);
    stepper.Seconds(settle);
    // Fatal, unlike most checks here: without exactly one open dialog the remaining steps would
    // say nothing useful.
    ASSERT_EQ(stack.Dialogs().size(), 1u);
    EXPECT_EQ(c.dialog->State(), UI::DialogBaseCore::States::Open);
    EXPECT_TRUE(backdrop->GetIsActive());
    stepper.Key(Engine::KeyCode::Alpha1);
    stepper.Seconds(settle);
    EXPECT_EQ(stack.Dialogs().size(), 1u);
    Escape();
    stepper.Seconds(settle);
    EXPECT_EQ(stack.Dialogs().size(), 0u);
    EXPECT_EQ(c.dialog->State(), UI::DialogBaseCore::States::Closed);
  }
  // The backdrop is checked for being off once, after the last dialog has closed, not between
  // cases.
  EXPECT_FALSE(backdrop->GetIsActive());
}

void DialogSceneFixture::Press(UI::UIButton* button) {
  ASSERT_NE(button, nullptr);
  button->Click();
  // One frame lets the screen react to the click before the test looks at it.
  stepper.Frames(1);
}

Engine::Vector2 DialogSceneFixture::ScreenPointOf(Engine::SceneObject& object) const {
  Engine::Vector3 corners[4];
  object.GetLayoutRect()->GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre. World y grows upwards
  // and screen y downwards, hence the flip: corners (600, 160) and (680, 240) give the centre
  // (640, 200), which on a screen 800 high is the point (640, 600).
  const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  return {centre.x, Engine::UI::UISystem::Current().ScreenSize().y - centre.y};
}

void DialogSceneFixture::ClickObject(Engine::SceneObject& object) {
  const Engine::Vector2 p = ScreenPointOf(object);
  stepper.Click(p.x, p.y);
}

std::string DialogSceneFixture::Term(const std::string& key) {
  // A missing term becomes a visible marker holding its key, so a failed comparison shows which
  // one is absent.
  return Engine::Text::Localization::Current().GetTranslation(key).value_or("<" + key + " missing>");
}

std::vector<std::string> DialogSceneFixture::Texts(const UI::UIMultiTextGroup* group) {
  std::vector<std::string> texts;
  if (!group) return texts;
  // An empty slot gets a placeholder, so each text keeps the index of its label.
  for (const auto& label : group->labels) texts.push_back(label ? label->GetText() : "<none>");
  return texts;
}

}  // namespace Testkit
