/*
 * Extends the shared display with parts reached through references that Deserialize reads and that
 * the methods test before use, so a layout may leave some of them out.
 */
#pragma once
// The desktop heads-up display: top and bottom bars, shield and robot counters, a progress fill
// and the magnifier lens.
#include "engine/ui/Image.h"
#include "game/Game/HudSceneBase.h"
#include "game/Game/Magnify.h"
#include "game/Game/PanelItemCounter.h"

namespace Game {

class HudSceneDesktop : public HudSceneBase {
 public:
  bool IsMagnifyActiveAndEnabled() const override;
  float CurrentMagnifyOrthographicSize() const override;
  void SetupSpecialItems(int numSpecialItemsFound, int totalSpecialItems, bool isEnabled) override;
  void SetupBonusItems(int numBonusItemsFound, int totalBonusItems, bool isEnabled) override;
  // Hidden items have no counter in this layout. The base declares this and ShowHiddenItemFound
  // pure, so both need a body, even an empty one, for the class to be created.
  void SetupHiddenItems(int, int, bool) override {}
  Engine::Tweening::Sequence SetupAnimIn(SceneMode sceneMode, std::function<void()> onAnimComplete) override;
  Engine::UI::Image* GetSpecialItemIcon(int specialItemCount) override;
  void ShowSpecialItemFound(int specialItemCount, int maxSpecialItemsInScene) override;
  void ShowBonusItemFound(int bonusItemCount, int maxBonusItemsInScene) override;
  void ShowHiddenItemFound(int, int) override {}
  void ShowItemCount(int itemTotal, int itemCount) override;
  void EnableMagnify(bool isEnabled) override;
  void SetupMagnify(Engine::Camera* magnifyCamera, float currentOrthographicSize) override;
  void UpdateMagnify() override;
  Engine::Task<void> HideMagnify() override;
  Engine::Task<void> ShowMagnify() override;

  Engine::Ref<PanelSpecialItems> panelSpecialItems;
  Engine::Ref<PanelBonusItems> panelBonusItems;
  Engine::Ref<UI::Panel> panelTop;
  Engine::Ref<Engine::UI::Image> progressFill;
  Engine::Ref<Magnify> magnify;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // Called by the base Start before it collects the touchable images, so visibility decided here
  // also decides what counts as touched.
  void OnStart() override;
};

}  // namespace Game
