#include "tests/game/ui/UiFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/UIButton.h"

namespace UiTest {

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
    if (Text(e.FindProperty("SourceContext")) == source) out.push_back(e.RenderMessage());
  return out;
}

void ClearLog() { Sink().Clear(); }

UI::UIButtonContainer* TestDialog::CloseButton() const {
  Views::Dialog* view = DialogView();
  if (!view || !view->Owner()) return nullptr;
  return view->Owner()->GetComponentInChildren<UI::UIButtonContainer>(true);
}

void TestDialog::Setup() {
  ++setups;
  if (UI::UIButtonContainer* close = CloseButton())
    if (UI::UIButton* b = close->Button()) {
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([this] { Close(false); });
    }
  if (onSetup) onSetup();
}

void UiFixture::SetUp() {
  ClearLog();
  static int counter = 0;
  content = std::filesystem::path(::testing::TempDir()) /
            ("seekscape_ui_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  std::filesystem::remove_all(content);
  std::filesystem::create_directories(content / "Resources");
  std::filesystem::create_directories(content / "Scenes");
  stepper.SetDeltaTime(kFrame);
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content);

  canvasObject = Engine::SceneObject::Create("Canvas", nullptr, true);
  canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  uiCanvas = canvasObject->AddComponent<UI::UICanvas>();
  canvas->UpdateRoot(Engine::UI::UISystem::Current().ScreenSize());
  Engine::UI::EventSystem::Current();  // pointer events from the first frame

  Engine::SceneObject* stack = Engine::SceneObject::Create("DialogManager", canvasObject, true);
  Engine::SceneObject* blur = Engine::SceneObject::Create("Blur", stack, true);
  blur->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
  blur->GetLayoutRect()->SetSizeDelta({0, 0});
  blur->AddComponent<Engine::UI::CanvasGroup>();
  blurPanel = blur->AddComponent<UI::BlurPanel>();
  dialogManager = stack->AddComponent<UI::DialogManager>();
  dialogManager->SetBlurPanel(blurPanel);
  dialogManager->SetBlurDuration(0.2f);
  dialogManager->SetBlurRadius(1.0f);

  container.Bind<UI::UICanvas>().FromInstance(uiCanvas);
  container.Bind<UI::DialogManager>().FromInstance(dialogManager);
  container.Bind<Views::Dialog::Factory>().AsSingle();
  container.FinishInstall();
  container.Inject(*uiCanvas);

  WatchBackdrop();
  Frames(1);  // the stack starts: backdrop inactive and clear
}

void UiFixture::TearDown() {
  // Deferred destroys run before the runtime goes: its teardown unloads the scenes first and
  // would then touch what they freed.
  Frames(1);
  std::filesystem::remove_all(content);
}

void UiFixture::WatchBackdrop() {
  stepper.Runtime().AddPhaseHandler(Engine::FramePhase::LateUpdate, [this] {
    if (!blurPanel || !blurPanel->GetIsAlive()) return;
    const float size = blurPanel->Size();
    std::string state;
    if (!blurPanel->GetIsActive()) {
      state = "off";
    } else if (size <= 0) {
      state = "clear";
    } else if (size >= dialogManager->BlurRadius()) {
      state = "full";
    } else {
      state = "fading";
    }
    if (state != backdropState_) {
      Log("backdrop " + state);
      backdropState_ = state;
    }
  });
}

void UiFixture::WriteResource(const std::string& path, const std::string& json) {
  const auto file = content / "Resources" / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << json;
}

const Engine::Template* UiFixture::LoadTemplate(const std::string& path) {
  return Engine::Resources::Load<Engine::Template>(path);
}

void UiFixture::WriteDialogTemplate(const std::string& path, const std::string& open, const std::string& close,
                                    const std::string& hide, const std::string& restore,
                                    const std::string& extraComponents) {
  auto field = [](const char* name, const std::string& value) {
    return value.empty() ? std::string() : ", \"" + std::string(name) + "\": " + value;
  };
  WriteResource(path, R"({"$template": {"ui": true, "components": [
      {"type": "LayoutRect", "sizeDelta": [800, 400]},
      {"type": "CanvasGroup"},
      {"type": "Views.Dialog")" + field("openTransitionState", open) + field("closeTransitionState", close) +
                          field("hideTransitionState", hide) + field("restoreTransitionState", restore) + "}" +
                          extraComponents + R"(],
    "children": [
      {"name": "Close", "ui": true, "components": [
        {"type": "LayoutRect", "sizeDelta": [200, 80], "anchoredPosition": [0, -100]},
        {"type": "Image"},
        {"type": "UI.UIButton"},
        {"type": "UI.UIButtonContainer", "button": {"$ref": "Close"}}]}]}})");
}

std::unique_ptr<TestDialog> UiFixture::MakeDialog(const std::string& name, const std::string& templatePath) {
  auto dialog = std::make_unique<TestDialog>();
  dialog->SetName(name);
  dialog->SetTemplate(LoadTemplate(templatePath));
  container.Inject(*dialog);
  return dialog;
}

TestDialog& UiFixture::LoadLogged(TestDialog& dialog, const std::string& name) {
  dialog.Load();
  dialog.OnBeforeOpen([this, name](TestDialog&) { Log(name + " before-open"); })
      .OnAfterOpen([this, name](TestDialog&) { Log(name + " after-open"); })
      .OnBeforeClose([this, name](TestDialog&) { Log(name + " before-close"); })
      .OnAfterClose([this, name](TestDialog&) { Log(name + " after-close"); });
  return dialog;
}

void UiFixture::Log(const std::string& what) { events.push_back({Now(), what}); }

std::vector<std::string> UiFixture::Events() const {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e.what);
  return out;
}

double UiFixture::TimeOf(const std::string& what) const {
  for (const auto& e : events)
    if (e.what == what) return e.time;
  ADD_FAILURE() << "no event '" << what << "'";
  return -1;
}

bool UiFixture::GetHasEvent(const std::string& what) const {
  for (const auto& e : events)
    if (e.what == what) return true;
  return false;
}

double UiFixture::Now() const { return Engine::Time::TimeSinceStartAsDouble(); }

Engine::Vector2 UiFixture::ScreenPointOf(Engine::SceneObject& object) {
  Engine::Vector3 corners[4];
  object.GetLayoutRect()->GetWorldCorners(corners);
  const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const float height = Engine::UI::UISystem::Current().ScreenSize().y;
  return {centre.x, height - centre.y};
}

}  // namespace UiTest
