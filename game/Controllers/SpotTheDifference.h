#pragma once
// The spot-the-difference screen: two copies of the current location's picture side by side, each
// through its own camera, both moved by the same random offset. Some of the items in view are shown
// in one copy only; a tap on such a difference in either picture (also where it is missing) finds
// it: it scores, an effect plays in both copies, its found animation runs and the counter goes
// down. The level is won when the last difference's animation has ended. A hint marks the next
// difference of a round robin with an effect.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/MiniGames/SpotTheDifference/Rules.h"

namespace Engine {
class Camera;
class SceneObject;
class Template;
}  // namespace Engine
namespace Game {
class Item;
class Scene;
}  // namespace Game
namespace MiniGames {
class SpotTheDifferenceLayout;
namespace SpotTheDifference {
class SpotTheDifferenceCursorRegion;
}
}  // namespace MiniGames
namespace Views {
class SpotTheDifference;
}

namespace Controllers {

class SpotTheDifference final : public MiniGameBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* HelpId = "std";

  SpotTheDifference();
  ~SpotTheDifference() override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnHintButtonClicked();
  void OnClickedEvent(Engine::Vector2 leftScreenPosition, Engine::Vector2 rightScreenPosition);

  // Read by tests and scripted runs.
  const MiniGames::SpotTheDifference::Rules* GetRules() const { return rules_.get(); }
  Game::Scene* LeftScene() const { return leftScene_; }
  Game::Scene* RightScene() const { return rightScene_; }
  Engine::SceneObject* HintFx() const { return hintFx_.Get(); }

  Engine::Ref<Views::SpotTheDifference> stdView;
  Engine::Template* scenePrefab = nullptr;
  MiniGames::SpotTheDifferenceLayout* layout = nullptr;
  Engine::Ref<Engine::Camera> leftCamera;
  Engine::Ref<Engine::Camera> rightCamera;
  Engine::Ref<Engine::LayoutRect> leftSide;
  Engine::Ref<Engine::LayoutRect> rightSide;
  Engine::Ref<MiniGames::SpotTheDifference::SpotTheDifferenceCursorRegion> spotTheDifferenceCursorRegion;
  const Engine::Template* foundFx = nullptr;
  const Engine::Template* hintEffect = nullptr;
  bool hideOtherItems = false;
  int itemScore = 100;
  float tolerance = 0.9f;

 protected:
  void Start() override;
  void OnFadeInComplete() override { ShowFirstRunHelp(); }
  bool GetIsHintAvailable() const override { return rules_ && !rules_->GetIsWon(); }

 private:
  Engine::Task<void> StartFlow();
  void SetupLeftAndRightScenes();
  void SetupItems();
  std::vector<std::string> GetAvailableItems() const;
  Game::Scene* Copy(Engine::Camera& camera);
  Game::Item* Shown(const MiniGames::SpotTheDifference::Difference& difference) const;
  std::optional<Engine::Vector3> WorldPointOf(Engine::LayoutRect& side, Engine::Camera& camera, Engine::Vector2 screen) const;
  void ShowFound(Game::Item& item);
  void PlayFoundFx(Game::Scene* copy, const std::string& name);
  void KillItemHint(const std::string& name);
  void OnFoundComplete(Game::Item& item);
  void OnPause(bool isInteractable);
  void SetIsInteractable(bool isInteractable);
  void DestroyHintFx();

  std::unique_ptr<MiniGames::SpotTheDifference::Rules> rules_;
  Game::Scene* leftScene_ = nullptr;
  Game::Scene* rightScene_ = nullptr;
  std::set<Game::Item*> activeItems_;
  // None again once the effect has destroyed itself.
  Engine::Ref<Engine::SceneObject> hintFx_;
};

}  // namespace Controllers
