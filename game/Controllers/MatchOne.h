#pragma once
// The Match-One screen: a grid of covered cells each holding an item, and target panels that
// each name one item (or the wildcard). A tap on a named item uncovers its cell; once the item
// has faded its column falls one cell, a new item drops in from above and the panel takes a new
// target; a tap on an item no panel names costs the level's penalty. Won when no cell is covered.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/MatchOne/Rules.h"

namespace Engine {
class SceneObject;
class Sprite;
class Template;
namespace UI {
class Image;
}
}  // namespace Engine
namespace MiniGames {
class MatchOneLayout;
namespace MatchOne {
class Item;
}
}  // namespace MiniGames
namespace Views {
class MatchOne;
}

namespace Controllers {

class MatchOne final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "matchone";

  MatchOne();
  ~MatchOne() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnItemMouseDown(MiniGames::MatchOne::Item& item);
  void OnHintButtonClicked();

  // Read by tests and scripted runs.
  const MiniGames::MatchOne::Rules* GetRules() const { return rules_.get(); }
  std::optional<int> HintItem() const { return hintItem_; }
  // The cell centre of (row, col) on the board, in canvas units from the board's origin.
  Engine::Vector2 GetPosition(int row, int col) const;

  Engine::Ref<Views::MatchOne> matchOneView;
  MiniGames::MatchOneLayout* layout = nullptr;
  const Engine::Template* cellTemplate = nullptr;
  const Engine::Template* itemTemplate = nullptr;
  Engine::Vector2 tileSize{150, 150};
  int matchScore = 50;
  int clearScore = 100;
  float fadeOutDuration = 0.2f;
  float fadeInDuration = 0.2f;
  float itemFadeOutDuration = 0.2f;
  float dropDuration = 0.25f;
  float dropDelay = 0.05f;
  Engine::Sprite* clearSprite = nullptr;

 protected:
  void Start() override;
  void OnFadeInComplete() override { ShowFirstRunHelp(); }
  bool GetIsHintAvailable() const override { return true; }

 private:
  Engine::Vector3 ItemPosition(const MiniGames::MatchOne::Item& item) const;
  Engine::Task<void> StartFlow();
  Engine::Task<void> CompleteMatch(int serial, int panel);
  Engine::Task<void> ShowHintTimer(int hintSerial);
  MiniGames::MatchOneLayout* ChooseLayout();
  void Build();
  MiniGames::MatchOne::Item* MakeItem(int serial, Engine::Vector2 position);
  Engine::Sprite* SpriteOf(std::optional<int> target) const;
  std::string IdOf(int record) const;
  void ShowTarget(int panel, bool animate);
  void EnableHint(bool isEnabled);

  std::unique_ptr<MiniGames::MatchOne::Rules> rules_;
  std::map<int, MiniGames::MatchOne::Item*> items_;
  std::vector<Engine::UI::Image*> cells_;
  std::optional<int> hintItem_;
  int hintSerial_ = 0;
};

}  // namespace Controllers
