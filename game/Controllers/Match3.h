#pragma once
// The Match-3 screen: pieces of several types on a grid; a drag from a piece onto a neighbour
// swaps them, lines of three or more clear, longer lines and crossings leave power-ups, and the
// level's goal wins it or its move limit loses it. The rules (MiniGames::Match3::Rules) decide
// everything on their own clock, which runs only while play runs; this controller feeds them the
// pointer and shows what they report: pieces where their moves put them, clears, effects,
// floating scores, sounds, the panels and the notices.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/Match3/Rules.h"

namespace Engine {
class SceneObject;
class Sprite;
class Template;
namespace UI {
class Image;
}
}  // namespace Engine
namespace MiniGames::Match3 {
class Match3Layout;
class Scoring;
}  // namespace MiniGames::Match3
namespace Views {
class Match3;
}

namespace Controllers {

class DialogMatchThreeGoal;

class Match3 final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "match3";

  Match3();
  ~Match3() override;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
  // A tutorial level opens its help on the level's own page.
  HelpInfo::HelpMenu* GetHelpSubMenu() const override;
  bool GetCanShowHelpDialog(const std::string& helpId) const override;

  void OnHintButtonClicked();
  // Board positions (canvas units from the board's centre) from the view's pointer.
  void OnPress(Engine::Vector2 position);
  void OnOver(Engine::Vector2 position);
  void OnRelease();

  // Read by tests and scripted runs.
  const MiniGames::Match3::Rules* GetRules() const { return rules_.get(); }
  const MiniGames::Match3::Match3Layout* Layout() const { return layout; }
  // The centre of a cell on the board (rows grow upwards), in canvas units.
  Engine::Vector2 GridToLocal(float row, float col) const;

  Engine::Ref<Views::Match3> match3View;
  MiniGames::Match3::Match3Layout* layout = nullptr;
  MiniGames::Match3::Scoring* scoring = nullptr;
  const Engine::Template* cellTemplate = nullptr;
  const Engine::Template* tileTemplate = nullptr;
  const Engine::Template* effectTemplate = nullptr;
  const Engine::Template* hintTemplate = nullptr;
  Engine::Sprite* normalSprite = nullptr;
  Engine::Sprite* filledSprite = nullptr;
  Engine::Sprite* blockSprite = nullptr;
  Engine::Sprite* frozenLockSprite = nullptr;
  Engine::Sprite* bubbleLockSprite = nullptr;
  std::map<MiniGames::Match3::MatchType, Engine::Sprite*> powerUpSprites;
  std::map<MiniGames::Match3::EffectKind, Engine::Sprite*> effectSprites;
  Engine::Vector2 tileSize{140, 140};
  MiniGames::Match3::Settings settings;
  Engine::Tweening::Ease fillEasing = Engine::Tweening::Ease::Linear;
  Engine::Tweening::Ease swapEasing = Engine::Tweening::Ease::OutQuad;

 protected:
  void Start() override;
  void Update() override;
  void OnFadeInComplete() override { ShowFirstRunHelp(); }
  void ShowOpening(std::function<void()> begin) override;
  bool GetIsHintAvailable() const override;

 private:
  struct PieceView {
    Engine::SceneObject* object = nullptr;
    Engine::UI::Image* picture = nullptr;
    Engine::UI::Image* glow = nullptr;
    Engine::UI::Image* lock = nullptr;
    Engine::UI::Image* mark = nullptr;
  };

  Engine::Task<void> StartFlow();
  MiniGames::Match3::Match3Layout* ChooseLayout();
  void BuildGrid();
  void StartPlay(const std::function<void()>& begin);
  std::optional<MiniGames::Match3::Cell> CellAt(Engine::Vector2 position) const;
  Engine::Vector2 PieceAt(const MiniGames::Match3::Tile& tile) const;
  void Sync();
  void SyncPiece(const MiniGames::Match3::Tile& tile, PieceView& view);
  PieceView MakePiece(const MiniGames::Match3::Tile& tile);
  void SyncPanels(bool animate);
  void SyncHint();
  void Play(const MiniGames::Match3::Event& e);
  void ShowEffect(const MiniGames::Match3::Event& e);
  void ShowScoreFloat(const MiniGames::Match3::Event& e);
  void OnOutOfMoves();
  void OnPause(bool isInteractable);
  Engine::Sprite* TypeSprite(const std::string& id, bool glow) const;

  DialogMatchThreeGoal* dialogMatchThreeGoal = nullptr;
  std::unique_ptr<MiniGames::Match3::Rules> rules_;
  std::vector<std::string> typeNames_;
  std::map<int, PieceView> pieces_;
  std::vector<Engine::UI::Image*> cells_;
  std::vector<MiniGames::Match3::GridTileType> shownCells_;
  Engine::SceneObject* hintMarker_ = nullptr;
  int shownScore_ = -1;
  int shownMoves_ = -1;
  bool isEnded_ = false;
};

}  // namespace Controllers
