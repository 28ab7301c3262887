#pragma once
// The rule functions one screen controller hands to the achievements manager, by the names of
// its rule methods, with the controller's class (and the base classes whose rules it inherits) as
// the declarations name them:
//   Achievements::AchievementRules rules(Achievements::SceneType, this);
//   rules.Add("CheckFound500Items", [this] { return CheckFound500Items(); });
//   achievementsManager->AddRules(rules);
// Rules bound with an owner are dropped once the owner is destroyed.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Achievements {

class AchievementRules {
 public:
  using RuleFunction = std::function<bool()>;

  explicit AchievementRules(std::string_view typeName, Engine::Object* owner = nullptr) : owner_(owner) {
    typeNames_.emplace_back(typeName);
  }

  // A base class whose declared rules the controller has too; looked at after its own class.
  AchievementRules& AddBaseType(std::string_view typeName) {
    typeNames_.emplace_back(typeName);
    return *this;
  }
  // The rule method `methodName`; a second one of that name replaces the first.
  AchievementRules& Add(std::string methodName, RuleFunction rule);

  // The controller's own class.
  const std::string& TypeName() const { return typeNames_.front(); }
  // Its class, then its base classes.
  const std::vector<std::string>& TypeNames() const { return typeNames_; }
  const std::vector<std::pair<std::string, RuleFunction>>& Rules() const { return rules_; }
  // None for a method it does not have.
  const RuleFunction* Find(std::string_view methodName) const;
  Engine::Object* Owner() const { return owner_; }

 private:
  std::vector<std::string> typeNames_;
  std::vector<std::pair<std::string, RuleFunction>> rules_;
  Engine::Object* owner_ = nullptr;
};

}  // namespace Achievements
