#pragma once
// The declaration of one achievement on a rule method of a screen controller: constructor
// arguments (page, row, order, id), named values Description, Unlocked and Icon. It holds the
// Achievement its constructor made, and its properties read and write through to it.
//   AchievementAttribute(0, 1, 2, "found_500_items").SetDescription("ACHIEVEMENT_DESC_FOUND_500_ITEMS")
#include <string>
#include <utility>

#include "game/Achievements/Achievement.h"

namespace Achievements {

class AchievementAttribute {
 public:
  AchievementAttribute(int page, int row, int order, std::string id) : achievement_(std::move(id), page, row, order) {}

  const Achievement& GetAchievement() const { return achievement_; }

  const std::string& Id() const { return achievement_.Id(); }
  AchievementAttribute& SetId(std::string id) { return Apply(&Achievement::SetId, std::move(id)); }
  int Page() const { return achievement_.Page(); }
  AchievementAttribute& SetPage(int page) { return Apply(&Achievement::SetPage, page); }
  int Row() const { return achievement_.Row(); }
  AchievementAttribute& SetRow(int row) { return Apply(&Achievement::SetRow, row); }
  int Order() const { return achievement_.Order(); }
  AchievementAttribute& SetOrder(int order) { return Apply(&Achievement::SetOrder, order); }
  const std::string& Description() const { return achievement_.Description(); }
  AchievementAttribute& SetDescription(std::string term) { return Apply(&Achievement::SetDescription, std::move(term)); }
  const std::string& Unlocked() const { return achievement_.Unlocked(); }
  AchievementAttribute& SetUnlocked(std::string term) { return Apply(&Achievement::SetUnlocked, std::move(term)); }
  // Stored as the achievement's IconResource.
  const std::string& Icon() const { return achievement_.IconResource(); }
  AchievementAttribute& SetIcon(std::string icon) { return Apply(&Achievement::SetIconResource, std::move(icon)); }

 private:
  template <class V>
  AchievementAttribute& Apply(void (Achievement::*set)(V), V value) {
    (achievement_.*set)(std::move(value));
    return *this;
  }

  Achievement achievement_;
};

}  // namespace Achievements
