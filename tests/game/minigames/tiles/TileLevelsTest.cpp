// The pack's picture-tile levels: every level of each puzzle's level list loads as its game's
// level, names its tile template and picture, and can be played (the swap levels on the screen's
// play area).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "game/MiniGames/Tile/Board.h"
#include "game/MiniGames/TileNeighbour/TileLayout.h"
#include "game/MiniGames/TileRotation/TileLayout.h"
#include "game/MiniGames/TileSwap/TileLayout.h"
#include "testkit/Stepper.h"
#include "testkit/TestLog.h"

namespace {

namespace Tile = MiniGames::Tile;
const std::string kMain = "Levels.SE/Main/";

class TileLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    stepper.Runtime().System<Engine::ResourceSystem>().SetContentRoot(SEEKSCAPE_CONTENT_DIR);
    Testkit::ClearLog();
  }
  Testkit::Stepper stepper;
};

TEST_F(TileLevels, EveryLevelLoadsAndCanBePlayed) {
  for (int n = 1; n <= 2; ++n) {
    const std::string suffix = "_level_" + std::to_string(n);
    SCOPED_TRACE(suffix);
    const auto* swap = Engine::Resources::Load<MiniGames::TileSwap::TileLayout>(kMain + "tileswap/tileswap" + suffix);
    ASSERT_NE(swap, nullptr);
    EXPECT_NE(swap->tilePrefab, nullptr);
    EXPECT_NE(swap->picture, nullptr);
    // The screen's play area is 2300 x 1240 canvas units.
    EXPECT_FALSE(Tile::ValidateSwapBoard({2300, 1240}, {swap->tileSize.x, swap->tileSize.y}));
    const auto* rotation =
        Engine::Resources::Load<MiniGames::TileRotation::TileLayout>(kMain + "tilerotation/tilerotation" + suffix);
    ASSERT_NE(rotation, nullptr);
    EXPECT_FALSE(rotation->Validate()) << *rotation->Validate();
    EXPECT_NE(rotation->picture, nullptr);
    const auto* neighbour =
        Engine::Resources::Load<MiniGames::TileNeighbour::TileLayout>(kMain + "tileneighbour/tileneighbour" + suffix);
    ASSERT_NE(neighbour, nullptr);
    EXPECT_FALSE(neighbour->Validate()) << *neighbour->Validate();
    EXPECT_NE(neighbour->picture, nullptr);
  }
  EXPECT_EQ(Testkit::CountLogEntries("", "", Engine::Log::LogLevel::Warning), 0);
}

}  // namespace
