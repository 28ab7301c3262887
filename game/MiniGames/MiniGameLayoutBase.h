#pragma once
// The base of every mini-game level asset: a map or the bonus map names a level by the resource
// path of one, and the game's screen loads it.
#include "engine/resources/DataAsset.h"

namespace MiniGames {

class MiniGameLayoutBase : public Engine::DataAsset {};

}  // namespace MiniGames
