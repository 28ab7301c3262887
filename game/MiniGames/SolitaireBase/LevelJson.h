#pragma once
// The card levels' files read straight into the rules' level data, without the engine: for the
// offline tool that solves them and for runs that play them through.
#include <nlohmann/json.hpp>

#include "game/MiniGames/Solitaire/Rules.h"
#include "game/MiniGames/SolitaireMatch/Rules.h"

namespace MiniGames::SolitaireBase {

Solitaire::Level ReadSolitaireLevel(const nlohmann::json& file);
SolitaireMatch::Level ReadSolitaireMatchLevel(const nlohmann::json& file);

}  // namespace MiniGames::SolitaireBase
