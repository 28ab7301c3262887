/*
 * Fills the goal dialog from the level's target data: each authored panel slot takes the target of
 * the same index, slots without a shown target are hidden, and the rest are spread around the
 * middle of the row before the two texts are set. The public Setup writes straight into the
 * current view, so it has no effect until there is one.
 */
#include "game/Controllers/Dialogs/DialogMatchThreeGoal.h"

#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogMatchThreeGoal, "Controllers.DialogMatchThreeGoal");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogMatchThreeGoal::log = Loomlog::LogManager::GetLogger("DialogMatchThreeGoal");

DialogMatchThreeGoal& DialogMatchThreeGoal::Setup(const std::vector<MiniGames::Match3::TargetPanel>& panels,
                                                  const std::vector<Engine::Sprite*>& typeSprites, const std::string& top,
                                                  const std::string& bottom, bool centreTop) {
  log->Method("Setup");
  Views::DialogMatchThreeGoal* view = DialogView();
  if (!view) return *this;
  std::vector<Views::PanelMatch3*> shownPanels;
  for (std::size_t i = 0; i < view->targetPanels.size(); ++i) {
    Views::PanelMatch3* panel = view->targetPanels[i].Get();
    if (!panel) continue;
    // Slots past the end of the caller's list count as not shown; targets beyond the last slot are
    // ignored.
    const bool shown = i < panels.size() && panels[i].shown;
    panel->Owner()->SetActive(shown);
    if (!shown) continue;
    shownPanels.push_back(panel);
    panel->ShowCount(panels[i].count, false);
    if (panels[i].typeIndex && *panels[i].typeIndex < static_cast<int>(typeSprites.size()) && panel->Target())
      panel->Target()->SetSprite(typeSprites[static_cast<std::size_t>(*panels[i].typeIndex)]);
  }
  // The shown panels stand centred in their row, as far apart as the authored first two.
  if (shownPanels.size() > 0 && view->targetPanels.size() > 1 && view->targetPanels[0] && view->targetPanels[1]) {
    auto* first = view->targetPanels[0]->Owner()->GetComponent<Engine::LayoutRect>();
    auto* second = view->targetPanels[1]->Owner()->GetComponent<Engine::LayoutRect>();
    if (first && second) {
      // Read before the loop, which may move these same two rects.
      const float step = second->AnchoredPosition().x - first->AnchoredPosition().x;
      // With three shown panels and a step of 120, middle is 1 and x becomes -120, 0 and 120; with
      // two, middle is 0.5 and x becomes -60 and 60.
      const float middle = static_cast<float>(shownPanels.size() - 1) / 2;
      for (std::size_t i = 0; i < shownPanels.size(); ++i)
        if (auto* rect = shownPanels[i]->Owner()->GetComponent<Engine::LayoutRect>())
          rect->SetAnchoredPosition({step * (static_cast<float>(i) - middle), rect->AnchoredPosition().y});
    }
  }
  view->SetTexts(top, bottom, centreTop);
  return *this;
}

void DialogMatchThreeGoal::Setup() { log->Method("Setup"); }

}  // namespace Controllers
