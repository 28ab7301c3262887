// wordsearch_levels: checks or chooses the seeds of word search levels.
//
//   wordsearch_levels [--fix] [--from N] LEVEL.json...
//
// A seed is good when the grid it makes holds every chosen word, each readable from one place
// only (a palindrome from both its ends). Without --fix the tool reports each word list's seed and
// exits 1 when one is bad; with --fix it replaces a bad seed by the first good one from N (default
// 1) and rewrites the file. The level's own words and each language's list are checked apart.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/MiniGames/WordSearch/GridGenerator.h"

namespace {

using Json = nlohmann::json;
namespace Ws = MiniGames::WordSearch;

constexpr int DefaultMaxWords = 8;
constexpr std::int32_t LastSeed = 1000000;

std::vector<std::string> Words(const Json& list) {
  std::vector<std::string> out;
  for (const Json& entry : list.value("words", Json::array())) out.push_back(entry.value("word", std::string()));
  return out;
}

// Why the seed is bad, or empty when it is good.
std::string Problem(const Ws::GridSpec& spec, std::int32_t seed) {
  for (const std::string& word : spec.words)
    if (!Ws::GetIsGridWord(word)) return "the word \"" + word + "\" holds more than the letters A to Z";
  MiniGames::SeededRandom random(seed);
  const Ws::Generated out = Ws::Generate(spec, random);
  for (const Ws::GridWord& word : out.words)
    if (!word.GetIsPlaced()) return "the word " + word.word + " finds no place";
  if (!out.isUnique) return "a word reads from more than one place";
  return {};
}

bool Settle(Json& list, const Ws::GridSpec& base, std::int32_t from, bool fix, const std::string& what) {
  Ws::GridSpec spec = base;
  spec.words = Words(list);
  const std::int32_t seed = list.value("seed", 0);
  const std::string problem = Problem(spec, seed);
  if (problem.empty()) {
    std::cout << what << ": seed " << seed << " is good\n";
    return true;
  }
  std::cout << what << ": seed " << seed << " is bad (" << problem << ")\n";
  if (!fix) return false;
  for (std::int32_t candidate = from; candidate < LastSeed; ++candidate) {
    if (!Problem(spec, candidate).empty()) continue;
    list["seed"] = candidate;
    std::cout << what << ": seed " << candidate << " chosen\n";
    return true;
  }
  std::cout << what << ": no good seed below " << LastSeed << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool fix = false;
  std::int32_t from = 1;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fix") {
      fix = true;
    } else if (arg == "--from" && i + 1 < argc) {
      from = static_cast<std::int32_t>(std::strtol(argv[++i], nullptr, 10));
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "usage: wordsearch_levels [--fix] [--from N] LEVEL.json...\n";
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::cerr << "usage: wordsearch_levels [--fix] [--from N] LEVEL.json...\n";
    return 2;
  }
  bool good = true;
  for (const std::string& file : files) {
    Json level;
    try {
      std::ifstream in(file);
      level = Json::parse(in);
    } catch (const std::exception& e) {
      std::cerr << file << ": " << e.what() << "\n";
      return 2;
    }
    Ws::GridSpec spec;
    spec.maxRows = level.value("maxRows", 0);
    spec.maxCols = level.value("maxCols", 0);
    spec.fillEmptyWithRandom = level.value("fillEmptyWithRandom", true);
    spec.maxWords = level.value("maxWords", 0) > 0 ? level.value("maxWords", 0) : DefaultMaxWords;
    bool fileGood = Settle(level, spec, from, fix, file);
    if (level.contains("languages"))
      for (Json& list : level["languages"]) fileGood = Settle(list, spec, from, fix, file + " [" + list.value("language", std::string()) + "]") && fileGood;
    if (fix && fileGood) {
      std::ofstream out(file);
      out << level.dump(1) << "\n";
    }
    good = good && fileGood;
  }
  return good ? 0 : 1;
}
