#pragma once
// What the world map decides from a location's progress, kept apart from the screen: the marks a
// card shows, what the map does after a level of a location was played, and where the
// levels-completed dialog leads when it closes. Plain values in, plain values out.
#include <string>

namespace Game::MapRules {

// The completed and replay marks of a card. `completed` is the location's levels-completed flag of
// the map's mode, `done` whether the current pass reached the end of the level list, `passes` the
// restarts of the list.
struct CardMarks {
  bool isCompleted = false;         // the completed mark is shown
  bool popsCompleted = false;       // ...and pops when it is newly shown
  bool isReplay = false;            // the replay mark is shown
};
CardMarks GetCardMarks(bool completed, bool done, int passes);

// What a location's progress says after one of its levels was played.
struct LocationState {
  bool isUnlimitedMode = false;
  int specialItems = 0;            // s: shields found in the location
  int bonusItems = 0;              // b: robots found in the location
  int maxSpecialItems = 0;         // S
  int maxBonusItems = 0;           // B
  bool isLevelsExhausted = false;  // the level index reached the end of the mode's list
  bool isCompleted = false;        // the levels-completed flag of the mode
  int passes = 0;                  // of the mode
  bool isSpecialItemFound = false; // found in the level just played
  bool isBonusItemFound = false;
  bool isUnlimitedModeNewlyReached = false;  // GameManager::GetIsUnlimitedModeUnlocked
  bool isBonusGamesNewlyReached = false;     // GameManager::GetIsBonusGamesModeUnlocked
  bool isUnlimitedModeHeld = false;          // the saved flags
  bool isBonusGamesHeld = false;
  bool hasCurrentLevel = false;    // the game state knows the level last started
  bool isWordLevel = false;        // ...and it was a word-list level
};

enum class Outcome {
  Nothing,
  LevelsCompleted,          // the levels-completed dialog, replay off
  RestartSceneLevels,       // next pass, the restart dialog
  AllSpecialItemsFound,     // next pass, the all-shields dialog
  AllBonusItemsFound,       // next pass, the all-robots dialog
  UnlockBoth,               // the unlimited-mode and bonus-games notice
  UnlockUnlimitedMode,
  UnlockBonusMiniGames,
  FindItemsNotice,          // the word-mode notice of what is still to find
};

struct Decision {
  Outcome outcome = Outcome::Nothing;
  bool marksCompleted = false;  // the location's levels-completed flag is set (and saved) first
  std::string noticeTerm;       // for FindItemsNotice
};
Decision Decide(const LocationState& state);

// The game-wide values the levels-completed dialog's close looks at.
struct GameState {
  bool isUnlimitedMode = false;
  bool isReplaySelected = false;
  bool isFinaleNewlyReached = false;     // GetIsFinaleUnlocked(totalScenes, true)
  bool isFinaleReached = false;          // GetIsFinaleUnlocked(totalScenes, false)
  bool isUnlimitedModeNewlyReached = false;
  bool isBonusGamesNewlyReached = false;
  bool isAllScenesCompleted = false;     // every location's main levels completed
  bool isUnlimitedModeHeld = false;
  bool isBonusGamesHeld = false;
};

enum class Route {
  ReEnableMap,
  Replay,
  FinaleUnlocked,
  MainMenu,               // straight to the main menu
  UnlockBoth,
  UnlockUnlimitedMode,
  UnlockBonusMiniGames,
  ReturnToMainMenu,       // the notice that every location is done
};
Route RouteAfterLevelsCompleted(const GameState& state);
// Whether the backdrop closes with the dialog (false: a notice follows over it).
bool GetCanCloseBlurPanelAfterLevelsCompleted(const GameState& state);

const char* ToString(Outcome outcome);
const char* ToString(Route route);

}  // namespace Game::MapRules
