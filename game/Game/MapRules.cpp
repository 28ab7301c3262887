/*
 * Stateless rules, each a chain of early returns in which the first match wins, so the order of
 * the checks is itself part of the rule. Decide turns the progress after a played level into one
 * outcome, and RouteAfterLevelsCompleted picks what follows once the levels-completed dialog
 * closes. GetCanCloseBlurPanelAfterLevelsCompleted reads the same flags as the route, so a change
 * to one needs a look at the other.
 */
#include "game/Game/MapRules.h"

namespace Game::MapRules {

// The completed and replay marks exclude each other. With completed set and passes 2, a pass still
// under way gives only the replay mark, and a pass at its end gives the completed mark without the
// pop, which is kept for passes 0.
CardMarks GetCardMarks(bool completed, bool done, int passes) {
  CardMarks marks;
  marks.isCompleted = completed && (done || passes == 0);
  marks.popsCompleted = completed && passes == 0;
  marks.isReplay = completed && !done && passes > 0;
  return marks;
}

Decision Decide(const LocationState& s) {
  // A maximum of 0 counts as nothing missing, since 0 < 0 is false.
  const bool specialMissing = s.specialItems < s.maxSpecialItems;
  const bool bonusMissing = s.bonusItems < s.maxBonusItems;
  if (s.isLevelsExhausted) {
    // Unlimited mode ignores the item counts here: the end of its list is enough to complete the
    // location. A location already completed yields Nothing, so the dialog is not asked for twice.
    if (s.isUnlimitedMode || (!specialMissing && !bonusMissing)) {
      if (s.isCompleted) return {};
      return {Outcome::LevelsCompleted, true, {}};
    }
    if (specialMissing && bonusMissing) return {Outcome::RestartSceneLevels, false, {}};
    // The outcome names the set that is full, not the one still open: 2 of 3 special items with 3
    // of 3 bonus items gives AllBonusItemsFound.
    if (specialMissing) return {Outcome::AllBonusItemsFound, false, {}};
    return {Outcome::AllSpecialItemsFound, false, {}};
  }
  // From here on the list still has levels left. Before the first restart none of the unlocks or
  // notices below apply.
  if (s.passes < 1) return {};
  // The set must be full, its item found in the level just played, and the mode newly reached, so
  // a later level without a find does not announce the unlock again.
  const bool allSpecial = s.isSpecialItemFound && !specialMissing && s.isUnlimitedModeNewlyReached;
  const bool allBonus = s.isBonusItemFound && !bonusMissing && s.isBonusGamesNewlyReached;
  if (allSpecial && allBonus) return {Outcome::UnlockBoth, true, {}};
  // A single unlock marks the location completed only if the other mode is already held.
  if (allSpecial) return {Outcome::UnlockUnlimitedMode, s.isBonusGamesHeld, {}};
  if (allBonus) return {Outcome::UnlockBonusMiniGames, s.isUnlimitedModeHeld, {}};
  if (!s.hasCurrentLevel) return {};
  if (specialMissing) {
    if (!s.isWordLevel) return {};
    return {Outcome::FindItemsNotice, false,
            bonusMissing ? "SCENELEVELS_FIND_SPECIALITEMS_AND_BONUSITEMS" : "SCENELEVELS_FIND_SPECIALITEMS"};
  }
  if (bonusMissing && s.isWordLevel) return {Outcome::FindItemsNotice, false, "SCENELEVELS_FIND_BONUSITEMS"};
  return {};
}

// A chosen replay outranks every unlock. The double unlock is tested before the single ones, which
// would otherwise catch it and announce just one mode.
Route RouteAfterLevelsCompleted(const GameState& g) {
  if (g.isReplaySelected) return Route::Replay;
  if (g.isUnlimitedMode) {
    if (g.isFinaleNewlyReached) return Route::FinaleUnlocked;
    if (g.isFinaleReached) return Route::MainMenu;
    return Route::ReEnableMap;
  }
  if (g.isUnlimitedModeNewlyReached && g.isBonusGamesNewlyReached) return Route::UnlockBoth;
  if (g.isUnlimitedModeNewlyReached) return Route::UnlockUnlimitedMode;
  if (g.isBonusGamesNewlyReached) return Route::UnlockBonusMiniGames;
  if (g.isAllScenesCompleted && g.isUnlimitedModeHeld && g.isBonusGamesHeld) return Route::ReturnToMainMenu;
  return Route::ReEnableMap;
}

bool GetCanCloseBlurPanelAfterLevelsCompleted(const GameState& g) {
  // With no replay selected, the result is false exactly for the routes that show a notice: the
  // finale, the three unlocks and the return to the main menu.
  if (g.isUnlimitedMode) return !g.isFinaleNewlyReached;
  if (g.isUnlimitedModeNewlyReached || g.isBonusGamesNewlyReached) return false;
  return !(g.isAllScenesCompleted && g.isUnlimitedModeHeld && g.isBonusGamesHeld);
}

const char* ToString(Outcome outcome) {
  switch (outcome) {
    case Outcome::Nothing: return "Nothing";
    case Outcome::LevelsCompleted: return "LevelsCompleted";
    case Outcome::RestartSceneLevels: return "RestartSceneLevels";
    case Outcome::AllSpecialItemsFound: return "AllSpecialItemsFound";
    case Outcome::AllBonusItemsFound: return "AllBonusItemsFound";
    case Outcome::UnlockBoth: return "UnlockBoth";
    case Outcome::UnlockUnlimitedMode: return "UnlockUnlimitedMode";
    case Outcome::UnlockBonusMiniGames: return "UnlockBonusMiniGames";
    case Outcome::FindItemsNotice: return "FindItemsNotice";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

const char* ToString(Route route) {
  switch (route) {
    case Route::ReEnableMap: return "ReEnableMap";
    case Route::Replay: return "Replay";
    case Route::FinaleUnlocked: return "FinaleUnlocked";
    case Route::MainMenu: return "MainMenu";
    case Route::UnlockBoth: return "UnlockBoth";
    case Route::UnlockUnlimitedMode: return "UnlockUnlimitedMode";
    case Route::UnlockBonusMiniGames: return "UnlockBonusMiniGames";
    case Route::ReturnToMainMenu: return "ReturnToMainMenu";
  }
  return "?";
}

}  // namespace Game::MapRules
