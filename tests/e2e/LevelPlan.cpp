#include "tests/e2e/LevelPlan.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

namespace E2e {

using Json = nlohmann::json;

LevelLayout ReadLevelLayout(const std::filesystem::path& content, const std::string& location) {
  LevelLayout layout;
  std::ifstream in(content / "Resources" / "Scenes" / (location + ".json"));
  const Json file = Json::parse(in);
  std::function<void(const Json&)> walk = [&](const Json& node) {
    for (const Json& child : node.value("children", Json::array())) {
      for (const Json& component : child.value("components", Json::array())) {
        if (component.value("type", "") == "Transform" && component.contains("position"))
          layout.positions[child.at("name")] = {component["position"][0].get<float>(), component["position"][1].get<float>()};
        if (component.value("type", "") == "Game.InteractiveStartItem")
          layout.endItems[child.at("name")] = component.value("endItemId", "");
      }
      walk(child);
    }
  };
  walk(file.at("$template"));
  return layout;
}

std::string Pixel(const std::pair<float, float>& p) {
  return std::to_string(std::lround(640 + p.first * 50)) + " " + std::to_string(std::lround(400 - p.second * 50));
}

std::string LineAfter(const std::string& log, const std::string& marker) {
  const auto at = log.find(marker);
  if (at == std::string::npos) return {};
  const auto end = log.find('\n', at);
  return log.substr(at + marker.size(), end - at - marker.size());
}

std::vector<std::string> Words(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::stringstream in(text);
  for (std::string w; std::getline(in, w, separator);)
    if (!w.empty()) words.push_back(w);
  return words;
}

std::vector<std::string> SelectedItems(const std::string& log) {
  std::vector<std::string> items;
  for (const std::string& set : Words(LineAfter(log, "selected sets "), ' '))
    for (const std::string& item : Words(set.substr(set.find('=') + 1), ',')) items.push_back(item);
  return items;
}

LevelPlan TapsFor(const std::filesystem::path& content, const std::string& location, const std::string& log,
                  bool mobile, float startAt) {
  const LevelLayout layout = ReadLevelLayout(content, location);
  LevelPlan plan;
  plan.listItems = SelectedItems(log);
  std::vector<std::string> targets = plan.listItems;
  for (const std::string& placed : Words(LineAfter(log, "Scene \u25BA placed "), ' ')) targets.push_back(placed);
  float t = startAt;
  std::ostringstream script;
  for (const std::string& target : targets) {
    const auto at = layout.positions.find(target);
    if (at == layout.positions.end()) continue;
    if (const auto end = layout.endItems.find(target); end != layout.endItems.end()) {
      script << t << " drag " << Pixel(at->second) << " " << Pixel(layout.positions.at(end->second)) << " 0.4\n";
      t += 0.6f;
    } else {
      script << t << (mobile ? " tap " : " click ") << Pixel(at->second) << "\n";
    }
    t += 0.7f;
  }
  // The result tally (or the out-of-time notice) closes with the back key once it has counted
  // its rows.
  t += 9.0f;
  script << t << " key Escape\n";
  plan.script = script.str();
  plan.endsAt = t;
  return plan;
}

}  // namespace E2e
