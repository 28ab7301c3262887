#pragma once
// The help dialog's view: the strip of tabs in a horizontal scroll view (laid out from the left
// with the strip's insets and spacing, gliding to a tab), the page area with its page scroller,
// the panel shown there (at most one, faded in and out), and the previous, next, home and back
// buttons.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"

namespace HelpInfo {
class HelpMenu;
class HelpMenuButton;
class HelpPageScroller;
class HelpPanel;
}  // namespace HelpInfo

namespace Views {

class DialogHelp : public Dialog {
 public:
  UI::UIButton* PrevButton() const;
  UI::UIButton* NextButton() const;
  UI::UIButton* HomeButton() const;
  UI::UIButton* BackButton() const;
  // The strip's content, where the tabs live.
  Engine::LayoutRect* MenusContainer() const;

  // Places the tabs from the left, sizes the strip content, records one strip position per tab
  // and jumps to the tab `currentIndex`.
  void AdjustLayout(const std::vector<HelpInfo::HelpMenuButton*>& buttons, int currentIndex);
  // Immediate: the strip content at the tab's position, no glide; otherwise a glide to it.
  void Goto(int index, bool isImmediate);

  // The menu's panel made inside the page scroller's content, set up there and faded in after
  // `delay`. Refused with an error while another panel is current.
  bool ShowPanel(const HelpInfo::HelpMenu& menu, float delay);
  // The current panel forgotten at once, faded out and destroyed, then `then`; with none, `then`
  // at once.
  void RemovePanel(std::function<void()> then);
  HelpInfo::HelpPanel* CurrentPanel() const { return currentPanel.Get(); }
  bool GetIsGliding() const { return lerp; }
  // Only tabs wholly inside the strip show: the strip's edge would cut a caption mid-word. The
  // arrows bring the others in.
  void ShowWholeTabsOnly();

  std::vector<Engine::Vector3> positions;
  Engine::Vector3 lerpTarget;
  bool lerp = false;
  float contentWidth = 0;
  Engine::Ref<HelpInfo::HelpPanel> currentPanel;
  Engine::Ref<Engine::UI::ScrollRect> menuScrollRect;
  // Read for its insets and spacing only; authored disabled, since the view places the tabs.
  Engine::Ref<Engine::UI::HorizontalLayoutGroup> layoutGroup;
  float speed = 10;
  Engine::Ref<HelpInfo::HelpPageScroller> pageScroller;
  float fadeIn = 0.25f;
  float fadeOut = 0.2f;
  Engine::Ref<UI::UIButtonContainer> nextButtonContainer;
  Engine::Ref<UI::UIButtonContainer> prevButtonContainer;
  Engine::Ref<UI::UIButtonContainer> homeButtonContainer;
  Engine::Ref<UI::UIButtonContainer> backButtonContainer;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void PostAwake() override;
  void Update() override;
  bool GetWantsUpdate() const override { return true; }

 private:
  // Panels are made through it when it is bound, so their buttons get their services.
  Factory* factory_ = nullptr;
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Views
