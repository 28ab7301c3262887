// The achievement icons: every declared achievement's picture is in the pack, and the generator
// makes no icon that no achievement shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PackRun.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "game/Achievements/AchievementDeclarations.h"

namespace {

class PackIcons : public PackTest::PackRun {};

// The two sets meet in the last comparison: one holds the icon names taken from the declarations,
// the other those taken from the generator's descriptions.
TEST_F(PackIcons, EveryAchievementShowsAGeneratedIconAndEveryIconIsShown) {
  InstallContext();
  std::set<std::string> declared;
  for (const Achievements::AchievementDeclaration& d : Achievements::AchievementDeclarations()) {
    const std::string& icon = d.attribute.Icon();
    declared.insert(icon);
    const auto* sprite = Engine::Resources::Load<Engine::Sprite>("Achievements/" + icon);
    // A fatal check, because the lines below read the sprite's rectangle through this pointer.
    ASSERT_NE(sprite, nullptr) << d.attribute.Id() << ": no picture Achievements/" << icon;
    EXPECT_GT(sprite->GetRect().width, 0.0f) << icon;
    EXPECT_EQ(sprite->GetRect().width, sprite->GetRect().height) << icon << " is a round badge";
  }
  EXPECT_EQ(declared.size(), 17u) << "the four score achievements share their icons between two declarations";

  std::set<std::string> generated;
  const std::string prefix = "Achievements/";
  for (const nlohmann::json& entry :
       PackTest::ReadDescriptions(PackTest::SourceTree() / "content" / "gen" / "achievements.json")) {
    const auto compose = entry.find("compose");
    // The rfind at position 0 is a starts-with test. "Achievements/Star" would put "Star" in the
    // set, the same form as Icon() returns, while an entry without a string under "compose" is
    // passed over.
    if (compose != entry.end() && compose->is_string() && compose->get<std::string>().rfind(prefix, 0) == 0)
      generated.insert(compose->get<std::string>().substr(prefix.size()));
  }
  // Equality fails in both directions, for a generated icon no declaration names and for a
  // declared one no description makes.
  EXPECT_EQ(generated, declared);
}

}  // namespace
