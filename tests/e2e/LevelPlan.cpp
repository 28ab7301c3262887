#include "tests/e2e/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/PngCompare.h"

namespace E2e {

using Json = nlohmann::json;

namespace {

using Point = std::pair<float, float>;

bool Inside(const std::vector<Point>& ring, Point p) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const auto [xi, yi] = ring[i];
    const auto [xj, yj] = ring[j];
    if ((yi > p.second) != (yj > p.second) && p.first < (xj - xi) * (p.second - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

float EdgeDistance(const std::vector<Point>& ring, Point p) {
  float best = 1e30f;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const float dx = ring[i].first - ring[j].first, dy = ring[i].second - ring[j].second;
    const float length = dx * dx + dy * dy;
    float t = length > 0 ? ((p.first - ring[j].first) * dx + (p.second - ring[j].second) * dy) / length : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    best = std::min(best, std::hypot(p.first - ring[j].first - t * dx, p.second - ring[j].second - t * dy));
  }
  return best;
}

// The point of a picture's outline deepest inside it (pixels, origin bottom-left): a tap at the
// middle of the box misses a thin, slanted object whose middle is see-through.
std::optional<Point> DeepestPoint(const std::vector<Point>& ring) {
  if (ring.size() < 3) return std::nullopt;
  float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f;
  for (const auto& [x, y] : ring) {
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  }
  std::optional<Point> best;
  float depth = -1;
  constexpr int kSteps = 32;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      const Point p{left + (right - left) * static_cast<float>(i) / kSteps, bottom + (top - bottom) * static_cast<float>(j) / kSteps};
      if (!Inside(ring, p)) continue;
      if (const float d = EdgeDistance(ring, p); d > depth) depth = d, best = p;
    }
  return best;
}

// Where on an object a tap lands inside its outline, in world units; its position without an
// outline.
Point TapPoint(const std::filesystem::path& resources, const std::string& sprite, Point position, float degrees) {
  const std::filesystem::path picture = resources / (sprite + ".png");
  std::ifstream in(picture.string() + ".json");
  if (!in) return position;
  const Json sidecar = Json::parse(in);
  std::vector<Point> ring;
  for (const Json& p : sidecar.value("outline", Json::array())) ring.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
  const auto deepest = DeepestPoint(ring);
  Image image;
  if (!deepest || !LoadPng(picture, image)) return position;
  const Point size{static_cast<float>(image.width), static_cast<float>(image.height)};
  const float perUnit = sidecar.value("pixelsPerUnit", 100.0f);
  const Json pivot = sidecar.value("pivot", Json::array({0.5, 0.5}));
  const float x = (deepest->first - pivot.at(0).get<float>() * size.first) / perUnit;
  const float y = (deepest->second - pivot.at(1).get<float>() * size.second) / perUnit;
  const float a = degrees * 3.14159265f / 180.0f;
  return {position.first + x * std::cos(a) - y * std::sin(a), position.second + x * std::sin(a) + y * std::cos(a)};
}

}  // namespace

LevelLayout ReadLevelLayout(const std::filesystem::path& content, const std::string& location) {
  LevelLayout layout;
  const std::filesystem::path resources = content / "Resources";
  std::ifstream in(resources / "Scenes" / (location + ".json"));
  const Json file = Json::parse(in);
  std::function<void(const Json&)> walk = [&](const Json& node) {
    for (const Json& child : node.value("children", Json::array())) {
      std::optional<Point> position;
      float rotation = 0;
      std::string sprite;
      for (const Json& component : child.value("components", Json::array())) {
        const std::string type = component.value("type", "");
        if (type == "Transform" && component.contains("position")) {
          position = Point{component["position"][0].get<float>(), component["position"][1].get<float>()};
          rotation = component.value("rotation", 0.0f);
        }
        if (type == "SpriteRenderer") sprite = component.value("sprite", "");
        if (type == "Game.InteractiveStartItem") layout.endItems[child.at("name")] = component.value("endItemId", "");
      }
      if (position) layout.positions[child.at("name")] = sprite.empty() ? *position : TapPoint(resources, sprite, *position, rotation);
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
                  bool mobile, float startAt, bool placedBeforeTheLast) {
  const LevelLayout layout = ReadLevelLayout(content, location);
  LevelPlan plan;
  plan.listItems = SelectedItems(log);
  std::vector<std::string> targets = plan.listItems;
  const auto at = placedBeforeTheLast && !targets.empty() ? targets.end() - 1 : targets.end();
  const std::vector<std::string> placed = Words(LineAfter(log, "Scene \u25BA placed "), ' ');
  targets.insert(at, placed.begin(), placed.end());
  float t = startAt;
  std::ostringstream script;
  for (const std::string& target : targets) {
    const auto at = layout.positions.find(target);
    if (at == layout.positions.end()) continue;
    if (const auto end = layout.endItems.find(target); end != layout.endItems.end()) {
      script << t << " drag " << Pixel(at->second) << " " << Pixel(layout.positions.at(end->second)) << " 0.4\n";
      plan.finds.push_back({t + 0.4f, target});
      t += 0.6f;
    } else {
      script << t << (mobile ? " tap " : " click ") << Pixel(at->second) << "\n";
      plan.finds.push_back({t, target});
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
