#pragma once
// The dialog a location card of the world map opens: the location, its level progress, the next
// level's mode (for word levels one of three variants, remembered in the progress), what the
// level holds to find, and Play (and Skip where the caller allows it). The idiom of its caller:
//   dialog.Load().SetAvailable(holdsItems).SetModeSelect(isWord).SetGameMode(mode)
//       .SetCollectorsEdition(false).SetupLevelProgress(levelIndex, levelCount)
//       .SetupSpecialItems(shields, hasShield).SetupBonusItems(robots, hasRobot)
//       .SetupHiddenItems(characters, hasCharacter)
//       .SetLocation(name, localizedName, localizedState, thumb);
//   dialog.OnAfterClose(...);                 // any other close (Escape) runs only this
//   dialog.SetupSkipButton(canSkip, [] { ... }).SetupPlayButton([](Game::GameMode* m) { ... }).Open(0);
// Play closes at once and then calls the play action with the selected mode; Skip closes with its
// transition, keeps the blur backdrop, then calls the skip action.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSceneEnter.h"

namespace Engine {
class Sprite;
}
namespace Game {
class GameManager;
class GameMode;
}  // namespace Game
namespace Monetization {
class IMonetizationAds;
}

namespace Controllers {

class DialogSceneEnter : public UI::DialogBase<DialogSceneEnter, Views::DialogSceneEnter> {
 public:
  using PlayAction = std::function<void(Game::GameMode*)>;
  using SkipAction = std::function<void()>;

  // The asset names of the word variants under "GameModes/".
  static constexpr const char* WordModeName = "word";
  static constexpr const char* FiftyFiftyModeName = "5050";
  static constexpr const char* RiddleModeName = "riddle";

  void Inject(Engine::Di::Container& container) override;
  // A fresh view; the play and skip actions of the last use are forgotten with the callbacks.
  DialogSceneEnter& Load() override;

  // Each into the view of the last Load.
  DialogSceneEnter& SetAvailable(bool isEnabled);
  DialogSceneEnter& SetModeSelect(bool isEnabled);
  // Selects the mode afresh (its title, description and picture), even when it is the selected one.
  DialogSceneEnter& SetGameMode(Game::GameMode* gameMode);
  DialogSceneEnter& SetCollectorsEdition(bool isCollectorsEdition);
  // The meter reset and shown without animation; a total of 0 leaves it as it is.
  DialogSceneEnter& SetupLevelProgress(int count, int total);
  // Found counts in this location; all found at the location's maximum of the kind.
  DialogSceneEnter& SetupSpecialItems(int numFound, bool isEnabled);
  DialogSceneEnter& SetupBonusItems(int numFound, bool isEnabled);
  DialogSceneEnter& SetupHiddenItems(int numFound, bool isEnabled);
  // The scene name itself is not shown.
  DialogSceneEnter& SetLocation(const std::string& sceneName, const std::string& localizedLocation,
                                const std::string& localizedState, Engine::Sprite* thumbSprite);
  DialogSceneEnter& SetupPlayButton(PlayAction onPlayAction);
  // The skip button is shown exactly when skipping is enabled.
  DialogSceneEnter& SetupSkipButton(bool isSkipEnabled, SkipAction onSkipAction);

  // The mode Play starts.
  Game::GameMode* SelectedGameMode() const { return selectedGameMode_; }
  // The cached variant of that name, loaded from "GameModes/" the first time; none when missing.
  Game::GameMode* GetGameMode(const std::string& gameModeName);

 protected:
  // Wires the buttons and toggles, applies the remembered word variant, shows the play button;
  // asks the ads service whether ads are supported.
  void Setup() override;

 private:
  void SetGameModeInternal(Game::GameMode* gameMode);
  void OnPlayButtonClicked();
  void OnSkipButtonClicked();
  void OnWordModeSelected(bool isOn);
  void On5050ModeSelected(bool isOn);
  void OnRiddleModeSelected(bool isOn);
  void SelectVariant(bool isOn, const char* gameModeName);

  static const std::shared_ptr<Loomlog::ILog> log;
  std::map<std::string, Game::GameMode*, std::less<>> cachedGameModes_;
  PlayAction onPlay_;
  SkipAction onSkip_;
  Game::GameMode* selectedGameMode_ = nullptr;
  Engine::Ref<Game::GameManager> gameManager_;
  Monetization::IMonetizationAds* ads_ = nullptr;
};

}  // namespace Controllers
