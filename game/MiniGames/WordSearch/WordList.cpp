/*
 * Loads a word search level and turns it into the input for grid generation. ForLanguage picks a
 * word set with its seed, and Spec combines that set's words with the level's grid settings. The
 * seed is not part of the spec, so the caller must take it from the same chosen set.
 */
#include "game/MiniGames/WordSearch/WordList.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::WordList, "MiniGames.WordList");

namespace MiniGames {

namespace {
// A missing or non-array "words" gives an empty list. Each entry starts from a fresh string, so
// nothing carries over from the one before.
std::vector<std::string> ReadWords(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  std::vector<std::string> out;
  if (auto it = data.find("words"); it != data.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      std::string word;
      ctx.Read(entry, "word", word);
      out.push_back(word);
    }
  }
  return out;
}
}  // namespace

// The match is exact and the first entry wins. The fallback carries an empty language name, which
// tells the caller that the level's own words were used.
WordList::Words WordList::ForLanguage(const std::string& language) const {
  for (const Words& entry : languages)
    if (entry.language == language) return entry;
  return {std::string(), seed, words};
}

WordSearch::GridSpec WordList::Spec(const Words& chosen, int screenMaxWords) const {
  WordSearch::GridSpec spec;
  spec.maxRows = maxRows;
  spec.maxCols = maxCols;
  // A level value of 8 beats a screen value of 10; 0 or less takes the screen's 10.
  spec.maxWords = maxWords > 0 ? maxWords : screenMaxWords;
  spec.fillEmptyWithRandom = fillEmptyWithRandom;
  spec.words = chosen.words;
  return spec;
}

void WordList::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameLayoutBase::Deserialize(data, ctx);
  ctx.Read(data, "seed", seed);
  ctx.Read(data, "maxRows", maxRows);
  ctx.Read(data, "maxCols", maxCols);
  ctx.Read(data, "maxWords", maxWords);
  ctx.Read(data, "fillEmptyWithRandom", fillEmptyWithRandom);
  words = ReadWords(data, ctx);
  // Cleared so that reading the object again replaces the language sets instead of adding to them.
  languages.clear();
  if (auto it = data.find("languages"); it != data.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      Words w;
      ctx.Read(entry, "language", w.language);
      ctx.Read(entry, "seed", w.seed);
      w.words = ReadWords(entry, ctx);
      languages.push_back(std::move(w));
    }
  }
}

}  // namespace MiniGames
