#pragma once
// The screen controller of the showcase scene "dialogs_scene": the scene-entry dialog of a level
// and of a word level, the result tally after an earlier play and after a first one, the two
// all-found notices and the first finds of a shield and of a hidden character, opened by its
// buttons or by the keys 1 to 8 so an input script can run them through the binary. Each
// dialog's outcome is logged when it closes.
//
// Without a game-state service (a flow test with no project context) it makes one of its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Loomlog/LogManager.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"

namespace Engine {
class Sprite;
}
namespace Game {
class GameManager;
}
namespace Controllers {

class DialogFirstTimeItemFound;
class DialogSceneAllBonusItemsFound;
class DialogSceneAllSpecialItemsFound;
class DialogSceneComplete;
class DialogSceneEnter;

class DialogsSceneShowcase : public DialogsShowcaseBase {
 public:
  // The sample location of the dialogs, and its level count.
  static constexpr const char* SampleSceneName = "harbor";
  // The location of the all-shields notice: every shield found, robots still missing.
  static constexpr const char* ShieldsSceneName = "canyon";
  static constexpr int SampleLevelCount = 8;

  DialogsSceneShowcase();
  ~DialogsSceneShowcase() override;

  // A level of the sample location in `modeName` ("GameModes/<name>"), its 1-based number of 8.
  void OpenSceneEnter(const std::string& modeName, int levelIndex);
  void OpenSceneComplete(bool isFirstPlay);
  void OpenAllBonusItemsFound();
  void OpenAllSpecialItemsFound();
  void OpenFirstSpecialItem();
  void OpenFirstHiddenItem(const std::string& id);

  Game::GameManager* GetGameManager() const { return gameManager_.Get(); }

  DialogSceneEnter* dialogSceneEnter = nullptr;
  DialogSceneComplete* dialogSceneComplete = nullptr;
  DialogSceneAllBonusItemsFound* dialogSceneAllBonusItemsFound = nullptr;
  DialogSceneAllSpecialItemsFound* dialogSceneAllSpecialItemsFound = nullptr;
  DialogFirstTimeItemFound* dialogFirstTimeItemFound = nullptr;
  Engine::Sprite* thumbnail = nullptr;
  Engine::Ref<UI::UIButton> enterButton;
  Engine::Ref<UI::UIButton> enterWordButton;
  Engine::Ref<UI::UIButton> completeButton;
  Engine::Ref<UI::UIButton> completeFirstButton;
  Engine::Ref<UI::UIButton> allRobotsButton;
  Engine::Ref<UI::UIButton> allShieldsButton;
  Engine::Ref<UI::UIButton> firstShieldButton;
  Engine::Ref<UI::UIButton> firstCharacterButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  std::vector<Action> Actions() override;
  void BindMore(Engine::Di::Container& c) override;
  void InjectMore(Engine::Di::Container& c) override;
  // One dialog at a time: the keys act only while no dialog is open, as the buttons do.
  bool GetCanUseKeys() const override;

 private:
  void SetScreenInteractable(bool value);
  // A sample location made current, with as many shields and robots found there so far.
  void FindSamples(const std::string& sceneName, int shields, int robots);

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogsSceneShowcase");
  Engine::Ref<Game::GameManager> gameManager_;
};

}  // namespace Controllers
