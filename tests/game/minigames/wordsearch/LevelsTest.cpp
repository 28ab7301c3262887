// The word search levels of the content pack: each word list (the level's own and each
// language's) holds grid words only, and its stored seed places every chosen word where it reads
// from one place alone (tools/wordsearch chooses such seeds).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/MiniGames/WordSearch/Rules.h"

namespace MiniGames::WordSearch {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<std::string> WordsOf(const Json& list) {
  std::vector<std::string> out;
  for (const Json& w : list["words"]) out.push_back(w["word"]);
  return out;
}

void ExpectPlayable(const Json& file, const Json& list, const std::string& what) {
  SCOPED_TRACE(what);
  GridSpec spec;
  spec.maxRows = file["maxRows"];
  spec.maxCols = file["maxCols"];
  spec.maxWords = file["maxWords"];
  spec.fillEmptyWithRandom = file.value("fillEmptyWithRandom", true);
  spec.words = WordsOf(list);
  EXPECT_FALSE(Validate(spec).has_value()) << Validate(spec).value_or("");
  const Rules rules(spec, list["seed"].get<std::int32_t>());
  EXPECT_TRUE(rules.Dropped().empty());
  EXPECT_TRUE(rules.GetGenerated().isUnique);
  EXPECT_EQ(static_cast<int>(rules.Words().size()), std::min<int>(spec.maxWords, static_cast<int>(spec.words.size())));
}

TEST(WordSearchLevels, EveryStoredSeedPlacesEveryWordOfEveryLanguage) {
  const fs::path folder = fs::path(SEEKSCAPE_SOURCE_DIR) / "content/Resources/Levels.SE/Main/wordsearch";
  int levels = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    const Json file = Json::parse(in);
    ExpectPlayable(file, file, entry.path().filename().string());
    ASSERT_TRUE(file.contains("languages"));
    for (const Json& list : file["languages"]) ExpectPlayable(file, list, entry.path().filename().string() + " " + list["language"].get<std::string>());
    ++levels;
  }
  EXPECT_GE(levels, 2);
}

}  // namespace
}  // namespace MiniGames::WordSearch
