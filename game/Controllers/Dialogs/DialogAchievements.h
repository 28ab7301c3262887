#pragma once
// Every registered achievement on pages of two rows, as the achievements declare them (page, row,
// order), locked ones dimmed, with the count of unlocked against all. Setup(achievements) builds
// the pages after Load and before Open.
#include <vector>

#include "engine/resources/Template.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogAchievements.h"

namespace Achievements {
class Achievement;
}

namespace Controllers {

class DialogAchievements : public UI::DialogBase<DialogAchievements, Views::DialogAchievements> {
 public:
  static constexpr float RowSpacing = 50;

  const Engine::Template* achievementItemTemplate = nullptr;
  int maxContainerSize = 4;

  void Setup(const std::vector<const Achievements::Achievement*>& achievements);

  // A count split into chunks of at most maxContainerSize, full ones first (7 by 3: 3, 3, 1).
  std::vector<int> CalcContainerSizes(int count) const;

  // The result of the last Setup.
  int UnlockedCount() const { return unlockedCount_; }
  int Pages() const { return pages_; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Setup() override {}

 private:
  int unlockedCount_ = 0;
  int pages_ = 0;
};

}  // namespace Controllers
