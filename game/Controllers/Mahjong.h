#pragma once
// The Mahjong solitaire screen: a board of stacked tiles built from the level's layout and dealt
// along its saved pairing, so it can always be cleared. The player takes matching pairs of free
// tiles (nothing on top, one long side open) until the board is empty; the win follows one second
// after the last pair. A hint makes an available pair shine, cycling through the pairs best first;
// the reshuffle button re-deals the tiles left; a board with no pair left re-deals on its own
// after a notice, or ends the level when no clearable re-deal is found.
//
// One flow at a time holds the board (a reshuffle, the dead end): while it runs, no press reaches
// the tiles, and only the flow that took the board gives it back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/Mahjong/Rules.h"

namespace Engine {
class Template;
}
namespace MiniGames::Mahjong {
class Grid;
class Tile;
class TileLayout;
class TileSets;
}  // namespace MiniGames::Mahjong
namespace Views {
class Mahjong;
}

namespace Controllers {

class Mahjong final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "mahjong";

  Mahjong();
  ~Mahjong() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnSelectedTileEvent(MiniGames::Mahjong::Tile& tile);
  void OnHintButtonClicked();
  void OnReshuffleButtonClicked();

  // Read by tests and scripted runs.
  const MiniGames::Mahjong::Rules* GetRules() const { return rules_.get(); }
  MiniGames::Mahjong::Tile* TileAt(int index) const;
  std::optional<MiniGames::Mahjong::TilePair> HintPair() const { return hintPair_; }
  bool GetIsBoardHeld() const { return isBoardHeld_; }
  bool GetIsBoardInteractable() const { return isBoardInteractable_; }
  MiniGames::Mahjong::TileLayout* Level() const { return tileLayout; }
  // The tile's home on the board, in canvas units from the board's origin.
  Engine::Vector2 GridToLocalPosition(const MiniGames::Mahjong::TilePosition& position) const;

  Engine::Ref<Views::Mahjong> mahjongView;
  MiniGames::Mahjong::TileSets* tileSets = nullptr;
  MiniGames::Mahjong::TileLayout* tileLayout = nullptr;
  MiniGames::Mahjong::Grid* grid = nullptr;
  const Engine::Template* tileTemplate = nullptr;
  float delay = 0.2f;
  float durationIn = 0.3f;
  float durationPosition = 0.3f;
  float timeStep = 0.02f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutBack;
  float shuffleIn = 0.3f;
  float shuffleOut = 0.4f;
  bool animateIn = false;
  Engine::Vector2 flyInFrom{1700, 0};
  int numAttempts = 10;

 protected:
  void Start() override;
  void OnFadeInComplete() override;
  bool GetIsHintAvailable() const override;

 private:
  Engine::Task<void> StartFlow();
  MiniGames::Mahjong::TileLayout* ChooseLayout(const std::vector<MiniGames::Mahjong::SetInfo>& catalogue);
  void BuildBoard();
  void ApplyFaces(bool updateFace);
  void ShowHelp();
  void CountTiles() const;
  void UpdateAvailableMatches();
  // After every change of the board: the free flags, the pairs, and the dead end when tiles are
  // left without a pair. True when the dead end begins.
  bool UpdateTiles();
  void OnMatch(int a, int b, int points);
  void UpdateScore(Engine::Vector3 position, int points);
  void OnPause(bool isInteractable);
  void SetBoardInteractable(bool isInteractable);
  void ShowHint();
  void ClearHints();
  void EnableHint(bool isEnabled);
  Engine::Task<void> ShowHintTimer(int serial);
  // An empty board is judged a second after its last pair; then the win dialog follows after the
  // screen's completed delay.
  Engine::Task<void> CheckIsCompleted();
  Engine::Task<void> DoReshuffle();
  Engine::Task<void> StartShuffle();
  Engine::Task<void> ShowDialogReshuffle();
  void ClearSelection();
  void ReleaseBoard();
  Engine::Sprite* FaceOf(int tile) const;

  std::unique_ptr<MiniGames::Mahjong::Rules> rules_;
  std::vector<Engine::Ref<MiniGames::Mahjong::Tile>> tiles_;
  std::optional<MiniGames::Mahjong::TilePair> hintPair_;
  int hintSerial_ = 0;
  bool isBoardHeld_ = false;
  bool isBoardInteractable_ = false;
  bool isReleased_ = false;
  int activeTiles_ = 0;
  Engine::Tweening::Sequence master_;
};

}  // namespace Controllers
