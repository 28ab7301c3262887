#pragma once
// One tab of the help dialog's strip: the menu it stands for, its label (underlined while the tab
// is selected), a drop-down mark for a menu with sub-menus, its width fitted to the label, and its
// scale-in and scale-out.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/UIButtonContainer.h"

namespace HelpInfo {

class HelpMenu;

class HelpMenuButton : public Panekit::UIBehaviour {
 public:
  UI::UIButton* Button() const;
  HelpMenu* GetHelpMenu() const { return helpMenu_; }
  void SetHelpMenu(HelpMenu* menu) { helpMenu_ = menu; }

  void SetText(const std::string& text);
  void ShowDropDown(bool show);
  // Width = floor(text width + 2 x margin), at least minWidth; the height stays.
  void AdjustSize();
  float Width();

  // The label's recorded style plus the underline, or the recorded style alone.
  void Select();
  void Unselect();
  bool GetIsSelected() const;

  // From zero to one over durationIn with the authored ease / to zero over durationOut, linear.
  Engine::Tweening::Tween ScaleIn();
  Engine::Tweening::Tween ScaleOut();

  std::uint8_t originalFontStyles = 0;
  Engine::Ref<Engine::UI::Label> label;
  Engine::Ref<UI::UIButtonContainer> uiButtonContainer;
  Engine::Ref<Engine::SceneObject> dropDown;
  int minWidth = 200;
  float margin = 40;
  float durationIn = 0.3f;
  float durationOut = 0.2f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::OutBack;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  HelpMenu* helpMenu_ = nullptr;
};

}  // namespace HelpInfo
