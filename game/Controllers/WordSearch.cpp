/*
 * Runs a word search level from the choice of a word list to the win. StartFlow generates the grid
 * through the rules, builds a cell and a letter tile for each position and lists the words in the
 * panel. A drag then passes through three handlers: mouse down sets the start tile, mouse enter
 * extends the selection along a valid line, and mouse up asks the rules whether the selected cells
 * form a word. The handlers share startTile_, endTile_, selectedTiles_ and one reusable line;
 * hints run beside them on their own timer.
 */
#include "game/Controllers/WordSearch.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Localization.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/WordSearch/CharacterSet.h"
#include "game/MiniGames/WordSearch/CharacterTile.h"
#include "game/MiniGames/WordSearch/GridMesh.h"
#include "game/MiniGames/WordSearch/GridTile.h"
#include "game/MiniGames/WordSearch/PanelWord.h"
#include "game/MiniGames/WordSearch/WordList.h"
#include "game/Views/WordSearch.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::WordSearch, "Controllers.WordSearch");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> WordSearch::log = Loomlog::LogManager::GetLogger("WordSearch");

using MiniGames::WordSearch::Cell;
using MiniGames::WordSearch::CharacterTile;
using MiniGames::WordSearch::GridMesh;
using MiniGames::WordSearch::GridTile;
using MiniGames::WordSearch::PanelWord;
using MiniGames::WordSearch::Rules;

namespace {

std::string CurrentLanguage() { return Engine::Text::Localization::Current().CurrentLanguageCode(); }

// The sizes are compared first because std::equal takes no end for b and would read past a shorter
// one. The casts matter too: std::toupper is undefined for a negative char. "Cat" equals "CAT",
// but not "CATS".
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

void RemoveChildren(Engine::LayoutRect* layer) {
  if (!layer) return;
  Engine::SceneObject* owner = layer->Owner();
  // Goes from the last child to the first, since each is destroyed at once and the later ones
  // would move down: going upwards would skip every other child.
  for (int i = owner->ChildCount() - 1; i >= 0; --i) Engine::SceneObject::DestroyImmediate(owner->GetChild(i));
}

Engine::SceneObject* OwnerOf(Engine::LayoutRect* layer, Engine::SceneObject* fallback) { return layer ? layer->Owner() : fallback; }

}  // namespace

WordSearch::WordSearch() : MiniGameBase(HelpId) {}
WordSearch::~WordSearch() = default;

void WordSearch::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "wordSearchView", wordSearchView);
  ctx.ReadAsset(data, "wordList", wordList);
  ctx.ReadAsset(data, "characterSet", characterSet);
  ctx.ReadAsset(data, "gridTilePrefab", gridTilePrefab);
  ctx.ReadAsset(data, "characterTilePrefab", characterTilePrefab);
  ctx.ReadAsset(data, "gridMeshPrefab", gridMeshPrefab);
  ctx.ReadAsset(data, "gridMeshFoundPrefab", gridMeshFoundPrefab);
  ctx.ReadAsset(data, "panelWordPrefab", panelWordPrefab);
  ctx.Read(data, "maxWords", maxWords);
  ctx.Read(data, "tileSize", tileSize);
  ctx.Read(data, "foundScore", foundScore);
}

void WordSearch::Start() { StartFlow().Forget(); }

// Checks each level in the current language and with maxWords, the same input StartFlow then
// builds the rules from, so a list is judged by the words that will be played.
MiniGames::WordList* WordSearch::ChooseLayout() {
  const std::string language = CurrentLanguage();
  return ChooseLevel(wordList, [this, language](const MiniGames::WordList& level) {
    return MiniGames::WordSearch::Validate(level.Spec(level.ForLanguage(language), maxWords));
  });
}

Engine::Task<void> WordSearch::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::WordSearch* view = wordSearchView.Get();
  wordList = ChooseLayout();
  if (!view || !wordList || !characterSet || !gridTilePrefab || !characterTilePrefab || !gridMeshPrefab || !gridMeshFoundPrefab ||
      !panelWordPrefab) {
    RefuseLevel(view, *log, "its view, its level or its templates");
    co_return;
  }
  const MiniGames::WordList::Words words = wordList->ForLanguage(CurrentLanguage());
  rules_ = std::make_unique<Rules>(wordList->Spec(words, maxWords), words.seed);
  const MiniGames::WordSearch::Generated& generated = rules_->GetGenerated();
  log->Debug("usedCharacters = {UsedCharactersCount}", static_cast<int>(generated.usedCharacters.size()));
  for (std::size_t i = 0; i < generated.solutionCounts.size(); ++i)
    log->Information("{GridWordWord} solutionCount {SolutionCount}", generated.words[i].word, generated.solutionCounts[i]);
  log->Information("CreateBoard result {Result} attempts {NumAttempts}", generated.isUnique, 1);
  // A word that found no place is logged and does not stop the level. The exception object is only
  // passed to the log, not thrown. The panel and total_ are filled from Words().
  for (const std::string& dropped : rules_->Dropped())
    log->Error(std::invalid_argument("word without a place"), "the word {Word} found no place in the grid of seed {Seed}: it is left out",
               dropped, words.seed);
  for (const MiniGames::WordSearch::GridWord& word : rules_->Words())
    log->Information("word {Word} from r {Row} c {Col} to r {EndRow} c {EndCol}",
                     {word.word, word.cells.front().row, word.cells.front().col, word.cells.back().row, word.cells.back().col});

  // The order matters: ClearGrid empties the layers and lists that SetupBoard fills, and ShowBoard
  // then reads the letters SetupBoard has put on the tiles.
  ClearGrid();
  SetupBoard();
  ShowBoard();
  FillPanel();
  total_ = static_cast<int>(rules_->Words().size());
  if (UI::UIButton* hint = view->HintButton()) {
    hint->onClick.ReplaceListeners([this] { OnHintButtonClicked(); });
  }
  view->ShowScore(0, false);
  view->ShowRemain(total_, total_);
  if (gameManager) view->SetBackground(gameManager->CurrentStateInfo().MiniGameBackground());
  Setup(*view, [this](bool isInteractable) { OnPause(isInteractable); });
  for (CharacterTile* tile : tiles_) tile->ShowDebug(false);
  // A level whose every word was left out has nothing to find: it is won as it starts.
  if (rules_->GetIsWon()) Win();
}

void WordSearch::ClearGrid() {
  Views::WordSearch* view = wordSearchView.Get();
  for (Engine::LayoutRect* layer : {view->Shadows(), view->Grid(), view->Tiles(), view->Lines(), view->Highlights(), view->WordList()})
    RemoveChildren(layer);
  tiles_.clear();
  gridTiles_.clear();
  panelWords_.clear();
  // The line's object was a child of the Lines layer just emptied, so the pointer must go as well;
  // CreateGridLine then makes a new one.
  selectedLine_ = nullptr;
}

// Centres the grid on zero by starting half a tile in from its edge. With 4 rows of height 100, y
// starts at 50 - 200 = -150 and goes on to -50, 50 and 150, so row 0 has the lowest y. Tiles are
// stored row by row, and GetTile counts on that order.
void WordSearch::SetupBoard() {
  Views::WordSearch* view = wordSearchView.Get();
  const MiniGames::WordSearch::Grid& grid = rules_->GetGrid();
  float y = tileSize.y * 0.5f - tileSize.y * static_cast<float>(grid.Rows()) * 0.5f;
  for (int i = 0; i < grid.Rows(); ++i, y += tileSize.y) {
    float x = tileSize.x * 0.5f - tileSize.x * static_cast<float>(grid.Cols()) * 0.5f;
    for (int j = 0; j < grid.Cols(); ++j, x += tileSize.x) {
      Engine::SceneObject* cellObject = Engine::Instantiate(*gridTilePrefab, OwnerOf(view->Grid(), Owner()));
      Engine::SceneObject* letterObject = Engine::Instantiate(*characterTilePrefab, OwnerOf(view->Tiles(), Owner()));
      GridTile* gridTile = cellObject ? cellObject->GetComponent<GridTile>() : nullptr;
      CharacterTile* tile = letterObject ? letterObject->GetComponent<CharacterTile>() : nullptr;
      // A failed cell can't simply be skipped as FillPanel does with a word: a gap in tiles_ would
      // make GetTile return the wrong tile for the cells after it.
      if (!gridTile || !tile) throw std::runtime_error("the word search cell templates lack their components");
      gridTile->Setup({x, y}, [this](CharacterTile& t) { OnCharacterTileMouseDown(t); }, [this](CharacterTile& t) { OnCharacterTileMouseUp(t); },
                      [this](CharacterTile& t) { OnCharacterTileMouseEnter(t); });
      gridTile->ReParentShadow(OwnerOf(view->Shadows(), nullptr));
      gridTile->ReParentHighlight(OwnerOf(view->Highlights(), nullptr));
      cellObject->SetName("r: " + std::to_string(i) + ", c: " + std::to_string(j));
      gridTiles_.push_back(gridTile);
      tile->Setup({x, y});
      tile->Row = i;
      tile->Col = j;
      tile->SetLetter(grid.Letter(i, j));
      tile->SetIsWordTile(grid.GetIsWordTile(i, j));
      // Each half of a cell points to the other: mouse up reaches the cell through the letter tile
      // to mark it found.
      tile->gridTile = gridTile;
      gridTile->characterTile = tile;
      tiles_.push_back(tile);
    }
  }
}

void WordSearch::ShowBoard() {
  for (CharacterTile* tile : tiles_) {
    if (tile->IsEmpty()) continue;
    // A letter the character set lacks keeps the template's look, but its object is still named
    // after it.
    if (const MiniGames::WordSearch::CharacterInfo* info = characterSet->Of(tile->Letter())) tile->SetCharacter(info->Character, info->Highlight);
    tile->Owner()->SetName(std::string(1, tile->Letter()));
  }
}

void WordSearch::FillPanel() {
  Views::WordSearch* view = wordSearchView.Get();
  const std::vector<Engine::Sprite*> sprites = characterSet->CharacterSprites();
  for (const MiniGames::WordSearch::GridWord& word : rules_->Words()) {
    Engine::SceneObject* object = Engine::Instantiate(*panelWordPrefab, OwnerOf(view->WordList(), Owner()));
    PanelWord* entry = object ? object->GetComponent<PanelWord>() : nullptr;
    if (!entry) continue;
    entry->Setup(word.word, sprites);
    panelWords_.push_back(entry);
  }
}

// Row 2, column 3 of a grid with 10 columns is entry 23. A cell outside the grid gives null, as
// does a call before the rules exist.
CharacterTile* WordSearch::GetTile(int row, int col) const {
  if (!rules_ || !rules_->GetGrid().GetIsInside(row, col)) return nullptr;
  return tiles_[static_cast<std::size_t>(row * rules_->GetGrid().Cols() + col)];
}

std::optional<std::string> WordSearch::HintWord() const {
  return hintWord_ ? std::optional<std::string>(hintWord_->word) : std::nullopt;
}

void WordSearch::OnFadeInComplete() {
  if (Views::WordSearch* view = wordSearchView.Get()) view->FadeIn([this] { ShowFirstRunHelp(); });
}

// The highlights are cleared on resuming as well as on pausing.
void WordSearch::OnPause(bool isInteractable) {
  for (GridTile* tile : gridTiles_) {
    tile->SetIsInteractable(isInteractable);
    tile->ClearHighlight();
  }
}

void WordSearch::OnCharacterTileMouseDown(CharacterTile& characterTile) {
  log->ForMethodContext("OnCharacterTileMouseDown")
      ->Debug("down {CharacterTileName} r {CharacterTileRow} c {CharacterTileCol}", characterTile.Owner()->Name(), characterTile.Row,
              characterTile.Col);
  if (!rules_ || !GetIsPlaying()) return;
  ClearHint();
  // Must run before the list is emptied, since it finds the highlighted tiles through
  // selectedTiles_.
  ClearSelectionHighlights();
  selectedTiles_.clear();
  isDragging_ = true;
  startTile_ = &characterTile;
  endTile_ = nullptr;
  characterTile.ShowHighlight();
  CreateGridLine(characterTile);
  PlaySfx("tab_click");
}

// One line object serves every drag: it is made on the first press and later only shown again,
// moved to the start tile and reset to no length and no turn. Its outer size is half a tile's
// width, so 40 for tiles 80 wide. If the template gives no GridMesh, the drag works without a
// line.
void WordSearch::CreateGridLine(CharacterTile& characterTile) {
  if (!selectedLine_) {
    Engine::SceneObject* object = Engine::Instantiate(*gridMeshPrefab, OwnerOf(wordSearchView->Lines(), Owner()));
    selectedLine_ = object ? object->GetComponent<GridMesh>() : nullptr;
    if (!selectedLine_) return;
    selectedLine_->SetOuter(tileSize.x * 0.5f);
  }
  selectedLine_->Owner()->SetActive(true);
  Engine::LayoutRect* rect = selectedLine_->Owner()->GetLayoutRect();
  rect->SetAnchoredPosition(characterTile.Position());
  rect->SetLocalEulerZ(0);
  selectedLine_->SetLength(0);
}

// Entering a tile that makes no valid line with the start changes nothing, so the last valid
// selection stays and is the one judged on release. For a valid one the whole selection is rebuilt
// from the start tile, which lets the player shorten the line or swing it round.
void WordSearch::OnCharacterTileMouseEnter(CharacterTile& characterTile) {
  if (!isDragging_ || !startTile_ || &characterTile == endTile_) return;
  const Cell start{startTile_->Row, startTile_->Col};
  const Cell end{characterTile.Row, characterTile.Col};
  if (!Rules::GetIsValidMove(start, end)) return;
  ClearSelectionHighlights();
  endTile_ = &characterTile;
  selectedTiles_.clear();
  for (const Cell& cell : Rules::GetTiles(start, end)) selectedTiles_.push_back(GetTile(cell.row, cell.col));
  for (CharacterTile* tile : selectedTiles_) tile->ShowHighlight();
  if (selectedLine_) {
    selectedLine_->Owner()->GetLayoutRect()->SetLocalEulerZ(Rules::GetAngle(start, end));
    // The distance between the two tiles' positions, so a diagonal comes out longer: with tiles 80
    // x 80, three steps along a row give 240 and three diagonal steps about 339.
    selectedLine_->SetLength((characterTile.Position() - startTile_->Position()).Magnitude());
  }
  PlaySfx("tab_click");
}

// The tile under the release is ignored; what counts is the last valid end tile. A press without
// one is dropped as no selection. The line is only hidden, not reset, because CreateGridLineFound
// copies its place, turn and length afterwards. startTile_ is cleared at the very end since
// OnWordFound places the score by it.
void WordSearch::OnCharacterTileMouseUp(CharacterTile& /*characterTile*/) {
  isDragging_ = false;
  if (selectedLine_) selectedLine_->Owner()->SetActive(false);
  if (!startTile_) return;
  startTile_->ClearHighlight();
  if (!endTile_ || endTile_ == startTile_) {
    startTile_ = endTile_ = nullptr;
    ClearSelectionHighlights();
    selectedTiles_.clear();
    return;
  }
  ClearSelectionHighlights();
  std::vector<Cell> cells;
  for (CharacterTile* tile : selectedTiles_) cells.push_back({tile->Row, tile->Col});
  // These letters only name the line left on the board; the word that scores is the one Select
  // returns.
  const std::string selected = rules_->Spell(cells);
  if (const std::optional<std::string> word = rules_->Select(cells)) {
    OnWordFound(*word);
    for (CharacterTile* tile : selectedTiles_)
      if (tile->gridTile) tile->gridTile->SetFound();
    PlaySfx("mahjong_matched");
    CreateGridLineFound(selected);
  }
  startTile_ = endTile_ = nullptr;
  selectedTiles_.clear();
}

void WordSearch::CreateGridLineFound(const std::string& selected) {
  if (!selectedLine_) return;
  Engine::SceneObject* object = Engine::Instantiate(*gridMeshFoundPrefab, OwnerOf(wordSearchView->Lines(), Owner()));
  GridMesh* line = object ? object->GetComponent<GridMesh>() : nullptr;
  if (!line) return;
  object->SetName(selected);
  // Puts the found line first among its siblings, ahead of the line being dragged.
  object->SetAsFirstSibling();
  const Engine::LayoutRect* from = selectedLine_->Owner()->GetLayoutRect();
  Engine::LayoutRect* rect = object->GetLayoutRect();
  rect->SetAnchoredPosition(from->AnchoredPosition());
  rect->SetLocalEulerZ(from->LocalEulerZ());
  line->SetOuter(selectedLine_->Outer());
  line->SetLength(selectedLine_->Length());
}

// Expects rules_->Select to have accepted the word already, since both the remaining count and the
// test for the win are read from the rules.
void WordSearch::OnWordFound(const std::string& word) {
  log->ForMethodContext("OnWordFound")->Information("word found {Word}", word);
  if (startTile_) ShowScoreFloat(foundScore, startTile_->Owner()->GetTransform()->Position());
  score += foundScore;
  viewBase->ShowScore(score, true);
  PlaySfx("QEV_item_found");
  // The entry is looked up by its object's name, which must therefore match the word apart from
  // case. It leaves the list once found, so it can't be matched twice. A word FillPanel made no
  // entry for still scores.
  auto it = std::find_if(panelWords_.begin(), panelWords_.end(),
                         [&](PanelWord* entry) { return EqualsIgnoringCase(entry->Owner()->Name(), word); });
  if (it != panelWords_.end()) {
    (*it)->OnWordFound();
    panelWords_.erase(it);
  }
  wordSearchView->ShowRemain(static_cast<int>(rules_->WordsToFind().size()), total_);
  if (rules_->GetIsWon()) Win();
}

void WordSearch::OnHintButtonClicked() {
  if (!rules_ || rules_->GetIsWon()) return;
  // A press the cool-down or a pause refuses draws nothing.
  if (!RequestHint(GetIsHintAvailable())) return;
  PlaySfx("hint");
  // The earlier hint goes first, while hintWord_ still tells which tiles it lit.
  ClearHint();
  hintWord_ = rules_->Hint();
  if (!hintWord_) return;
  log->Debug("hint {Word}", hintWord_->word);
  for (const Cell& cell : hintWord_->cells)
    if (CharacterTile* tile = GetTile(cell.row, cell.col)) tile->ShowHint(true);
  ShowHintTimer(++hintSerial_).Forget();
}

// Each hint has its own serial, and a timer clears the hint only if no later one has been shown.
// If hint 2 appears while the timer of hint 1 is running, that timer wakes with 1 against 2 and
// leaves the new hint alone.
Engine::Task<void> WordSearch::ShowHintTimer(int serial) {
  co_await Engine::Tasks::Delay(hintTimer, Engine::GetDestroyCancellationToken(*this));
  if (serial == hintSerial_) ClearHint();
}

// May be called at any time: with no hint on show it returns before the sound. So a timer that
// ends after a press has already cleared its hint does nothing.
void WordSearch::ClearHint() {
  if (!hintWord_) return;
  PlaySfx("QEV_hint");
  for (const Cell& cell : hintWord_->cells)
    if (CharacterTile* tile = GetTile(cell.row, cell.col)) tile->ShowHint(false);
  hintWord_ = nullptr;
}

// Leaves the list itself filled, because mouse up still reads the cells from it after the
// highlights are gone; the callers empty it when they are done.
void WordSearch::ClearSelectionHighlights() {
  for (CharacterTile* tile : selectedTiles_) tile->ClearHighlight();
}

}  // namespace Controllers
