#pragma once
// The word search screen: a grid of letters made from the level's seed and words, and the word
// panel. A drag from a first letter to a last one along a row, a column or a diagonal selects the
// letters between; a selection that spells a word still to find, either way round, finds it: the
// cells are marked, a line stays over them, the panel strikes the word through and the score
// grows. A hint makes the letters of one word still to find pulse. Won when every word is found.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/WordSearch/Rules.h"

namespace Engine {
class Template;
}
namespace MiniGames {
class WordList;
namespace WordSearch {
class CharacterSet;
class CharacterTile;
class GridMesh;
class GridTile;
class PanelWord;
}  // namespace WordSearch
}  // namespace MiniGames
namespace Views {
class WordSearch;
}

namespace Controllers {

class WordSearch final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "wordsearch";

  WordSearch();
  ~WordSearch() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnCharacterTileMouseDown(MiniGames::WordSearch::CharacterTile& characterTile);
  void OnCharacterTileMouseEnter(MiniGames::WordSearch::CharacterTile& characterTile);
  void OnCharacterTileMouseUp(MiniGames::WordSearch::CharacterTile& characterTile);
  void OnHintButtonClicked();

  // Read by tests and scripted runs.
  const MiniGames::WordSearch::Rules* GetRules() const { return rules_.get(); }
  MiniGames::WordSearch::CharacterTile* GetTile(int row, int col) const;
  const std::vector<MiniGames::WordSearch::CharacterTile*>& SelectedTiles() const { return selectedTiles_; }
  const std::vector<MiniGames::WordSearch::PanelWord*>& PanelWords() const { return panelWords_; }
  std::optional<std::string> HintWord() const;
  MiniGames::WordSearch::GridMesh* SelectedLine() const { return selectedLine_; }
  bool GetIsDragging() const { return isDragging_; }

  Engine::Ref<Views::WordSearch> wordSearchView;
  MiniGames::WordList* wordList = nullptr;
  MiniGames::WordSearch::CharacterSet* characterSet = nullptr;
  const Engine::Template* gridTilePrefab = nullptr;
  const Engine::Template* characterTilePrefab = nullptr;
  const Engine::Template* gridMeshPrefab = nullptr;
  const Engine::Template* gridMeshFoundPrefab = nullptr;
  const Engine::Template* panelWordPrefab = nullptr;
  int maxWords = 8;
  Engine::Vector2 tileSize{100, 100};
  int foundScore = 100;

 protected:
  void Start() override;
  void OnFadeInComplete() override;
  bool GetIsHintAvailable() const override { return rules_ && !rules_->GetIsWon(); }

 private:
  Engine::Task<void> StartFlow();
  Engine::Task<void> ShowHintTimer(int hintSerial);
  MiniGames::WordList* ChooseLayout();
  void ClearGrid();
  void SetupBoard();
  void ShowBoard();
  void FillPanel();
  void OnPause(bool isInteractable);
  void CreateGridLine(MiniGames::WordSearch::CharacterTile& characterTile);
  void CreateGridLineFound(const std::string& selected);
  void OnWordFound(const std::string& word);
  void ClearHint();
  void ClearSelectionHighlights();

  std::unique_ptr<MiniGames::WordSearch::Rules> rules_;
  std::vector<MiniGames::WordSearch::CharacterTile*> tiles_;
  std::vector<MiniGames::WordSearch::GridTile*> gridTiles_;
  std::vector<MiniGames::WordSearch::PanelWord*> panelWords_;
  std::vector<MiniGames::WordSearch::CharacterTile*> selectedTiles_;
  MiniGames::WordSearch::CharacterTile* startTile_ = nullptr;
  MiniGames::WordSearch::CharacterTile* endTile_ = nullptr;
  MiniGames::WordSearch::GridMesh* selectedLine_ = nullptr;
  const MiniGames::WordSearch::GridWord* hintWord_ = nullptr;
  bool isDragging_ = false;
  int hintSerial_ = 0;
  int total_ = 0;
};

}  // namespace Controllers
