// Every caption of the dialogs' buttons and of the help's tabs fits with room around it, in
// English and German, measured with the faces the renderer draws (the offscreen SDL backend's
// metrics, not the headless stand-in).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/authoring/Instantiate.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/LanguageSource.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "game/HelpInfo/HelpMenuButton.h"
#include "game/UI/UIButton.h"
#include "testkit/DialogSceneFixture.h"
#include "testkit/SandboxRun.h"

namespace {

namespace fs = std::filesystem;

bool GetHasLetters(const std::string& text) {
  for (const char c : text)
    if (std::isalpha(static_cast<unsigned char>(c))) return true;
  return false;
}

class CaptionFit : public Testkit::DialogSceneFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  CaptionFit() : DialogSceneFixture(fs::path(SEEKSCAPE_SOURCE_DIR) / "content") {}
  void SetUp() override {
    DialogSceneFixture::SetUp();
    Engine::SdlBackendConfig config;
    config.offscreen = true;
    backends_ = Engine::CreateSdlBackends(config);
    ASSERT_NE(backends_.backend, nullptr) << backends_.error;
    BuildScreen();
    FinishScreen();
    ASSERT_GT(UseTerms(GetParam(), true), 0);
  }
  void TearDown() override {
    DialogSceneFixture::TearDown();
    backends_ = {};
  }

  Engine::SdlBackends backends_;
};

// A button caption keeps 15% of its button's width clear on either side.
constexpr float kButtonRoom = 0.15f;

TEST_P(CaptionFit, EveryButtonCaptionOfEveryDialogFitsInsideItsPadding) {
  int captions = 0;
  for (const auto& entry : fs::directory_iterator(content / "Resources" / "Dialogs")) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".json" || name.rfind("Dialog", 0) != 0) continue;
    SCOPED_TRACE(name);
    const Engine::Template* t = Engine::Resources::Load<Engine::Template>("Dialogs/" + name);
    if (!t) continue;
    Engine::SceneObject* dialog = Engine::Instantiate(*t, canvasObject);
    ASSERT_NE(dialog, nullptr);
    stepper.Frames(2);
    std::vector<UI::UIButton*> buttons;
    dialog->GetComponentsInChildren<UI::UIButton>(buttons, true);
    for (UI::UIButton* button : buttons) {
      const Engine::LayoutRect* rect = button->Owner()->GetLayoutRect();
      std::vector<Engine::UI::Label*> labels;
      button->Owner()->GetComponentsInChildren<Engine::UI::Label>(labels, true);
      for (Engine::UI::Label* label : labels) {
        if (!GetHasLetters(label->GetText()) || !rect) continue;
        SCOPED_TRACE(button->Owner()->Name() + ": " + label->GetText());
        label->ForceMeshUpdate();
        const float text = label->TextBounds().width;
        EXPECT_LE(text, rect->Size().x * (1 - 2 * kButtonRoom) + 0.5f) << "the caption comes too close to the edge";
        EXPECT_EQ(label->LineCount(), 1);
        ++captions;
      }
    }
    Engine::SceneObject::Destroy(dialog);
    stepper.Frames(1);
  }
  EXPECT_GT(captions, 20) << "the dialogs' buttons were found";
}

TEST_P(CaptionFit, EveryHelpTabIsWiderThanItsCaptionByItsMargins) {
  const Engine::Template* t = Engine::Resources::Load<Engine::Template>("Dialogs/HelpMenuButton");
  ASSERT_NE(t, nullptr);
  const Engine::Text::LanguageSource help = Engine::Text::LanguageSource::FromJsonText(
      Testkit::ReadFile(content / "Resources" / "Terms" / "Help.json").value_or(""), "Help.json");
  int tabs = 0;
  for (const std::string& key : help.GetTermsList()) {
    if (key.rfind("HELP_MENU_", 0) != 0) continue;
    SCOPED_TRACE(key);
    Engine::SceneObject* object = Engine::Instantiate(*t, canvasObject);
    auto* tab = object ? object->GetComponent<HelpInfo::HelpMenuButton>() : nullptr;
    ASSERT_NE(tab, nullptr);
    tab->SetText(localization.GetTranslation(key).value_or(""));
    tab->AdjustSize();
    Engine::UI::Label* label = tab->label.Get();
    ASSERT_NE(label, nullptr);
    label->ForceMeshUpdate();
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_LE(label->TextBounds().width + 2 * static_cast<float>(tab->margin), tab->Width() + 0.5f);
    Engine::SceneObject::Destroy(object);
    ++tabs;
  }
  stepper.Frames(1);
  EXPECT_GT(tabs, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFit, ::testing::Values("en-US", "de"),
                         [](const auto& info) { return info.param == "de" ? std::string("German") : std::string("English"); });

}  // namespace
