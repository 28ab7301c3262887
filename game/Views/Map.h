#pragma once
// The world map's view: the pages of cards (built when first shown, kept for the visit), the page
// buttons and counter, the totals panels, the bars that move in and the menu, help, options and
// achievements buttons. The page mechanism is what the bonus map shows its cards with too.
#include <functional>
#include <map>

#include "engine/async/Task.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/UIControllerView.h"

namespace Game {
class PanelBonusItems;
class PanelScore;
class PanelSpecialItems;
}  // namespace Game
namespace Layout {
class MapLayout;
}
namespace UI {
class Panel;
class UIButton;
class UIButtonContainer;
}  // namespace UI

namespace Views {

class Map : public UI::UIControllerView {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  // The card of slot `index` made under the page, or none (the slot stays empty).
  using Instantiate = std::function<Engine::LayoutRect*(int index, Engine::LayoutRect& parent)>;
  using Restore = std::function<void(Engine::SceneObject& child)>;

  void Setup(bool isUnlimitedMode, bool isAchievementsSupported);
  void SetupGroups(int availableCount);
  bool GetHasGroup(int mapGroup) const;
  void CreateGroup(int mapGroup, const Instantiate& instantiate);
  void ShowGroup(int mapGroup, const Restore& restore);
  void ShowGroupCount(int mapGroup);
  void UpdateGroupButtons(int mapGroup);
  Engine::Task<void> ShowNextGroup(int mapGroup);
  Engine::Task<void> ShowPrevGroup(int mapGroup);
  Engine::Tweening::Sequence SetupAnimIn();
  void FadeOut(std::function<void()> onComplete);
  void ShowTotalScore(int newScore);
  void ShowTotalSpecialItemsFound(int specialItemCount, int maxSpecialItems);
  void ShowTotalBonusItemsFound(int bonusItemCount, int maxBonusItems);

  int TotalGroups() const { return totalGroups_; }
  Engine::LayoutRect* GetGroup(int mapGroup) const;
  std::string GroupsCountText() const;

  UI::UIButton* MainMenuButton() const;
  UI::UIButton* HelpButton() const;
  UI::UIButton* SettingsButton() const;
  UI::UIButton* AchievementsButton() const;
  UI::UIButton* PrevButton() const;
  UI::UIButton* NextButton() const;
  UI::UIButtonContainer* SettingsButtonContainer() const { return settingsButtonContainer.Get(); }

  const Layout::MapLayout* mapLayout = nullptr;
  Engine::Ref<Engine::LayoutRect> scenes;
  Engine::Ref<Game::PanelSpecialItems> panelSpecialItems;
  Engine::Ref<Game::PanelScore> panelScore;
  Engine::Ref<Game::PanelBonusItems> panelBonusItems;
  Engine::Ref<UI::Panel> panelTop;
  Engine::Ref<UI::Panel> panelBottom;
  Engine::Ref<UI::UIButtonContainer> prevButtonContainer;
  Engine::Ref<UI::UIButtonContainer> nextButtonContainer;
  Engine::Ref<UI::UIButtonContainer> mainMenuButtonContainer;
  Engine::Ref<UI::UIButtonContainer> helpButtonContainer;
  Engine::Ref<UI::UIButtonContainer> settingsButtonContainer;
  Engine::Ref<UI::UIButtonContainer> achievementsButtonContainer;
  float groupDuration = 0.4f;
  Engine::Ref<Engine::UI::Label> groupsCount;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // Transparent until the intro; the pages' parent scaled as wide screens need.
  void PostAwake() override;

 private:
  Engine::Task<void> SlideGroup(int mapGroup, float direction);

  std::map<int, Engine::Ref<Engine::LayoutRect>> groups_;
  int totalGroups_ = 0;
};

}  // namespace Views
