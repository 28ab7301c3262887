#pragma once
// Checks of where laid-out objects stand, in world units after the frame's layout.
#include <gtest/gtest.h>

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Testkit {

// `row` stands left to right, as one group whose middle is `frame`'s middle (half a unit apart at
// most): a lone object of it is centred, two stand as a pair about the middle.
::testing::AssertionResult StandCentred(const Engine::SceneObject& frame, const std::vector<const Engine::SceneObject*>& row);

}  // namespace Testkit
