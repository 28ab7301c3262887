// Every findable object of every location of the pack (listed items, the drag-to-target pair,
// shields, robots and hidden characters) lies whole on the screen and clear of the heads-up
// display, desktop and mobile, on every screen the display is laid out for: 4:3, 16:10, 16:9 and
// a 20:9 phone. The object is its traced collider as the layout places it; the display is every
// picture it shows when a level starts (the lens, which the player moves, aside).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "HudFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "testkit/ParamName.h"

namespace {

using Json = nlohmann::json;
using Param = std::tuple<std::string, std::string>;  // variant, screen

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return Json::parse(in);
}

// Every picture the display shows at the start of a level, as screen rects.
void CollectParts(const Engine::SceneObject& object, std::vector<std::pair<std::string, Engine::Rect>>& out) {
  if (!object.ActiveInHierarchy() || object.Name() == "Magnify") return;
  if (const auto* image = object.GetComponent<Engine::UI::Image>(); image && object.GetLayoutRect())
    out.emplace_back(object.Name(), Engine::UI::RectUtility::ScreenRect(*object.GetLayoutRect()));
  for (int i = 0; i < object.ChildCount(); ++i) CollectParts(*object.GetChild(i), out);
}

struct Findable {
  std::string location;
  std::string name;
  std::vector<Engine::Vector3> outline;  // world units
};

// The layout's objects with an item component, each with its sprite's traced outline placed as
// the layout places it (pivot in the middle, 100 pixels a unit, turned about its position).
std::vector<Findable> FindablesOf(const std::filesystem::path& resources, const std::string& location) {
  std::vector<Findable> out;
  const Json layout = ReadJson(resources / "Scenes" / (location + ".json"));
  std::function<void(const Json&)> walk = [&](const Json& node) {
    for (const Json& child : node.value("children", Json::array())) {
      float x = 0, y = 0, degrees = 0;
      std::string sprite;
      bool findable = false;
      for (const Json& c : child.value("components", Json::array())) {
        const std::string type = c.value("type", "");
        if (type == "Transform" && c.contains("position")) {
          x = c["position"][0].get<float>();
          y = c["position"][1].get<float>();
          degrees = c.value("rotation", 0.0f);
        }
        if (type == "SpriteRenderer") sprite = c.value("sprite", "");
        if (type.rfind("Game.", 0) == 0 && type.find("Item") != std::string::npos && type != "Game.ItemBase") findable = true;
      }
      if (findable) {
        const Json sidecar = ReadJson(resources / (sprite + ".png.json"));
        std::ifstream png(resources / (sprite + ".png"), std::ios::binary);
        unsigned char header[24] = {};
        png.read(reinterpret_cast<char*>(header), sizeof header);
        const auto be = [&](int at) { return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]); };
        const float w = be(16), h = be(20);
        const float a = degrees * 3.14159265f / 180.0f;
        Findable f{location, child.at("name"), {}};
        for (const Json& p : sidecar.at("outline")) {
          const float u = (p[0].get<float>() - w / 2) / 100, v = (p[1].get<float>() - h / 2) / 100;
          f.outline.push_back({x + u * std::cos(a) - v * std::sin(a), y + u * std::sin(a) + v * std::cos(a), 0});
        }
        out.push_back(std::move(f));
      }
      walk(child);
    }
  };
  walk(layout.at("$template"));
  return out;
}

class FindablesClearOfHud : public HudTest::HudFixture, public ::testing::WithParamInterface<Param> {
 protected:
  FindablesClearOfHud() : HudFixture(HudTest::ScreenOf(std::get<1>(GetParam()))) {}
  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NE(MakeHud(std::get<0>(GetParam())), nullptr);
  }
};

TEST_P(FindablesClearOfHud, EveryFindableIsWholeOnTheScreenAndUnderNoPartOfTheDisplay) {
  std::vector<std::pair<std::string, Engine::Rect>> parts;
  CollectParts(*hud->Owner(), parts);
  ASSERT_GE(parts.size(), 6u) << "the bars and counters";

  const std::filesystem::path resources = std::filesystem::path(SEEKSCAPE_CONTENT_DIR) / "Resources";
  const Json infos = ReadJson(resources / "Levels.SE/Scenes/scene_infos.json");
  for (const Json& info : infos.at("sceneInfos")) {
    const std::string location = info.at("name");
    std::set<std::string> checked;
    for (const Findable& f : FindablesOf(resources, location)) {
      ASSERT_GE(f.outline.size(), 3u) << f.location << " " << f.name;
      float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
      for (const Engine::Vector3& p : f.outline) {
        const Engine::Vector3 s = mainCamera->WorldToScreenPoint(p);
        left = std::min(left, s.x), right = std::max(right, s.x), bottom = std::min(bottom, s.y), top = std::max(top, s.y);
      }
      EXPECT_TRUE(left >= 0 && bottom >= 0 && right <= screen.x && top <= screen.y)
          << f.location << " " << f.name << " leaves the screen: " << left << ".." << right << " x " << bottom << ".." << top;
      for (const auto& [part, r] : parts)
        EXPECT_FALSE(left < r.x + r.width && r.x < right && bottom < r.y + r.height && r.y < top)
            << f.location << " " << f.name << " lies under " << part;
      checked.insert(f.name);
    }
    // Every item a set lists was among them.
    const Json layout = ReadJson(resources / "Scenes" / (location + ".json"));
    for (const Json& c : layout.at("$template").at("components"))
      for (const Json& set : c.value("sets", Json::array()))
        for (const Json& item : set.at("itemsById")) EXPECT_EQ(checked.count(item.get<std::string>()), 1u) << location << " " << item;
  }
}

INSTANTIATE_TEST_SUITE_P(VariantsAndScreens, FindablesClearOfHud,
                         ::testing::Combine(::testing::Values("HudSceneDesktop", "HudSceneMobile"),
                                            ::testing::Values("1600x1200", "2560x1600", "1920x1080", "2400x1080")),
                         Testkit::NameBy([](const Param& p) { return std::get<0>(p) + "_" + std::get<1>(p); }));

}  // namespace
