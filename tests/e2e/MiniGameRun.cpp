#include "MiniGameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "PngCompare.h"

namespace E2e {

namespace fs = std::filesystem;

void ExpectAPicture(const fs::path& shot, int width, int height, const std::string& area) {
  Image image;
  std::string error;
  ASSERT_TRUE(LoadPng(shot, image, &error)) << shot << ": " << error;
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  const char* dir = std::getenv("SEEKSCAPE_SHOTS_DIR");
  if (!dir || !*dir) return;
  const fs::path out = fs::path(dir) / area;
  fs::create_directories(out);
  fs::copy_file(shot, out / shot.filename(), fs::copy_options::overwrite_existing);
}

int StoredTotalScore(const fs::path& dataDir) {
  for (const fs::directory_entry& entry : fs::directory_iterator(dataDir)) {
    const fs::path progress = entry.path() / "player_progress.json";
    if (!entry.is_directory() || !fs::exists(progress)) continue;
    std::ifstream in(progress);
    return nlohmann::json::parse(in).value("totalScore", -1);
  }
  return -1;
}

std::size_t CountOf(const std::string& text, const std::string& fragment) {
  std::size_t n = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

}  // namespace E2e
