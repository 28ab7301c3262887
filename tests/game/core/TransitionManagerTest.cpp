#include "game/Core/TransitionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

using Core::TransitionManager;
using State = Core::TransitionManager::State;

namespace {

class Transitions : public ::testing::Test {
 protected:
  Transitions() : manager(*Engine::SceneObject::Create("TransitionManager")->AddComponent<TransitionManager>()) {}

  // A level screen starting: it plays its entry at once when opened directly, and in every case
  // leaves an action that empties the property and plays the entry.
  void LevelStarts() {
    if (manager.TransitionState() == State::None) played.push_back("entry at once");
    manager.SetOnTransitionComplete([this] {
      manager.SetOnTransitionComplete(nullptr);
      played.push_back("entry after the loading screen");
    });
  }
  // The loading screen or the postcard screen finishing, calling the property as it reads it.
  void ScreenFinishes() {
    if (manager.OnTransitionComplete()) manager.OnTransitionComplete()();
    manager.SetTransitionState(State::None);
  }

  Engine::Runtime runtime;
  TransitionManager& manager;
  std::vector<std::string> played;
};

}  // namespace

TEST_F(Transitions, ALevelFromTheMapWaitsForTheLoadingScreen) {
  EXPECT_EQ(manager.TransitionState(), State::None);
  EXPECT_FALSE(manager.OnTransitionComplete());

  manager.SetTransitionState(State::FromMap);  // the map sends the player to a level
  LevelStarts();
  EXPECT_TRUE(played.empty());
  ScreenFinishes();  // the level's own action empties the property while it runs
  EXPECT_EQ(played, std::vector<std::string>{"entry after the loading screen"});
  EXPECT_FALSE(manager.OnTransitionComplete());
  EXPECT_EQ(manager.TransitionState(), State::None);

  manager.SetOnTransitionComplete(nullptr);  // the level returns to the map
  manager.SetTransitionState(State::ReturnToMap);
  ScreenFinishes();  // the postcard
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(manager.TransitionState(), State::None);
}

TEST_F(Transitions, ALevelOpenedDirectlyPlaysItsEntryAtOnce) {
  LevelStarts();
  EXPECT_EQ(played, std::vector<std::string>{"entry at once"});
}

// A screen that leaves its action and goes before the next screen ends its transition (a level
// opened on its own, left before any loading card came) is never called back; and a screen
// clears only its own action, not one a later screen left.
class Screen : public Engine::Component {};

TEST_F(Transitions, AnActionLeftByAScreenGoesWithTheScreen) {
  auto* level = Engine::SceneObject::Create("Level")->AddComponent<Screen>();
  int called = 0;
  manager.SetOnTransitionComplete(*level, [&called] { ++called; });
  ASSERT_TRUE(manager.OnTransitionComplete());
  Engine::SceneObject::DestroyImmediate(level->Owner());
  EXPECT_FALSE(manager.OnTransitionComplete()) << "the postcard finds nothing to call";
  ScreenFinishes();
  EXPECT_EQ(called, 0);

  auto* first = Engine::SceneObject::Create("First")->AddComponent<Screen>();
  auto* second = Engine::SceneObject::Create("Second")->AddComponent<Screen>();
  manager.SetOnTransitionComplete(*second, [&called] { ++called; });
  manager.ClearOnTransitionComplete(*first);
  ASSERT_TRUE(manager.OnTransitionComplete()) << "another screen's action stays";
  manager.OnTransitionComplete()();
  EXPECT_EQ(called, 1);
  manager.ClearOnTransitionComplete(*second);
  EXPECT_FALSE(manager.OnTransitionComplete());
}

TEST_F(Transitions, TheStatesKeepTheirNumbersAndNames) {
  const struct Case {
    State state;
    int number;
    const char* name;
  } cases[] = {{State::None, 0, "None"},
               {State::FromMap, 1, "FromMap"},
               {State::ReturnToMap, 2, "ReturnToMap"},
               {State::ReturnToMainMenu, 3, "ReturnToMainMenu"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.state), c.number);
    EXPECT_EQ(Core::ToString(c.state), c.name);
  }
}
