#include "game/Core/BackKeyHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "testkit/Stepper.h"

using Core::BackKeyHandler;
using Engine::KeyCode;
using Engine::SceneObject;

namespace {

class BackKey : public ::testing::Test {
 protected:
  BackKey() : handler(SceneObject::Create("BackKeyHandler")->AddComponent<BackKeyHandler>()) {}

  // A screen whose back action writes its name; its predicate is counted and answers `allow`.
  struct Screen {
    SceneObject* object = nullptr;
    bool allow = true;
    int asked = 0;
  };
  Screen& NewScreen(const std::string& name) {
    screens.push_back(std::make_unique<Screen>());
    screens.back()->object = SceneObject::Create(name);
    return *screens.back();
  }
  void RegisterScreen(Screen& screen) {
    Screen* s = &screen;
    handler->Register(
        s->object,
        [s] {
          ++s->asked;
          return s->allow;
        },
        [this, s] { actions.push_back(s->object->Name()); });
  }

  Testkit::Stepper stepper;
  BackKeyHandler* handler;
  std::vector<std::unique_ptr<Screen>> screens;
  std::vector<std::string> actions;
};

}  // namespace

TEST_F(BackKey, EscapeRunsTheRegisteredScreensActionOncePerPress) {
  Screen& map = NewScreen("map");
  RegisterScreen(map);
  stepper.Frames(1);
  EXPECT_TRUE(actions.empty()) << "no key, no action";
  stepper.Key(KeyCode::Escape);
  EXPECT_EQ(actions, std::vector<std::string>{"map"});
  EXPECT_EQ(map.asked, 1);
  stepper.Key(KeyCode::Return);
  stepper.Key(KeyCode::Escape);
  EXPECT_EQ(actions, (std::vector<std::string>{"map", "map"})) << "only Escape is the back key";
}

TEST_F(BackKey, TheRulesOfOnePress) {
  const struct Case {
    const char* what;
    bool listenerActive;
    bool handlerEnabled;
    bool allow;
    bool asked;
    bool ran;
  } cases[] = {
      {"an active screen that allows it", true, true, true, true, true},
      {"a predicate that says no swallows the press", true, true, false, true, false},
      {"an inactive screen is not even asked", false, true, true, false, false},
      {"a disabled handler ignores the key", true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    actions.clear();
    Screen& screen = NewScreen("screen");
    screen.allow = c.allow;
    RegisterScreen(screen);
    screen.object->SetActive(c.listenerActive);
    handler->SetEnabled(c.handlerEnabled);
    stepper.Key(KeyCode::Escape);
    EXPECT_EQ(screen.asked > 0, c.asked);
    EXPECT_EQ(!actions.empty(), c.ran);
  }
}

TEST_F(BackKey, ASecondRegistrationReplacesTheFirstAndReenablesTheHandler) {
  Screen& menu = NewScreen("mainMenu");
  Screen& map = NewScreen("map");
  RegisterScreen(menu);
  handler->SetEnabled(false);  // a transition ran
  RegisterScreen(map);
  EXPECT_TRUE(handler->Enabled());
  stepper.Key(KeyCode::Escape);
  stepper.Key(KeyCode::Escape);
  EXPECT_EQ(actions, (std::vector<std::string>{"map", "map"}));
  EXPECT_EQ(menu.asked, 0) << "the first screen is never asked again";
}

TEST_F(BackKey, ARegistrationWhoseScreenIsDestroyedIsInertUntilReplaced) {
  Screen& level = NewScreen("level");
  RegisterScreen(level);
  SceneObject::Destroy(level.object);
  stepper.Frames(1);
  stepper.Key(KeyCode::Escape);
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(level.asked, 0);

  Screen& map = NewScreen("map");
  RegisterScreen(map);
  stepper.Key(KeyCode::Escape);
  EXPECT_EQ(actions, std::vector<std::string>{"map"});
}

TEST_F(BackKey, AnActionMayRegisterTheNextScreen) {
  Screen& map = NewScreen("map");
  Screen& menu = NewScreen("mainMenu");
  handler->Register(map.object, [] { return true; }, [this, &menu] {
    actions.push_back("map");
    // Leaving the map: the main menu registers while the map's action still runs.
    RegisterScreen(menu);
  });
  stepper.Key(KeyCode::Escape);
  stepper.Key(KeyCode::Escape);
  EXPECT_EQ(actions, (std::vector<std::string>{"map", "mainMenu"}));
}

TEST_F(BackKey, WithoutAPredicateOrActionNothingRuns) {
  Screen& screen = NewScreen("screen");
  handler->Register(screen.object, nullptr, [this] { actions.push_back("ran"); });
  stepper.Key(KeyCode::Escape);
  EXPECT_TRUE(actions.empty()) << "no predicate: the press is ignored";
  handler->Register(screen.object, [] { return true; }, nullptr);
  stepper.Key(KeyCode::Escape);  // asked, nothing to run, no crash
  EXPECT_TRUE(actions.empty());
}
