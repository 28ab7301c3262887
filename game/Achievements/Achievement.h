#pragma once
// One achievement: its id, its place on the achievements pages (page, row on the page, place in
// the row), its two localization terms, its icon (the picture "Achievements/" + IconResource) and
// the rule that says whether it is earned: a rule function of the controller of the current
// screen, none until that controller binds it.
#include <functional>
#include <string>
#include <utility>

namespace Achievements {

class Achievement {
 public:
  using RuleFunction = std::function<bool()>;

  Achievement() = default;
  Achievement(std::string id, int page, int row, int order)
      : id_(std::move(id)), page_(page), row_(row), order_(order) {}

  const std::string& Id() const { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }
  int Page() const { return page_; }
  void SetPage(int page) { page_ = page; }
  int Row() const { return row_; }
  void SetRow(int row) { row_ = row; }
  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  // Localization term of the description.
  const std::string& Description() const { return description_; }
  void SetDescription(std::string term) { description_ = std::move(term); }
  // Localization term of the text shown when it is unlocked.
  const std::string& Unlocked() const { return unlocked_; }
  void SetUnlocked(std::string term) { unlocked_ = std::move(term); }
  const std::string& IconResource() const { return iconResource_; }
  void SetIconResource(std::string icon) { iconResource_ = std::move(icon); }

  const RuleFunction& Rule() const { return rule_; }
  void SetRule(RuleFunction rule) { rule_ = std::move(rule); }

  const std::string& ToString() const { return id_; }

 private:
  std::string id_;
  int page_ = 0;
  int row_ = 0;
  int order_ = 0;
  std::string description_;
  std::string unlocked_;
  std::string iconResource_;
  RuleFunction rule_;
};

}  // namespace Achievements
