#pragma once
// What every mini-game does at its end, decided apart from the screen: what the win dialog
// shows, and what a way back records. The base controller asks these with the progress's
// answers and writes what they say.
#include <optional>

#include "game/Game/PlaySession.h"

namespace MiniGames {

// The session settings of a mini-game level: the player's hint limit (none for no limit), the
// hints of the level's stored result, the authored cool-down, and the notice shown twice per
// profile over all mini-games.
Game::PlaySession::Settings MakeSessionSettings(std::optional<int> hintsPerLevel, int earlierHints, float hintTimer);
inline constexpr int OutOfHintsNotices = 2;
inline constexpr const char* OutOfHintsNotice = "dialog_outofhints.minigame";

// The win dialog's previous best: -1 on the bonus map or without a stored result.
int PreviousBest(bool isBonusMap, std::optional<int> storedScore);
// A new best shows only over a previous best.
inline bool GetIsNewBest(int previous, int score) { return previous != -1 && previous < score; }

struct ReturnPlan {
  bool recordResult = false;     // OnGameModeComplete on the main map
  bool markBonusPlayed = false;  // the bonus level's path marked played
  bool alreadyPlayed = false;    // for the level-played event, read before anything is recorded
  bool isSkipped = false;
  bool isCompleted = false;
};

// A way back: on the bonus map only a win is kept (its path marked played); on the main map a
// skip or a win records the result; a return that is neither records nothing. In unlimited mode
// the level never counts as played before.
ReturnPlan PlanReturn(bool isBonusMap, bool isUnlimited, bool hasBeenPlayed, bool isSkipped, bool isCompleted);

}  // namespace MiniGames
