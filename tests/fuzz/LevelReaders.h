#pragma once
// What the fuzz targets and the corpus replay check of the mini-game level readers: a level file
// is read as its screen reads it (the data asset of its "$type", over the content pack's own
// assets), its problem is asked for, and a level without one is set up and played a little by
// the game's rules. Any input is read without a crash, within bounded time and memory; and what
// the reader lets through holds the rules' own promises (checked below, game by game).
// Each check returns an empty text, or what went wrong.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "engine/authoring/Blueprint.h"
#include "engine/authoring/Json.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/MiniGames/Jigsaw/JigsawPieces.h"
#include "game/MiniGames/Jigsaw/Rules.h"
#include "game/MiniGames/Mahjong/Rules.h"
#include "game/MiniGames/Mahjong/TileLayout.h"
#include "game/MiniGames/Match3/Match3Layout.h"
#include "game/MiniGames/Match3/Rules.h"
#include "game/MiniGames/Solitaire/Rules.h"
#include "game/MiniGames/Solitaire/SolitaireLayout.h"
#include "game/MiniGames/SolitaireMatch/Rules.h"
#include "game/MiniGames/SolitaireMatch/SolitaireMatchLayout.h"
#include "game/MiniGames/Tile/Board.h"
#include "game/MiniGames/TileNeighbour/TileLayout.h"
#include "game/MiniGames/TileRotation/TileLayout.h"
#include "game/MiniGames/TileSwap/TileLayout.h"
#include "game/MiniGames/WordSearch/Rules.h"
#include "game/MiniGames/WordSearch/WordList.h"
#include "game/Playkit/Random.h"

namespace LevelFuzz {

// The run the readers load the level's assets in: a runtime over the content pack in `root`
// (the source tree's, whose data assets are in git; its pictures are made at build time, so a
// level reads here without them, alike in the fuzz targets and the suites).
class Pack {
 public:
  explicit Pack(const std::filesystem::path& root) { runtime_.System<Engine::ResourceSystem>().SetContentRoot(root); }

 private:
  Engine::Runtime runtime_;
};

// The data asset the text names by "$type", read as the engine reads a level file; none when the
// text is no JSON object of a known type, or of a type other than T.
template <class T>
std::unique_ptr<T> ReadLevel(std::string_view text) {
  auto file = std::make_shared<Engine::Authoring::Detail::SourceFile>(
      Engine::Authoring::Detail::SourceFile{"Levels/fuzz.json", std::string(text)});
  std::string error;
  nlohmann::json doc = Engine::Authoring::ParseJson(file->text, file->name, error);
  if (!doc.is_object()) return nullptr;
  const auto typeName = doc.find("$type");
  if (typeName == doc.end() || !typeName->is_string()) return nullptr;
  const Engine::Authoring::AssetType* type = Engine::Authoring::AssetRegistry::Find(typeName->get<std::string>());
  if (!type || type != Engine::Authoring::AssetRegistry::FindByType(typeid(T))) return nullptr;
  auto source = std::make_shared<Engine::Authoring::Detail::AssetSource>(
      Engine::Authoring::Detail::AssetSource{file, std::move(doc)});
  std::unique_ptr<Engine::DataAsset> asset = Engine::Authoring::AssetRegistry::Read(*type, source, "Levels/fuzz", "fuzz", {});
  return std::unique_ptr<T>(static_cast<T*>(asset.release()));
}

// A seed for the play of a check, from the text: the same input plays the same way.
inline std::int32_t SeedOf(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return static_cast<std::int32_t>(h & 0x7fffffff);
}

// --- Match-3: the screen's check, then, while the game goes on, the rules settle after the start
// and after each of a few swaps of the strongest candidate (or taps of it, in tap mode): a board
// that never settles would hang the screen.
inline std::string CheckMatch3(std::string_view text) {
  namespace M = MiniGames::Match3;
  const auto layout = ReadLevel<M::Match3Layout>(text);
  if (!layout) return {};
  const auto* scoring = Engine::Resources::Load<M::Scoring>("MiniGames/Match3/scoring");
  if (layout->Problem(scoring)) return {};
  Playkit::Random random(SeedOf(text));
  M::Rules rules(layout->GetLevel(scoring), M::Settings{}, random);
  rules.FillTargets(3);
  const auto settle = [&rules] {
    for (int step = 0; step < 1200; ++step) {
      rules.Advance(0.05f);
      (void)rules.TakeEvents();
      if (rules.GetIsSettled() || rules.GetOutcome() != M::Rules::Outcome::Playing) return true;
    }
    return false;
  };
  rules.Start();
  if (!settle()) return "the board did not settle after the start";
  for (int swap = 0; swap < 3 && rules.GetOutcome() == M::Rules::Outcome::Playing; ++swap) {
    rules.FindAllAvailableMatches();
    if (rules.AvailableMatches().empty()) break;
    const M::TilePair pair = rules.AvailableMatches().front();
    const M::Tile* a = rules.GetBoard().Find(pair.first);
    const M::Tile* b = rules.GetBoard().Find(pair.second);
    if (!a || !b) return "a candidate names a piece that is not on the board";
    const int bRow = b->row, bCol = b->col;
    rules.Press(a->row, a->col);
    rules.Over(bRow, bCol);
    rules.Release();
    if (!settle()) return "the board did not settle after a swap";
  }
  return {};
}

// --- word search: every word the rules placed spells itself along its cells and is found by a
// drag over them; the hints name words still to find.
inline std::string CheckWordSearch(std::string_view text) {
  namespace W = MiniGames::WordSearch;
  const auto level = ReadLevel<MiniGames::WordList>(text);
  if (!level) return {};
  for (const std::string language : {"", "de"}) {
    const MiniGames::WordList::Words words = level->ForLanguage(language);
    const W::GridSpec spec = level->Spec(words, 8);
    if (W::Validate(spec)) continue;
    W::Rules rules(spec, words.seed);
    for (const W::GridWord& word : rules.Words()) {
      if (rules.Spell(word.cells) != word.word) return "the word " + word.word + " does not read from its cells";
      if (rules.Select(word.cells) != word.word) return "a drag over " + word.word + " does not find it";
    }
    if (!rules.GetIsWon()) return "the words found leave the level unwon";
    if (rules.Hint()) return "a hint with every word found";
  }
  return {};
}

// --- the picture tiles: the board holds every cell's tile; the swap deal starts no tile home, the
// neighbour deal leaves every free tile a partner, and putting every tile home upright wins.
inline std::string CheckTiles(std::string_view text) {
  namespace T = MiniGames::Tile;
  Playkit::Random random(SeedOf(text));
  const auto finish = [](T::Board& board) -> std::string {
    // Each tile exchanged into its home and turned upright: the board ends completed.
    for (int tile = 0; tile < board.TileCount(); ++tile) {
      if (board.GetIsLocked(tile)) continue;
      if (const auto other = board.TileAt(board.HomeOf(tile)); other && *other != tile) board.Exchange(tile, *other);
      for (int turn = 0; turn < board.AngleCount() && !board.GetIsLocked(tile); ++turn) board.Turn(tile);
    }
    return board.GetIsCompleted() ? std::string() : "the board is not completed with every tile home";
  };
  // The swap screen's play area, in canvas units.
  constexpr T::Point kPlayArea{2300, 1240};
  if (const auto swap = ReadLevel<MiniGames::TileSwap::TileLayout>(text)) {
    const T::Point size{swap->tileSize.x, swap->tileSize.y};
    if (T::ValidateSwapBoard(kPlayArea, size)) return {};
    const T::BoardSize shape = T::GetSwapBoardSize(kPlayArea, size);
    T::Board board(T::SwapCells(shape.rows, shape.cols), 1);
    const std::vector<int> order = T::SwapShuffle(board.TileCount(), random);
    board.Arrange(order);
    for (int tile = 0; tile < board.TileCount(); ++tile)
      if (board.GetIsHome(tile)) return "the swap deal starts a tile home";
    return finish(board);
  }
  const auto turning = [&](const MiniGames::TileRotation::TileLayout& level, bool isNeighbour) -> std::string {
    if (level.ValidateBoard()) return {};
    const int angles = static_cast<int>(T::GetAngles(level.Steps()).size());
    T::Board board(T::GridCells(level.MaxRows(), level.MaxCols()), angles);
    if (board.TileCount() != level.MaxRows() * level.MaxCols()) return "the board lacks tiles";
    if (isNeighbour) {
      T::NeighbourShuffle(board, level.MaxRows(), level.MaxCols(), random);
      for (int tile : board.FreeTiles())
        if (board.FreeCount() > 1 && T::GetPartners(board, level.MaxRows(), level.MaxCols(), tile).empty())
          return "a free tile has no partner";
    } else {
      const std::vector<int> start = T::StartAngleIndices(board.TileCount(), angles, random);
      for (int tile = 0; tile < board.TileCount(); ++tile) board.SetAngleIndex(tile, start[static_cast<std::size_t>(tile)]);
    }
    return finish(board);
  };
  if (const auto neighbour = ReadLevel<MiniGames::TileNeighbour::TileLayout>(text)) return turning(*neighbour, true);
  if (const auto rotation = ReadLevel<MiniGames::TileRotation::TileLayout>(text)) return turning(*rotation, false);
  return {};
}

// --- Mahjong: over the pack's tile sets, an accepted level is dealt along its saved pairing, so
// taking the saved pairs in order matches every one and empties the board.
inline std::string CheckMahjong(std::string_view text) {
  namespace J = MiniGames::Mahjong;
  const auto layout = ReadLevel<J::TileLayout>(text);
  if (!layout) return {};
  const auto* sets = Engine::Resources::Load<J::TileSets>("MiniGames/Mahjong/tile_sets");
  if (!sets) return "the pack has no tile sets";
  const std::vector<J::SetInfo> catalogue = sets->GetCatalogue();
  const J::Level level = layout->GetLevel();
  if (J::Validate(level, catalogue)) return {};
  Playkit::Random random(SeedOf(text));
  J::Rules rules(level, catalogue, random);
  for (std::size_t k = 0; k + 2 < level.pairIndices.size(); k += 3) {
    rules.UpdateFreeTiles();
    const int a = level.pairIndices[k + 1], b = level.pairIndices[k + 2];
    if (rules.Select(a).kind != J::Rules::Selection::Kind::First) return "a saved pair's first tile is not free";
    if (rules.Select(b).kind != J::Rules::Selection::Kind::Matched) return "a saved pair does not match";
  }
  return rules.GetIsWon() ? std::string() : "the saved pairs leave tiles on the board";
}

// --- the card games: an accepted table is dealt whole, and following the hints only ever plays
// legal moves, each taking a card off the table or the reserve, until the game ends.
inline std::string CheckCards(std::string_view text) {
  namespace S = MiniGames::Solitaire;
  namespace P = MiniGames::SolitaireMatch;
  if (const auto layout = ReadLevel<S::SolitaireLayout>(text)) {
    std::unique_ptr<S::Rules> rules;
    try {
      rules = std::make_unique<S::Rules>(layout->GetLevel(), S::Scoring{});
    } catch (const std::exception&) {
      return {};  // refused: the screen plays its own level
    }
    if (rules->Table().Size() != static_cast<int>(layout->layout.size())) return "the table lacks cards";
    rules->Start();
    const int moves = rules->Table().Size() + static_cast<int>(layout->reserve.size());
    for (int move = 0; move <= moves; ++move) {
      const auto hint = rules->NextHint();
      if (!hint) return rules->GetIsComplete() || rules->GetIsOutOfMoves() ? std::string() : "no hint while the game goes on";
      if (hint->pile == S::CardRef::Pile::Reserve) {
        if (!rules->Draw()) return "a hinted draw from an empty reserve";
      } else if (rules->Play(hint->index).outcome != S::Rules::Outcome::Played) {
        return "a hinted card does not play";
      }
    }
    return rules->GetIsComplete() || rules->GetIsOutOfMoves() ? std::string() : "the game goes on past every card";
  }
  if (const auto layout = ReadLevel<P::SolitaireMatchLayout>(text)) {
    std::unique_ptr<P::Rules> rules;
    try {
      rules = std::make_unique<P::Rules>(layout->GetLevel(), 100);
    } catch (const std::exception&) {
      return {};
    }
    if (rules->Table().Size() != static_cast<int>(layout->layout.size())) return "the table lacks cards";
    rules->Start();
    for (int pair = 0; pair <= rules->Table().Size() / 2; ++pair) {
      const auto hint = rules->NextHint();
      if (!hint) return {};
      const int before = rules->Table().Count();
      rules->Select(hint->First());
      if (rules->Select(hint->Second()).outcome != P::Rules::Outcome::Matched) return "a hinted pair does not match";
      if (rules->Table().Count() != before - 2) return "a matched pair stays on the table";
    }
    return rules->Table().Count() == 0 || rules->GetHints().empty() ? std::string() : "pairs are left past every card";
  }
  return {};
}

// --- the jigsaw: an accepted level deals every piece into the trays once, and pieces put at their
// solved places join every neighbour they have there.
inline std::string CheckJigsaw(std::string_view text) {
  namespace G = MiniGames::Jigsaw;
  const auto level = ReadLevel<G::JigsawPieces>(text);
  if (!level) return {};
  constexpr int kTrays = 2;
  if (level->GetBoardProblem(kTrays)) return {};
  // The pieces' sizes are the board template's; one size for all, as the pack's masks have.
  std::vector<G::PieceSpec> specs;
  const Engine::Vector2 board = level->BoardSize();
  const float side = std::max(board.x, board.y) / 4;
  for (const auto& info : level->JigsawPieceInfos()) specs.push_back({info.position, {side, side}});
  G::Settings settings;
  settings.rotationStep = level->RotationStep();
  G::Rules rules(std::move(specs), settings, Playkit::Bounds{{0, 0, 0}, {board.x / 2, board.y / 2, 0}});
  std::vector<bool> hasNeighbour;
  for (const auto& piece : rules.Pieces()) hasNeighbour.push_back(!piece.adjacent.empty());
  Playkit::Random random(SeedOf(text));
  rules.Deal(kTrays, true, level->RotationWeight(), random, [&random] { return static_cast<float>(random.NextDouble()); });
  std::vector<int> dealt;
  for (int tray = 0; tray < rules.TrayCount(); ++tray) dealt.insert(dealt.end(), rules.Tray(tray).begin(), rules.Tray(tray).end());
  std::sort(dealt.begin(), dealt.end());
  std::vector<int> all(static_cast<std::size_t>(rules.PieceCount()));
  std::iota(all.begin(), all.end(), 0);
  if (dealt != all) return "the deal does not put every piece into the trays once";
  for (int piece = 0; piece < rules.PieceCount(); ++piece) {
    const Engine::Vector2 home = rules.GetPiece(piece).lockedPosition;
    rules.LiftFromTray(piece, home);
    rules.Rotate(piece, 0);
    rules.Drop(piece);
  }
  for (int piece = 0; piece < rules.PieceCount(); ++piece)
    if (hasNeighbour[static_cast<std::size_t>(piece)] && !rules.GroupOf(piece))
      return "a piece at its solved place joins none of its neighbours";
  return {};
}

}  // namespace LevelFuzz
