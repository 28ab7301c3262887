#pragma once
// The mobile heads-up display: one-icon panels for shields, robots and hidden characters, the
// combo meter, and a frame each for the word and the silhouette list.
#include "engine/core/SceneObject.h"
#include "game/Game/HudSceneBase.h"
#include "game/Game/PanelCombo.h"
#include "game/Game/PanelObjects.h"

namespace Game {

class HudSceneMobile : public HudSceneBase {
 public:
  // How far the exclusion rect moves down before it is measured, in layout units.
  static constexpr float ExclusionShift = 800;

  Engine::Bounds GetExclusionBounds() override;
  void SetupMode(bool isSilhouette) override;
  void SetupSpecialItems(int numSpecialItemsFound, int totalSpecialItems, bool isEnabled) override;
  void SetupBonusItems(int numBonusItemsFound, int totalBonusItems, bool isEnabled) override;
  void SetupHiddenItems(int numHiddenItemsFound, int totalHiddenItems, bool isEnabled) override;
  Engine::Tweening::Sequence SetupAnimIn(SceneMode sceneMode, std::function<void()> onAnimComplete) override;
  Engine::UI::Image* GetSpecialItemIcon(int specialItemCount) override;
  void ShowSpecialItemFound(int specialItemCount, int maxSpecialItemsInScene) override;
  void ShowBonusItemFound(int bonusItemCount, int maxBonusItemsInScene) override;
  void ShowHiddenItemFound(int hiddenItemCount, int maxHiddenItemsInScene) override;
  void OnPause(bool isPaused) override;
  void OnCompleted() override;
  void OnHintClicked() override;
  void OnItemClicked() override;
  int GetComboScore() const override;
  Engine::Task<void> ShowSpecialItemAvailable() override;
  Engine::Task<void> ShowBonusItemAvailable() override;
  Engine::Task<void> ClearShowSpecialItemAvailable() override;
  Engine::Task<void> ClearShowBonusItemAvailable() override;

  Engine::Ref<PanelObjects> panelSpecialItems;
  Engine::Ref<PanelObjects> panelBonusItems;
  Engine::Ref<PanelObjects> panelHiddenItems;
  Engine::Ref<PanelCombo> panelCombo;
  Engine::Ref<Engine::SceneObject> panelWord;
  Engine::Ref<Engine::SceneObject> panelSilhouette;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnStart() override {}

 private:
  bool exclusionShifted_ = false;
};

}  // namespace Game
