#pragma once
// The block-slide screen: blocks on a 6 x 6 board, each dragged along its axis slides as far as it
// can; once nothing stands between the key and the exit at the right end of its row, the key can
// be dragged out, which wins. Restart puts the level's layout back. The hint shows the next slide
// of a shortest solution (solved in the background, kept, and solved again after a slide off it).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/BlockSlide/Rules.h"
#include "game/MiniGames/BlockSlide/Solver/Solver.h"

namespace Engine {
class Template;
}
namespace MiniGames {
class BlockSlideLayout;
namespace BlockSlide {
class Block;
class HintBlock;
}  // namespace BlockSlide
}  // namespace MiniGames
namespace Views {
class BlockSlide;
}

namespace Controllers {

class BlockSlide final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "blockslide";

  BlockSlide();
  ~BlockSlide() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnDragEvent(MiniGames::BlockSlide::Block& block, MiniGames::BlockSlide::Solver::Block::Direction direction);
  void OnRestartButtonClicked();
  void OnHintButtonClicked();

  // The centre of the block's footprint at a cell, the board centred on the grid's origin, y up.
  Engine::Vector2 GetPosition(const MiniGames::BlockSlide::Block& block, int row, int col) const;

  // Read by tests and scripted runs.
  const MiniGames::BlockSlide::Rules* GetRules() const { return rules_.get(); }
  const std::vector<MiniGames::BlockSlide::Block*>& Blocks() const { return blocks; }
  int NumMoves() const { return numMoves; }
  bool GetIsMoving() const { return IsMoving; }
  const MiniGames::BlockSlide::HintBlock* ShownHint() const { return hintBlock.Get(); }

  Engine::Ref<Views::BlockSlide> blockSlideView;
  MiniGames::BlockSlideLayout* layout = nullptr;
  const Engine::Template* popupMiniGame = nullptr;
  const Engine::Template* hintBlockPrefab = nullptr;
  Engine::Vector2 blockSize{190, 190};
  int maxRows = 6;
  int maxCols = 6;
  float duration = 0.08f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;
  int exitScore = 1000;
  bool IsMoving = false;

 protected:
  void Start() override;
  void OnFadeInComplete() override;
  bool GetIsHintAvailable() const override { return rules_ && !rules_->GetIsExitOpen() && !GetIsCompleted(); }

 private:
  Engine::Task<void> StartFlow();
  Engine::Task<void> GetSolution();
  MiniGames::BlockSlideLayout* ChooseLayout();
  void LoadLayout();
  void MoveBlock(MiniGames::BlockSlide::Block& block, const MiniGames::BlockSlide::Slide& slide);
  void ShowSolutionStep(const MiniGames::BlockSlide::Solver::Board* step);
  void ClearSolutionStep();
  void UpdateExit();
  void OnKeyExit();
  void SetIsInteractable(bool isInteractable);
  void OnPause(bool isInteractable);
  void SetHintButtonInteractable(bool isInteractable);

  std::unique_ptr<MiniGames::BlockSlide::Rules> rules_;
  std::vector<MiniGames::BlockSlide::Block*> blocks;
  int numMoves = 0;
  std::optional<MiniGames::BlockSlide::Solver::BoardSolution> solution;
  Engine::Ref<MiniGames::BlockSlide::HintBlock> hintBlock;
  std::optional<bool> isExitOpen_;
  bool isSolving_ = false;
};

}  // namespace Controllers
