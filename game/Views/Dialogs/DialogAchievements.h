#pragma once
// The achievements pages: a horizontal scroll view paged by a scroll snap (swipe, previous and
// next buttons, bullets) and a label with the count of unlocked against all achievements.
#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/Dialog.h"
#include "game/UI/HorizontalScrollSnap.h"
#include "game/UI/UIButtonContainer.h"

namespace Views {

class DialogAchievements : public Dialog {
 public:
  static constexpr const char* CountTerm = "ACHIEVEMENTS_COUNT";

  Engine::Ref<Engine::UI::ScrollRect> scrollRect;
  Engine::Ref<UI::UIButtonContainer> nextButtonContainer;
  Engine::Ref<UI::UIButtonContainer> prevButtonContainer;
  Engine::Ref<Engine::UI::Label> label;
  Engine::Ref<UI::HorizontalScrollSnap> horizontalScrollSnap;

  UI::HorizontalScrollSnap* ScrollSnap() const { return horizontalScrollSnap.Get(); }
  Engine::LayoutRect* Content() const;

  // The count label: the localized "ACHIEVEMENTS_COUNT" with COUNT and TOTAL ("{[COUNT]} / {[TOTAL]}"),
  // or the plain "count / total" while that term has no text.
  void SetCount(int count, int total);
  // Shows the first `pages` bullets of the pagination, hides the others.
  void ShowBullets(int pages);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
