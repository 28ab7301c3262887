#pragma once
// The generator the puzzles' level data is made with: a stored seed (a solitaire deal, a word
// grid) is only valid for the exact sequence it draws, so it is the utility library's subtractive
// generator itself, never a look-alike.
#include "game/Playkit/Random.h"

namespace MiniGames {

using SeededRandom = Playkit::Random;

}  // namespace MiniGames
