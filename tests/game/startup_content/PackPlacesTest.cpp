// The places for a location's shields and robots: every view that shows them one by one (the
// map's and the play screen's counters, the scene-complete and restart dialogs) holds exactly as
// many as a location of the level set has, so none is left over empty and none is missing.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "PackRun.h"

namespace {

namespace fs = std::filesystem;

struct List {
  std::string file;
  std::string component;
  std::string field;
  std::size_t size;
};

void Collect(const nlohmann::json& node, const std::string& file, std::vector<List>& lists) {
  static const std::regex field("(specialItems|bonusItems)(Filled)?");
  if (node.is_object()) {
    for (const auto& [name, value] : node.items()) {
      if (value.is_array() && std::regex_match(name, field))
        lists.push_back({file, node.value("type", std::string()), name, value.size()});
      Collect(value, file, lists);
    }
  } else if (node.is_array()) {
    for (const nlohmann::json& item : node) Collect(item, file, lists);
  }
}

TEST(PackPlaces, EveryListOfShieldOrRobotPlacesHoldsOnePerItemOfALocation) {
  const nlohmann::json config =
      nlohmann::json::parse(PackTest::ReadText(PackTest::BuiltPack() / "Resources" / "Levels.SE" / "Scenes" / "scene_config.json"));
  const std::map<std::string, std::size_t> perLocation = {
      {"specialItems", config.at("maxSpecialItemsInScene").get<std::size_t>()},
      {"bonusItems", config.at("maxBonusItemsInScene").get<std::size_t>()}};

  std::vector<List> lists;
  for (const char* folder : {"Resources", "Scenes"})
    for (const auto& entry : fs::recursive_directory_iterator(PackTest::SourceTree() / "content" / folder))
      if (entry.is_regular_file() && entry.path().extension() == ".json")
        Collect(PackTest::ReadDescriptions(entry.path()), entry.path().filename().string(), lists);

  std::map<std::string, int> viewsOf;
  for (const List& list : lists) {
    const std::string kind = list.field.substr(0, list.field.find("Filled"));
    EXPECT_EQ(list.size, perLocation.at(kind)) << list.file << " " << list.component << "." << list.field;
    ++viewsOf[list.file];
  }
  // The views that show the places, so a renamed field does not leave this test looking at nothing.
  for (const char* file : {"map.json", "HudSceneDesktop.json", "DialogSceneComplete.json", "DialogRestartSceneLevels.json"})
    EXPECT_GE(viewsOf[file], 2) << file;
}

}  // namespace
