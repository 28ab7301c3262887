#include "game/Achievements/AchievementDeclarations.h"

#include <algorithm>

namespace Achievements {

namespace {

std::string Upper(std::string_view id) {
  std::string out(id);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return out;
}

AchievementDeclaration Declare(std::string_view type, std::string method, int page, int row, int order,
                               const std::string& id, std::string icon) {
  AchievementAttribute attribute(page, row, order, id);
  attribute.SetDescription(DescriptionTerm(id)).SetUnlocked(UnlockedTerm(id)).SetIcon(std::move(icon));
  return {std::string(type), std::move(method), std::move(attribute)};
}

std::vector<AchievementDeclaration> Build() {
  std::vector<AchievementDeclaration> d;
  const std::string_view base = MiniGameBaseType;
  d.push_back(Declare(base, "CheckScoreOver1Million", 2, 0, 0, "score_over_1million", "1million"));
  d.push_back(Declare(base, "CheckScoreOver5Million", 2, 0, 1, "score_over_5million", "5million"));
  d.push_back(Declare(base, "CheckScoreOver10Million", 2, 0, 2, "score_over_10million", "10million"));
  d.push_back(Declare(base, "CheckScoreOver20Million", 2, 0, 3, "score_over_20million", "20million"));

  const std::string_view scene = SceneType;
  d.push_back(Declare(scene, "CheckCompletedUnder2Minutes", 0, 1, 0, "under_2_minutes", "under_2_minutes"));
  d.push_back(Declare(scene, "Check100PercentAccuracy", 0, 1, 1, "100percent_accuracy", "100percent_accuracy"));
  d.push_back(Declare(scene, "CheckFound500Items", 0, 1, 2, "found_500_items", "found_500_items"));
  d.push_back(Declare(scene, "CheckFound800Items", 0, 1, 3, "found_800_items", "found_800_items"));
  d.push_back(Declare(scene, "CheckFound20SpecialItems", 1, 0, 0, "found_20_shields", "found_20_shields"));
  d.push_back(Declare(scene, "CheckFound40SpecialItems", 1, 0, 1, "found_40_shields", "found_40_shields"));
  d.push_back(Declare(scene, "CheckFound80SpecialItems", 1, 0, 2, "found_80_shields", "found_80_shields"));
  d.push_back(Declare(scene, "CheckFound20BonusItems", 1, 1, 3, "found_20_robots", "found_20_robots"));
  d.push_back(Declare(scene, "CheckFound40BonusItems", 1, 1, 4, "found_40_robots", "found_40_robots"));
  d.push_back(Declare(scene, "CheckFound80BonusItems", 1, 1, 5, "found_80_robots", "found_80_robots"));
  // The play screen's own places of the score rules; the mini-game base's come first.
  d.push_back(Declare(scene, "CheckScoreOver1Million", 0, 0, 0, "score_over_1million", "1million"));
  d.push_back(Declare(scene, "CheckScoreOver5Million", 2, 0, 1, "score_over_5million", "5million"));
  d.push_back(Declare(scene, "CheckScoreOver10Million", 2, 0, 2, "score_over_10million", "10million"));
  d.push_back(Declare(scene, "CheckScoreOver20Million", 2, 0, 3, "score_over_20million", "20million"));
  d.push_back(Declare(scene, "CheckFoundAllNinja", 2, 1, 0, "found_all_ninja", "found_all_ninja"));
  d.push_back(Declare(scene, "CheckFoundAllBear", 2, 1, 1, "found_all_bear", "found_all_bear"));
  d.push_back(Declare(scene, "CheckFoundAllZubbo", 2, 1, 2, "found_all_zubbo", "found_all_zubbo"));
  return d;
}

}  // namespace

std::string DescriptionTerm(std::string_view id) { return "ACHIEVEMENT_DESC_" + Upper(id); }
std::string UnlockedTerm(std::string_view id) { return "ACHIEVEMENT_UNLOCKED_" + Upper(id); }

const std::vector<AchievementDeclaration>& AchievementDeclarations() {
  static const std::vector<AchievementDeclaration> declarations = Build();
  return declarations;
}

}  // namespace Achievements
