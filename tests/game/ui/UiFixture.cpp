/*
 * Builds a small screen with a dialog stack over a blur backdrop for each test, and turns what
 * happens there into one ordered list of named, timed events. Set-up makes a content folder,
 * assembles the screen and hooks a backdrop watcher into the frame loop. Tests then write JSON
 * templates into that folder, make dialogs from them and step frames. Dialog callbacks and the
 * watcher both append to `events`, which the query helpers search from the front.
 */
#include "tests/game/ui/UiFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/UI/UIButton.h"

namespace UiTest {

UI::UIButtonContainer* TestDialog::CloseButton() const {
  Views::Dialog* view = DialogView();
  // Null until the dialog has a view with an owner, so callers must check the result, as Setup
  // does.
  if (!view || !view->Owner()) return nullptr;
  return view->Owner()->GetComponentInChildren<UI::UIButtonContainer>(true);
}

void TestDialog::Setup() {
  ++setups;
  if (UI::UIButtonContainer* close = CloseButton())
    if (UI::UIButton* b = close->Button()) {
      // Setup can run again on the same view, so the old listeners go first; otherwise a second
      // open would leave two, and one click would call Close twice.
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([this] { Close(false); });
    }
  // Runs after the wiring, so a test's hook finds the close button already connected and can
  // change it.
  if (onSetup) onSetup();
}

void UiFixture::SetUp() {
  ClearLog();
  static int counter = 0;
  // The process id separates test processes running side by side and the counter separates tests
  // within one: the second test of process 4711 gets "seekscape_ui_4711_2". Ids come round again,
  // so a folder left under the same name is removed first.
  content = std::filesystem::path(::testing::TempDir()) /
            ("seekscape_ui_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  std::filesystem::remove_all(content);
  std::filesystem::create_directories(content / "Resources");
  std::filesystem::create_directories(content / "Scenes");
  // `content` must be set by now, because the base passes it to the scene builder.
  DialogSceneFixture::SetUp();

  BuildScreen();
  // `dialogManager` exists only after BuildScreen. The radius is also the size at which the
  // watcher calls the backdrop "full".
  dialogManager->SetBlurRadius(1.0f);
  FinishScreen();

  WatchBackdrop();
  Frames(1);  // the stack starts: backdrop inactive and clear
}

void UiFixture::TearDown() {
  // The base still steps a frame here, so the content folder goes only afterwards.
  DialogSceneFixture::TearDown();
  std::filesystem::remove_all(content);
}

void UiFixture::WatchBackdrop() {
  stepper.Runtime().AddPhaseHandler(Engine::FramePhase::LateUpdate, [this] {
    if (!blurPanel || !blurPanel->GetIsAlive()) return;
    const float size = blurPanel->Size();
    std::string state;
    // The order of the tests matters: an inactive panel is "off" whatever its size. With the
    // radius at 1, an active panel of size 0 is "clear", 0.4 is "fading" and 1 or more is "full".
    if (!blurPanel->GetIsActive()) {
      state = "off";
    } else if (size <= 0) {
      state = "clear";
    } else if (size >= dialogManager->BlurRadius()) {
      state = "full";
    } else {
      state = "fading";
    }
    // Only changes are logged, so a fade lasting several frames gives a single "backdrop fading".
    // The state starts as "off", so a backdrop that begins inactive logs nothing.
    if (state != backdropState_) {
      Log("backdrop " + state);
      backdropState_ = state;
    }
  });
}

void UiFixture::WriteResource(const std::string& path, const std::string& json) {
  const auto file = content / "Resources" / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is flushed and the file
  // can be loaded straight away.
  std::ofstream(file) << json;
}

const Engine::Template* UiFixture::LoadTemplate(const std::string& path) {
  return Engine::Resources::Load<Engine::Template>(path);
}

void UiFixture::WriteDialogTemplate(const std::string& path, const std::string& open, const std::string& close,
                                    const std::string& hide, const std::string& restore,
                                    const std::string& extraComponents) {
  // The value goes in as raw JSON with its own leading comma, and an empty one leaves the key out
  // altogether. `extraComponents` gets no such help: it must bring its own leading comma.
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
  // `name` is captured by value because the callbacks run long after this call has returned.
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
  // The failure is not fatal, so the test runs on with -1, a time no logged event should have.
  ADD_FAILURE() << "no event '" << what << "'";
  return -1;
}

bool UiFixture::GetHasEvent(const std::string& what) const {
  for (const auto& e : events)
    if (e.what == what) return true;
  return false;
}

double UiFixture::Now() const { return Engine::Time::TimeSinceStartAsDouble(); }

}  // namespace UiTest
