#pragma once
// A word search level: the grid's size, how its spare cells are filled, the words to hide and the
// seed that places them, once per language (the words of another language need a seed of their
// own). `maxWords`, when above 0, is how many words the level chooses instead of the screen's.
#include <cstdint>
#include <string>
#include <vector>

#include "game/MiniGames/MiniGameLayoutBase.h"
#include "game/MiniGames/WordSearch/GridGenerator.h"

namespace MiniGames {

class WordList : public MiniGameLayoutBase {
 public:
  struct Words {
    std::string language;  // empty: the level's own words, played in every other language
    std::int32_t seed = 0;
    std::vector<std::string> words;
  };

  std::int32_t seed = 0;
  int maxRows = 0;
  int maxCols = 0;
  int maxWords = 0;
  bool fillEmptyWithRandom = true;
  std::vector<std::string> words;
  std::vector<Words> languages;

  // The words and seed of a language, the level's own when it has none for it.
  Words ForLanguage(const std::string& language) const;
  WordSearch::GridSpec Spec(const Words& words, int screenMaxWords) const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames
