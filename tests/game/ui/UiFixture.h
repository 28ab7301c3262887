#pragma once
// A screen in miniature for the UI framework's flow tests: the frame stepper's runtime on the
// virtual clock (0.05 s frames), a content folder of its own for the view templates a test
// writes, a root canvas with the scene's UICanvas, the dialog stack with its blur backdrop, and
// a container that binds them as the user-interface installer does. A time-stamped event log
// records what the dialogs and the backdrop do, frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/Dialog.h"
#include "game/UI/DialogBase.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UICanvas.h"
#include "testkit/DialogSceneFixture.h"

namespace UiTest {

using Testkit::ClearLog;
using Testkit::LogMessages;

struct LoggedEvent {
  double time = 0;
  std::string what;
};

// A dialog as the game's dialogs are: its close button wired in Setup on every open.
class TestDialog : public UI::DialogBase<TestDialog, Views::Dialog> {
 public:
  int setups = 0;
  std::function<void()> onSetup;
  UI::UIButtonContainer* CloseButton() const;

 protected:
  void Setup() override;
};

class UiFixture : public Testkit::DialogSceneFixture {
 public:
  static constexpr float kFrame = 0.05f;

 protected:
  UiFixture() : DialogSceneFixture({}, kFrame) {}
  void SetUp() override;
  void TearDown() override;

  // Writes Resources/<path>.json of the test's content folder.
  void WriteResource(const std::string& path, const std::string& json);
  const Engine::Template* LoadTemplate(const std::string& path);
  // A dialog view template: a 800 x 400 panel with a close button, and the four transitions
  // given as JSON objects ("" leaves the default).
  void WriteDialogTemplate(const std::string& path, const std::string& open, const std::string& close = "",
                           const std::string& hide = "", const std::string& restore = "",
                           const std::string& extraComponents = "");
  // A dialog controller over the template, injected, its callbacks logging "<name> <event>".
  std::unique_ptr<TestDialog> MakeDialog(const std::string& name, const std::string& templatePath);
  // Load with the four callbacks logging; returns the dialog.
  TestDialog& LoadLogged(TestDialog& dialog, const std::string& name);

  void Log(const std::string& what);
  std::vector<std::string> Events() const;
  // The time of the first event `what`; fails the test when there is none.
  double TimeOf(const std::string& what) const;
  bool GetHasEvent(const std::string& what) const;
  double Now() const;
  void Frames(int n) { stepper.Frames(n); }
  void Seconds(float s) { stepper.Seconds(s); }

  std::vector<LoggedEvent> events;

 private:
  void WatchBackdrop();
  std::string backdropState_ = "off";
};

}  // namespace UiTest
