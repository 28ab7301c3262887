#pragma once
// The jigsaw screen: the level's pieces cut from the current state's mini-game picture, dealt
// into the board's trays (shuffled and turned as the level says), dragged with the mouse or a
// finger onto the board, where neighbours join into groups that move as one; a knob turns the
// last loose piece dropped. Every join scores; the level is won when one group holds every piece,
// and the finished picture shows in full colour. The rules decide every move; this screen shows
// them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/Jigsaw/Rules.h"

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine
namespace MiniGames::Jigsaw {
class JigsawLayout;
class JigsawPiece;
class JigsawPieces;
}  // namespace MiniGames::Jigsaw
namespace Views {
class Jigsaw;
}

namespace Controllers {

class Jigsaw final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "jigsaw";

  Jigsaw();
  ~Jigsaw() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnHintButtonClicked();

  // Read by tests.
  const MiniGames::Jigsaw::Rules* GetRules() const { return rules_.get(); }
  const std::vector<MiniGames::Jigsaw::JigsawPiece*>& Table() const { return table; }

  Engine::Ref<Views::Jigsaw> jigsawView;
  MiniGames::Jigsaw::JigsawPieces* jigsawPieces = nullptr;
  const Engine::Template* jigsawPiecePrefab = nullptr;
  // The picture when no state's picture is current (the screen opened on its own).
  Engine::Sprite* defaultPicture = nullptr;
  float attachDistance = 30;
  float overTrayTolerance = 0.5f;
  float boundsTolerance = 1;
  float lockDuration = 0.6f;
  float fadeInDuration = 1;
  float fadeOutDuration = 0.8f;
  int groupScore = 100;
  bool shufflePieces = true;

 protected:
  void Start() override;
  void OnFadeInComplete() override;
  bool GetIsHintAvailable() const override;

 private:
  Engine::Task<void> StartFlow();
  Engine::Task<void> ClearHintLater(int serial);
  bool BuildPieces(Engine::Sprite* picture);
  void PopulateTrays();
  void OnPause(bool isInteractable);
  void OnPress(MiniGames::Jigsaw::JigsawPiece& piece, Engine::Vector2 screen);
  void OnDrag(MiniGames::Jigsaw::JigsawPiece& piece, Engine::Vector2 screen);
  void OnRelease(MiniGames::Jigsaw::JigsawPiece& piece, Engine::Vector2 screen);
  void OnRotate(int piece, int steps);
  void Release();
  void OnComplete();
  void ClearHint();
  // Screen pixels and world points to the piece layers' frame.
  Engine::Vector2 ToLayer(Engine::Vector3 world) const;
  Playkit::Bounds ToLayer(const Engine::Rect& worldRect) const;
  // The tray the held piece is over, by the tolerance, and the piece it would go before.
  void TestOverTray(int piece);
  // The views where the rules put them: board pieces in their layer and drawing order, trays laid out.
  void ShowBoard();
  void ShowPiece(int piece, Engine::LayoutRect* layer);
  void ShowTray(int tray);
  std::vector<int> HeldPieces() const;
  bool GetIsVisibleInTray(int piece) const;

  std::unique_ptr<MiniGames::Jigsaw::Rules> rules_;
  std::vector<MiniGames::Jigsaw::JigsawPiece*> table;
  MiniGames::Jigsaw::JigsawLayout* layout = nullptr;
  float scale_ = 1;
  int held_ = -1;
  Engine::Vector2 grabOffset_;
  Engine::Vector2 lastPointer_;
  int overTray_ = -1;
  int virtualIndex_ = -1;
  std::optional<int> hinted_;
  int hintSerial_ = 0;
};

}  // namespace Controllers
