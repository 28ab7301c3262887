#include "game/Achievements/AchievementRules.h"

namespace Achievements {

AchievementRules& AchievementRules::Add(std::string methodName, RuleFunction rule) {
  for (auto& [name, existing] : rules_)
    if (name == methodName) {
      existing = std::move(rule);
      return *this;
    }
  rules_.emplace_back(std::move(methodName), std::move(rule));
  return *this;
}

const AchievementRules::RuleFunction* AchievementRules::Find(std::string_view methodName) const {
  for (const auto& [name, rule] : rules_)
    if (name == methodName) return &rule;
  return nullptr;
}

}  // namespace Achievements
