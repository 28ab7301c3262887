#pragma once
// Which rule methods of which screen controllers declare achievements: the game's table in its
// type order, the mini-game controller base first, then the play screen, each in the order its
// methods are declared. A controller binds its rule functions by these method names
// (AchievementRules); the manager registers the first declaration of each id.
//
// The play screen ("Controllers.Scene") declares seventeen rules:
//   CheckCompletedUnder2Minutes, Check100PercentAccuracy, CheckFound500Items, CheckFound800Items,
//   CheckFound20SpecialItems, CheckFound40SpecialItems, CheckFound80SpecialItems,
//   CheckFound20BonusItems, CheckFound40BonusItems, CheckFound80BonusItems,
//   CheckScoreOver1Million, CheckScoreOver5Million, CheckScoreOver10Million,
//   CheckScoreOver20Million, CheckFoundAllNinja, CheckFoundAllBear, CheckFoundAllZubbo.
// The mini-game base ("Controllers.MiniGameBase") declares the four score rules; as it comes
// first, its places (page 2, row 0, orders 0 to 3) are the registered ones.
#include <string>
#include <string_view>
#include <vector>

#include "game/Achievements/AchievementAttribute.h"

namespace Achievements {

inline constexpr std::string_view MiniGameBaseType = "Controllers.MiniGameBase";
inline constexpr std::string_view SceneType = "Controllers.Scene";

struct AchievementDeclaration {
  std::string typeName;    // the declaring controller class
  std::string methodName;  // its rule method
  AchievementAttribute attribute;
};

// "ACHIEVEMENT_DESC_" and "ACHIEVEMENT_UNLOCKED_" followed by the id in upper case.
std::string DescriptionTerm(std::string_view id);
std::string UnlockedTerm(std::string_view id);

const std::vector<AchievementDeclaration>& AchievementDeclarations();

}  // namespace Achievements
