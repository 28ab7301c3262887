/*
 * Helpers that check a run's screenshot, count fragments of its log and look up a component's
 * authored values in a scene file.
 */
#include "MiniGameRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "PngCompare.h"
#include "RunBinary.h"

namespace E2e {

namespace fs = std::filesystem;

void ExpectAPicture(const fs::path& shot, int width, int height, const std::string& area) {
  Image image;
  std::string error;
  // A failed load leaves only this function, before the copy is kept; the calling test runs on.
  ASSERT_TRUE(LoadPng(shot, image, &error)) << shot << ": " << error;
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  KeepShot(shot, area);
}

std::size_t CountOf(const std::string& text, const std::string& fragment) {
  std::size_t n = 0;
  // Stepping by one counts overlaps: "aa" is found twice in "aaa".
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

nlohmann::json SceneComponent(const std::string& scene, const std::string& type) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Scenes" / (scene + ".json"));
  // Comments are accepted, and malformed JSON gives a discarded value instead of throwing, so the
  // walk finds nothing and null is returned.
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, false, true);
  nlohmann::json found;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    // Once a match is held, the remaining siblings return at once, so a later one cannot replace
    // it.
    if (!found.is_null()) return;
    if (node.is_object()) {
      if (node.value("type", "") == type) {
        found = node;
        return;
      }
      for (const auto& [key, value] : node.items()) walk(value);
    } else if (node.is_array()) {
      for (const nlohmann::json& item : node) walk(item);
    }
  };
  walk(file);
  return found;
}

}  // namespace E2e
