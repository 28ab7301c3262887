#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Random.h"
#include "engine/resources/Sprite.h"
#include "game/Playkit/BoundsUtility.h"
#include "game/Playkit/Environment.h"
#include "game/Playkit/PathUtility.h"
#include "game/Playkit/RectTransformUtility.h"
#include "game/Playkit/SpriteList.h"
#include "game/Playkit/YieldHelpers.h"

using Engine::Vector2;
using Engine::Vector3;
using Playkit::Bounds;
using Playkit::BoundsUtility;

TEST(PlaykitBounds, IntersectionPercentageIsTheShareOfTheFirstBoxCovered) {
  const Bounds unit{{0, 0, 0}, {1, 1, 1}};   // 2 x 2, area 4
  const Bounds small{{0.5f, 0.5f, 0}, {0.25f, 0.25f, 0.25f}};  // 0.5 x 0.5 inside unit
  const struct {
    const char* what;
    Bounds a, b;
    float expected;
  } cases[] = {
      {"a box with itself", unit, unit, 1},
      {"boxes that only touch at an edge", unit, {{2, 0, 0}, {1, 1, 1}}, 0},
      {"boxes that only touch at a corner", unit, {{2, 2, 0}, {1, 1, 1}}, 0},
      {"boxes apart", unit, {{5, 5, 0}, {1, 1, 1}}, 0},
      {"a small box inside a large one", small, unit, 1},
      {"a large box around a small one", unit, small, 0.0625f},
      {"a quarter of the first box", unit, {{1, 1, 0}, {1, 1, 1}}, 0.25f},
      {"half across x", unit, {{1, 0, 0}, {1, 5, 1}}, 0.5f},
      {"a strip across the middle", unit, {{0, 0, 0}, {5, 0.1f, 1}}, 0.1f},
      {"z is ignored", unit, {{0, 0, 100}, {1, 1, 0.001f}}, 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(BoundsUtility::GetIntersectionPercentage(c.a, c.b), c.expected, 1e-6f) << c.what;
}

TEST(PlaykitPath, ResourcesRelativePathCutsOnlyTheFolderAndTheExtension) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"Assets/Resources/Levels/SE/Scene1.asset", "Levels/SE/Scene1"},
      {"Assets/Resources/GameModes/word.asset", "GameModes/word"},
      // Names holding the letters "asset" after some character keep them.
      {"Assets/Resources/Levels/SE/Bassett.asset", "Levels/SE/Bassett"},
      {"Assets/Resources/Levels/SE/Bassett_levels.asset", "Levels/SE/Bassett_levels"},
      {"Assets/Resources/Levels/Bassett/Bassett.asset", "Levels/Bassett/Bassett"},
      {"Assets/Resources/Levels/Xasset", "Levels/Xasset"},
      {"Levels/SE/Bassett", "Levels/SE/Bassett"},
      // Only a leading folder and a trailing extension.
      {"Levels/SE/Scene1", "Levels/SE/Scene1"},
      {"Assets/Resources/Levels/SE/Scene1", "Levels/SE/Scene1"},
      {"Levels/Scene1.asset", "Levels/Scene1"},
      {"Levels/Assets/Resources/Scene1.asset", "Levels/Assets/Resources/Scene1"},
      {"Assets/Resources/Levels/SE/Scene1.assets", "Levels/SE/Scene1.assets"},
      {"Assets/Resources/Levels/a.asset.json", "Levels/a.asset.json"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Playkit::PathUtility::GetResourcesRelativePath(c.path), c.expected) << c.path;
}

TEST(PlaykitRectTransform, WorldToCanvasPositionIsRelativeToTheCanvasPivot) {
  Engine::Runtime rt;
  auto* canvas = Engine::SceneObject::Create("Canvas", nullptr, true)->GetLayoutRect();
  canvas->SetRootSize({2560, 1600});
  // A camera of orthographic size 8 over a 25.6 x 16 picture centred on the origin.
  const Playkit::RectTransformUtility::WorldToViewportPoint camera = [](Vector3 p) {
    return Vector3{p.x / 25.6f + 0.5f, p.y / 16.0f + 0.5f, 0};
  };
  const struct {
    Vector2 pivot;
    Vector3 world;
    Vector2 expected;
  } cases[] = {
      {{0.5f, 0.5f}, {0, 0, 0}, {0, 0}},
      {{0.5f, 0.5f}, {12.8f, 8, 0}, {1280, 800}},
      {{0.5f, 0.5f}, {-6.4f, 4, 5}, {-640, 400}},
      {{0, 0}, {0, 0, 0}, {1280, 800}},
      {{1, 1}, {-12.8f, -8, 0}, {-2560, -1600}},
      {{0.25f, 0.75f}, {0, 0, 0}, {640, -400}},
  };
  for (const auto& c : cases) {
    canvas->SetPivot(c.pivot);
    const Vector2 r = Playkit::RectTransformUtility::WorldToCanvasPosition(*canvas, camera, c.world);
    EXPECT_NEAR(r.x, c.expected.x, 1e-2f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-2f);
  }
}

TEST(PlaykitEnvironment, GetHasArgWantsTheWholeArgument) {
  const std::vector<std::string> commandLine = {"seekscape", "-screen-widthX", "--log-level", "-screen-height", "1080"};
  EXPECT_FALSE(Playkit::Environment::GetHasArg(commandLine, "-screen-width"));
  EXPECT_TRUE(Playkit::Environment::GetHasArg(commandLine, "-screen-height"));
  EXPECT_FALSE(Playkit::Environment::GetHasArg(commandLine, "-screen"));

  const std::vector<std::string> saved = Engine::CommandLine::GetArgs();
  Engine::CommandLine::Set(std::vector<std::string>{"seekscape", "-screen-width", "1280"});
  EXPECT_TRUE(Playkit::Environment::GetHasArg("-screen-width"));
  EXPECT_FALSE(Playkit::Environment::GetHasArg("-screen-height"));
  Engine::CommandLine::Set(saved);
}

TEST(PlaykitSpriteList, RandomSpriteIsDrawnFromTheEnginesSource) {
  auto texture = std::make_shared<Engine::SpriteTexture>();
  texture->width = texture->height = 4;
  texture->pixels.assign(4 * 4 * 4, 255);
  Engine::Sprite a(texture, {0, 0, 4, 4}), b(texture, {0, 0, 2, 2}), c(texture, {2, 2, 2, 2});
  Playkit::SpriteList list;
  list.sprites = {&a, &b, nullptr, &c};

  // The same seed gives the same picks as the engine source's own range draws.
  Engine::Random::InitState(77);
  Engine::RandomSource expected(77);
  std::map<Engine::Sprite*, int> seen;
  for (int i = 0; i < 200; ++i) {
    Engine::Sprite* pick = list.GetRandomSprite();
    EXPECT_EQ(pick, list.sprites[static_cast<std::size_t>(expected.Range(0, 4))]);
    ++seen[pick];
  }
  EXPECT_EQ(seen.size(), 4u);  // every entry, the empty one included, comes up

  Playkit::SpriteList empty;
  EXPECT_THROW(empty.GetRandomSprite(), std::out_of_range);
}

namespace {

struct Owner : Engine::Component {};

Engine::Routine WaitTwice(std::vector<int>& frames) {
  frames.push_back(Engine::Time::FrameCount());
  co_yield Playkit::YieldHelpers::Get(0.5f);
  frames.push_back(Engine::Time::FrameCount());
  co_yield Playkit::YieldHelpers::EndOfFrame;
  frames.push_back(Engine::Time::FrameCount());
}

}  // namespace

TEST(PlaykitYieldHelpers, WaitsAreMadeOncePerDuration) {
  const Engine::WaitForSeconds& half = Playkit::YieldHelpers::Get(0.5f);
  EXPECT_EQ(&Playkit::YieldHelpers::Get(0.5f), &half);
  EXPECT_FLOAT_EQ(half.seconds, 0.5f);
  const Engine::WaitForSeconds& quarter = Playkit::YieldHelpers::Get(0.25f);
  EXPECT_NE(&quarter, &half);
  EXPECT_FLOAT_EQ(quarter.seconds, 0.25f);
  // Many other durations later the first entries are still the same objects.
  for (int i = 1; i <= 300; ++i) Playkit::YieldHelpers::Get(static_cast<float>(i) * 0.1f + 100);
  EXPECT_EQ(&Playkit::YieldHelpers::Get(0.5f), &half);
  EXPECT_EQ(&Playkit::YieldHelpers::Get(0.25f), &quarter);

  const Playkit::YieldHelpers::FloatComparer comparer;
  EXPECT_TRUE(comparer(0.5f, 0.505f));
  EXPECT_FALSE(comparer(0.5f, 0.52f));
}

TEST(PlaykitYieldHelpers, ACachedWaitWaitsItsGameTime) {
  Engine::Runtime rt;
  auto* owner = Engine::SceneObject::Create("owner")->AddComponent<Owner>();
  std::vector<int> frames;
  rt.StepFrames(1, 0.1f);
  const int start = Engine::Time::FrameCount();
  Engine::StartRoutine(*owner, WaitTwice(frames));
  rt.StepFrames(10, 0.1f);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0], start);
  // Half a second at 0.1 s a frame.
  EXPECT_GE(frames[1] - frames[0], 5);
  EXPECT_LE(frames[1] - frames[0], 6);
  EXPECT_EQ(frames[2], frames[1]);  // the end of that same frame
}
