#pragma once
// The bonus map: every mini-game level of the bonus set as a card, in the profile's seeded order,
// on pages like the world map's; a won level's card carries the played badge and asks before it is
// played again; a counter with a bar shows the won levels and a panel the bonus score. A level is
// entered through the loading card dressed as a random location's state, and its postcard comes
// back here.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Game/BonusMapOrder.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {
class BackKeyHandler;
}
namespace Engine {
class LayoutRect;
class Template;
}  // namespace Engine
namespace Game {
class BonusLevels;
class SceneInfos;
class SceneLevelsCache;
}  // namespace Game
namespace UI {
class BusyIndicator;
}
namespace Views {
class BonusMap;
class MiniGameCard;
}  // namespace Views

namespace Controllers {

class DialogAchievements;
class DialogConfirmation;
class DialogHelp;
class DialogOptions;

class BonusMap : public UI::ControllerBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  Core::BackKeyHandler* backKeyHandler = nullptr;
  UI::BusyIndicator* busyIndicator = nullptr;
  DialogOptions* dialogOptions = nullptr;
  DialogHelp* dialogHelp = nullptr;
  DialogConfirmation* dialogConfirmation = nullptr;
  DialogAchievements* dialogAchievements = nullptr;
  Engine::Ref<Views::BonusMap> bonusMapView;
  const Engine::Template* miniGameCardTemplate = nullptr;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // The start sequence has run to its end.
  bool GetIsReady() const { return isReady_; }
  const std::vector<Game::BonusLevelEntry>& ShuffledBonusLevels() const { return shuffledBonusLevels_; }
  const std::vector<Engine::Ref<Views::MiniGameCard>>& MiniGameCards() const { return miniGameCards_; }
  // The stored page, kept within the page count.
  int CurrentGroup() const;

  void GetLevels();
  void UpdateMapLayout(bool isButtonUpdate);
  void UpdateMap();
  Engine::Task<void> OnNextButtonClicked();
  Engine::Task<void> OnPrevButtonClicked();
  void OnMiniGameCardButtonClicked(const Game::BonusLevelEntry& entry);
  Engine::Task<void> LoadMiniGame(Game::BonusLevelEntry entry);
  void OnMainMenuButtonClicked();
  void OnBackKeyEvent() { OnMainMenuButtonClicked(); }
  bool CanHandleBackKey() const;
  void ShowHelp();
  void OnOptionsButtonClicked();
  void OnAchievementsButtonClicked();

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Task<void> StartSequence();
  Engine::Task<void> Load();
  Engine::Task<void> ChangeGroup(int step);
  Engine::Task<void> LoadMainMenu();
  void WireButtons();
  Engine::LayoutRect* InstantiateMiniGameCard(int index, Engine::LayoutRect& parent);
  void RestoreMiniGameCard(Engine::SceneObject& child);
  void Run(const char* flow, Engine::Task<void> work);
  ScreenSwitch::Services Switch() const;
  void SetInteractable(bool value);
  // Back key off and input off while a dialog is open; both back when it closes.
  template <class Dialog>
  void OpenDialog(Dialog* dialog);

  std::vector<Game::BonusLevelEntry> shuffledBonusLevels_;
  std::vector<Engine::Ref<Views::MiniGameCard>> miniGameCards_;
  Game::SceneLevelsCache* sceneLevelsCache_ = nullptr;
  const Game::SceneInfos* sceneInfos_ = nullptr;
  const Game::BonusLevels* bonusLevels_ = nullptr;
  bool isFromMainMenu_ = false;
  bool isReady_ = false;
};

}  // namespace Controllers
