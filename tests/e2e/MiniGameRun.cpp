#include "MiniGameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "PngCompare.h"

namespace E2e {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

void Keep(const fs::path& shot) {
  const char* dir = std::getenv("SEEKSCAPE_SHOTS_DIR");
  if (!dir || !*dir || !fs::exists(shot)) return;
  const fs::path out = fs::path(dir) / "minigames";
  fs::create_directories(out);
  fs::copy_file(shot, out / shot.filename(), fs::copy_options::overwrite_existing);
}

// The profile's file of that name, or none.
fs::path ProfileFile(const fs::path& data, const std::string& name) {
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const fs::path file = entry.path() / name;
    if (entry.is_directory() && fs::exists(file)) return file;
  }
  return {};
}

}  // namespace

void ExpectAMiniGamePicture(const fs::path& shot, int width, int height) {
  Image image;
  std::string error;
  ASSERT_TRUE(LoadPng(shot, image, &error)) << shot << ": " << error;
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  Keep(shot);
}

int StoredTotalScore(const fs::path& data) {
  const fs::path progress = ProfileFile(data, "player_progress.json");
  if (progress.empty()) return -1;
  std::ifstream in(progress);
  return Json::parse(in).value("totalScore", -1);
}

void SetProfileLanguage(const fs::path& data, const std::string& code) {
  const fs::path file = ProfileFile(data, "player_settings.json");
  ASSERT_FALSE(file.empty()) << "no profile in " << data;
  Json settings;
  {
    std::ifstream in(file);
    settings = Json::parse(in);
  }
  settings["languageCode"] = code;
  std::ofstream(file) << settings.dump(4);
}

}  // namespace E2e
