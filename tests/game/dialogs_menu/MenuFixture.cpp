#include "MenuFixture.h"

namespace MenuTest {

// The built pack: the content folder with the generated pictures over it.
std::filesystem::path ContentFolder() { return SEEKSCAPE_CONTENT_DIR; }

void MenuFixture::SetUp() {
  DialogSceneFixture::SetUp();
  ASSERT_GT(UseTerms("en-US", true), 0);
  ASSERT_FALSE(HasFailure());
  showcase = LoadShowcaseScene<Controllers::DialogsMenuShowcase>(
      "dialogs_menu", [this](Engine::Di::Container& project) { project.Bind<Player::PlayerProgress>().FromInstance(&progress); });
  ASSERT_NE(showcase, nullptr);
  ASSERT_TRUE(showcase->dialogManager);
}

}  // namespace MenuTest
