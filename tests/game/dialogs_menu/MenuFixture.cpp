#include "MenuFixture.h"

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/Scene.h"
#include "engine/text/TermsFolder.h"
#include "engine/ui/Label.h"
#include "game/UI/UIMultiTextGroup.h"

namespace MenuTest {

// The built pack: the content folder with the generated pictures over it.
std::filesystem::path ContentFolder() { return SEEKSCAPE_CONTENT_DIR; }

void MenuFixture::SetUp() {
  Engine::Text::Localization::SetCurrent(&localization);
  const int files = Engine::Text::LoadTermsFolder(localization, ContentFolder() / "Resources" / "Terms",
                                                  [](const std::string& why) { ADD_FAILURE() << why; });
  ASSERT_GT(files, 0);
  ASSERT_TRUE(localization.SetCurrentLanguageCode("en-US"));
  stepper.SetDeltaTime(0.05f);
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), ContentFolder());
  auto& project = Engine::Di::ProjectContext::Install(stepper.Runtime(), Engine::SceneObject::CreateDetached("ProjectContext"));
  project.Container().Bind<Player::PlayerProgress>().FromInstance(&progress);
  stepper.Runtime().Scenes().LoadSceneAsync("dialogs_menu", Engine::LoadSceneMode::Single);
  stepper.Frames(3);
  Engine::Scene* scene = stepper.Runtime().Scenes().GetSceneByName("dialogs_menu");
  ASSERT_NE(scene, nullptr);
  for (Engine::SceneObject* root : scene->GetRootObjects())
    if (auto* s = root->GetComponent<Controllers::DialogsMenuShowcase>()) showcase = s;
  ASSERT_NE(showcase, nullptr);
  ASSERT_TRUE(showcase->dialogManager);
}

void MenuFixture::TearDown() {
  stepper.Frames(1);
  Engine::Text::Localization::SetCurrent(nullptr);
}

void MenuFixture::Press(UI::UIButton* button) {
  ASSERT_NE(button, nullptr);
  button->Click();
  stepper.Frames(1);
}

void MenuFixture::Escape() { stepper.Key(Engine::KeyCode::Escape); }

std::string MenuFixture::Term(const std::string& key) {
  return Engine::Text::Localization::Current().GetTranslation(key).value_or("<" + key + " missing>");
}

std::vector<std::string> MenuFixture::Texts(const UI::UIMultiTextGroup* group) {
  std::vector<std::string> texts;
  if (!group) return texts;
  for (const auto& label : group->labels) texts.push_back(label ? label->GetText() : "<none>");
  return texts;
}

bool MenuFixture::GetIsShown(const Engine::SceneObject* object) { return object && object->ActiveSelf(); }

}  // namespace MenuTest
