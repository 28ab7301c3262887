#include "game/Controllers/Dialogs/DialogAchievements.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "game/Achievements/Achievement.h"
#include "game/Loomlog/ILog.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/Localize.h"
#include "game/UI/UICanvas.h"
#include "game/Views/AchievementItem.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogAchievements, "Controllers.DialogAchievements");

namespace Controllers {

namespace {

using AchievementList = std::vector<const Achievements::Achievement*>;

// Grouped by a key in ascending key order; each group keeps the list order.
template <class Key>
std::map<int, AchievementList> GroupBy(const AchievementList& list, Key key) {
  std::map<int, AchievementList> groups;
  for (const Achievements::Achievement* a : list)
    if (a) groups[key(*a)].push_back(a);
  return groups;
}

template <class Group>
Group* MakeGroup(const char* name, Engine::SceneObject* parent, Engine::Vector2 size, float spacing) {
  Engine::SceneObject* object = Engine::SceneObject::Create(name, parent, true);
  Engine::LayoutRect* rect = object->GetLayoutRect();
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta(size);
  auto* group = object->AddComponent<Group>();
  group->SetSpacing(spacing);
  group->SetChildAlignment(Engine::UI::ChildAlignment::MiddleCenter);
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  return group;
}

}  // namespace

std::vector<int> DialogAchievements::CalcContainerSizes(int count) const {
  log->Method("CalcContainerSizes");
  std::vector<int> sizes;
  if (count <= 0 || maxContainerSize <= 0) return sizes;
  for (int i = 0; i < count / maxContainerSize; ++i) sizes.push_back(maxContainerSize);
  if (const int rest = count % maxContainerSize; rest > 0) sizes.push_back(rest);
  return sizes;
}

void DialogAchievements::Setup(const std::vector<const Achievements::Achievement*>& achievements) {
  log->Method("Setup");
  unlockedCount_ = 0;
  pages_ = 0;
  Views::DialogAchievements* view = DialogView();
  Engine::LayoutRect* content = view ? view->Content() : nullptr;
  if (!content || !content->Owner()) return;
  const float w = content->Size().x;
  const float h = content->Size().y;
  const auto pages = GroupBy(achievements, [](const Achievements::Achievement& a) { return a.Page(); });
  const int total = static_cast<int>(std::count_if(achievements.begin(), achievements.end(),
                                                   [](const Achievements::Achievement* a) { return a != nullptr; }));
  float x = 0;
  for (const auto& [page, pageAchievements] : pages) {
    auto* pageGroup = MakeGroup<Engine::UI::VerticalLayoutGroup>("page", content->Owner(), {w, h}, 0);
    pageGroup->Owner()->GetLayoutRect()->SetAnchoredPosition({x, 0});
    const auto rows = GroupBy(pageAchievements, [](const Achievements::Achievement& a) { return a.Row(); });
    for (const auto& [row, rowAchievements] : rows) {
      auto* rowGroup = MakeGroup<Engine::UI::HorizontalLayoutGroup>("row", pageGroup->Owner(), {w, h / 2}, RowSpacing);
      AchievementList ordered = rowAchievements;
      std::stable_sort(ordered.begin(), ordered.end(),
                       [](const auto* a, const auto* b) { return a->Order() < b->Order(); });
      for (const Achievements::Achievement* achievement : ordered) {
        if (!achievementItemTemplate) continue;
        Engine::SceneObject* object = Engine::Instantiate(*achievementItemTemplate, rowGroup->Owner());
        auto* item = object ? object->GetComponent<Views::AchievementItem>() : nullptr;
        if (!item) continue;
        bool isRewarded = false;
        const bool unlocked = playerProgress && playerProgress->GetIsAchievementUnlocked(achievement->Id(), isRewarded);
        object->SetName(achievement->Id());
        item->Setup(UI::Localize::GetText(achievement->Description()), achievement->IconResource(), unlocked).Forget();
        if (unlocked) ++unlockedCount_;
      }
    }
    x += w;
    ++pages_;
  }
  if (UI::HorizontalScrollSnap* snap = view->ScrollSnap()) {
    snap->Setup(pages_, [snap] { snap->Distribute2BonusMap(); });
    snap->GotoScreen(0, true);
  }
  view->ShowBullets(pages_);
  view->SetCount(unlockedCount_, total);
}

void DialogAchievements::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "achievementItemTemplate", achievementItemTemplate);
  ctx.Read(data, "maxContainerSize", maxContainerSize);
}

}  // namespace Controllers
