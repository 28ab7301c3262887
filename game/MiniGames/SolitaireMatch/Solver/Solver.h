#pragma once
// Whether a pair game's deal can be cleared, and one order of pairs that clears it: a depth-first
// search over the pairs the rules offer, remembering the tables (cards left) already found to be
// dead ends. Used to author levels whose deal can be won and to play one through in tests.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/MiniGames/SolitaireMatch/Rules.h"

namespace MiniGames::SolitaireMatch::Solver {

// The pairs in the order they are taken, or none when the deal cannot be cleared within `nodeBudget`
// tables looked at.
std::optional<std::vector<std::pair<int, int>>> FindClearingOrder(
    const Level& level, const std::vector<SolitaireBase::SuitSet>& suits = SolitaireBase::StandardSuits(),
    std::int64_t nodeBudget = 2'000'000);

}  // namespace MiniGames::SolitaireMatch::Solver
