// The pack's pager arrows: every arrow a pager turns off at its first or last page (the carousels
// of the language and display dialogs, the achievements' pages, the help's tabs and pages) has a
// disabled look of its own, a picture the pack holds, so that an arrow at the end shows grey; and
// the settings carousels' arrows are the achievements pager's: the round page button with its
// triangle, not pictures of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PackRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The object at a "$ref" path ("Panel/Carousel/Prev") below a template's root.
const Json* Find(const Json& root, const std::string& path) {
  const Json* node = &root;
  std::istringstream parts(path);
  for (std::string name; std::getline(parts, name, '/');) {
    const Json* next = nullptr;
    if (const auto children = node->find("children"); children != node->end())
      for (const Json& child : *children)
        if (child.is_object() && child.value("name", std::string()) == name) next = &child;
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

std::optional<std::string> Sprite(const Json& object, const std::string& type) {
  for (const Json& c : object.value("components", Json::array()))
    if (c.is_object() && c.value("type", std::string()) == type && c.contains("sprite")) return c["sprite"].get<std::string>();
  return std::nullopt;
}

struct Look {
  std::string normal;
  std::string disabled;
};

// An arrow's normal and disabled pictures: its own, or its button template's with the instance's
// overrides of its root.
Look LookOf(const Json& arrow) {
  Look look;
  if (const auto t = arrow.find("template"); t != arrow.end()) {
    const Json root = PackTest::ReadDescriptions(PackTest::BuiltPack() / "Resources" / (t->get<std::string>() + ".json"))["$template"];
    look = {Sprite(root, "Image").value_or(""), Sprite(root, "UI.UIButtonDisable").value_or("")};
    const Json over = arrow.value("overrides", Json::object()).value("", Json::object());
    look.normal = over.value("Image", Json::object()).value("sprite", look.normal);
    look.disabled = over.value("UI.UIButtonDisable", Json::object()).value("sprite", look.disabled);
    return look;
  }
  return {Sprite(arrow, "Image").value_or(""), Sprite(arrow, "UI.UIButtonDisable").value_or("")};
}

// The "$ref" paths of the arrows every pager component of a template names.
void CollectArrows(const Json& node, std::vector<std::string>& out) {
  if (node.is_object()) {
    for (const char* key : {"prevButton", "nextButton", "prevButtonContainer", "nextButtonContainer"})
      if (const auto it = node.find(key); it != node.end() && it->is_object() && it->contains("$ref"))
        out.push_back((*it)["$ref"].get<std::string>());
    for (const auto& [key, value] : node.items()) CollectArrows(value, out);
  } else if (node.is_array()) {
    for (const Json& item : node) CollectArrows(item, out);
  }
}

TEST(PackPagerArrows, EveryPagerArrowHasADisabledLookOfItsOwn) {
  struct Case {
    std::string dialog;
    std::size_t arrows;
  };
  const std::vector<Case> cases = {
      {"DialogSettingsLanguages", 2}, {"DialogSettingsVideo", 2}, {"DialogAchievements", 4}, {"DialogHelp", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    const Json root = PackTest::ReadDescriptions(PackTest::BuiltPack() / "Resources" / "Dialogs" / (c.dialog + ".json"))["$template"];
    std::vector<std::string> arrows;
    CollectArrows(root, arrows);
    EXPECT_EQ(arrows.size(), c.arrows);
    for (const std::string& path : arrows) {
      SCOPED_TRACE(path);
      const Json* arrow = Find(root, path);
      ASSERT_NE(arrow, nullptr);
      const Look look = LookOf(*arrow);
      EXPECT_FALSE(look.disabled.empty()) << "no disabled look";
      EXPECT_NE(look.disabled, look.normal) << "an arrow at the end would look active";
      EXPECT_TRUE(fs::exists(PackTest::BuiltPack() / "Resources" / (look.disabled + ".png"))) << look.disabled;
    }
  }
}

TEST(PackPagerArrows, TheSettingsCarouselsHaveTheAchievementsPagersArrows) {
  auto arrowsOf = [](const std::string& dialog) {
    const Json root = PackTest::ReadDescriptions(PackTest::BuiltPack() / "Resources" / "Dialogs" / (dialog + ".json"))["$template"];
    std::vector<std::string> paths;
    CollectArrows(root, paths);
    std::vector<Json> arrows;
    for (const std::string& path : paths)
      if (const Json* arrow = Find(root, path)) arrows.push_back(*arrow);
    return arrows;
  };
  // The achievements' page arrows, by name.
  std::map<std::string, Json> pager;
  for (const Json& arrow : arrowsOf("DialogAchievements")) pager[arrow.value("name", std::string())] = arrow;
  ASSERT_EQ(pager.count("Prev"), 1u);
  ASSERT_EQ(pager.count("Next"), 1u);
  auto caption = [](const Json& arrow) {
    return arrow.value("overrides", Json::object()).value("Label", Json::object()).value("Label", Json::object()).value(
        "text", std::string());
  };
  for (const char* dialog : {"DialogSettingsLanguages", "DialogSettingsVideo"}) {
    SCOPED_TRACE(dialog);
    const std::vector<Json> arrows = arrowsOf(dialog);
    ASSERT_EQ(arrows.size(), 2u);
    for (const Json& arrow : arrows) {
      SCOPED_TRACE(arrow.value("name", std::string()));
      ASSERT_EQ(pager.count(arrow.value("name", std::string())), 1u);
      const Json& same = pager[arrow.value("name", std::string())];
      EXPECT_EQ(arrow.value("template", std::string()), same.value("template", std::string()));
      EXPECT_EQ(LookOf(arrow).normal, LookOf(same).normal);
      EXPECT_EQ(caption(arrow), caption(same));
    }
  }
}

}  // namespace
