#pragma once
// What every mini-game does at its end, decided apart from the screen: its session's settings and
// what the win dialog shows. What a way back records is every play screen's `Game::PlanReturn`.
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

}  // namespace MiniGames
