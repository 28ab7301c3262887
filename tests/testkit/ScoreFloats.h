#pragma once
// The floating scores a screen shows now, as the player reads them: the texts of the floats under
// its "Canvas/ScoreFloats" manager, oldest first, without their colour tags. A float leaves when
// its rise ends, so a test reads them within a second of the move.
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Testkit {

std::vector<std::string> FloatTexts(const Engine::Scene& scene);

}  // namespace Testkit
