#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "testkit/Stepper.h"

using namespace Engine;

TEST(Input, KeyIsDownForOneFrameAndHeldUntilReleased) {
  Testkit::Stepper s;
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  e.key = KeyCode::Escape;
  Input::System().Push(e);
  s.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  s.Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  e.type = InputEvent::Type::KeyUp;
  Input::System().Push(e);
  s.Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(Input, PointerUsesBottomLeftOrigin) {
  Testkit::Stepper s({1280, 800});
  s.PointerDown(100, 50);
  EXPECT_EQ(Input::MousePosition(), (Vector2{100, 750}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  s.Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST(InputScript, ParsesAndRejectsWithLineNumbers) {
  auto ok = ParseInputScript("# a click\n0.5 click 10 20\n0.1 key Escape\n1 quit\n", "s.txt");
  ASSERT_TRUE(ok.error.empty()) << ok.error;
  ASSERT_EQ(ok.commands.size(), 3u);
  EXPECT_EQ(ok.commands[0].verb, "key");  // sorted by time

  struct Bad {
    const char* text;
    const char* fragment;
  };
  for (const Bad& b : {Bad{"x click 1 2\n", "s.txt:1"}, Bad{"0 jump\n", "unknown command"},
                       Bad{"\n0 click 1\n", "s.txt:2: wrong number"}, Bad{"0 key Nope\n", "unknown key"},
                       Bad{"0 move 1 y\n", "not a finite number"},
                       // Times are finite and not before the start; a NaN time would block every later line.
                       Bad{"nan click 1 2\n1 quit\n", "s.txt:1: expected"}, Bad{"inf quit\n", "s.txt:1: expected"},
                       Bad{"-1 quit\n", "s.txt:1: the time"},
                       // Sizes that would flood the run: a drag's moves are made one a frame up front.
                       Bad{"0 drag 0 0 9 9 1e7\n", "a drag lasts 0 to 600"}, Bad{"0 drag 0 0 9 9 -1\n", "a drag lasts"},
                       Bad{"0 drag 0 0 9 9 nan\n", "not a finite number"}, Bad{"0 click nan 2\n", "not a finite"},
                       Bad{"0 move 1e300 2\n", "beyond"}, Bad{"0 click 1 2 7\n", "the button is 0 to 2"},
                       Bad{"0 down 1 2 0.5\n", "the button"}, Bad{"0 tap 1 2 12\n", "the finger is 0 to 9"},
                       Bad{"0 swipe 0 0 9 9 1e7\n", "a drag lasts 0 to 600"}, Bad{"0 swipe 0 0 9 9 0.5 12\n", "the finger is 0 to 9"}}) {
    auto r = ParseInputScript(b.text, "s.txt");
    EXPECT_NE(r.error.find(b.fragment), std::string::npos) << b.text << " -> " << r.error;
    EXPECT_TRUE(r.commands.empty());
  }
}

TEST(InputScript, ABurstAtOneTimePlaysEveryEventOnce) {
  Testkit::Stepper s({1280, 800});
  s.SetDeltaTime(0.1f);
  auto& player = s.Runtime().System<InputScriptPlayer>();
  player.SetScreenHeight(800);
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "0.1 tap " + std::to_string(i % 1000) + " 5 " + std::to_string(i % 3) + "\n";
  auto parsed = ParseInputScript(text, "burst");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  player.Load(std::move(parsed.commands));
  std::vector<int> touches;
  s.Runtime().AddPhaseHandler(FramePhase::Update, [&] { touches.push_back(Input::TouchCount()); });
  s.Frames(4);
  // One touch per finger however many taps it gets; all end a frame later.
  EXPECT_EQ(touches, (std::vector<int>{3, 3, 0, 0}));
  EXPECT_TRUE(player.GetIsFinished());
}

TEST(InputScript, ASwipeMovesOneFingerFromItsStartToItsEnd) {
  Testkit::Stepper s({1280, 800});
  s.SetDeltaTime(0.1f);
  auto& player = s.Runtime().System<InputScriptPlayer>();
  player.SetScreenHeight(800);
  player.Load(ParseInputScript("0.1 swipe 100 200 300 200 0.3 1\n", "s").commands);
  std::vector<std::pair<TouchPhase, Vector2>> seen;
  s.Runtime().AddPhaseHandler(FramePhase::Update, [&] {
    for (int i = 0; i < Input::TouchCount(); ++i)
      if (const Touch& touch = Input::GetTouch(i); touch.fingerId == 1) seen.push_back({touch.phase, touch.position});
  });
  s.Frames(8);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front().first, TouchPhase::Began);
  EXPECT_EQ(seen.front().second, (Vector2{100, 600}));
  EXPECT_EQ(seen.back().first, TouchPhase::Ended);
  EXPECT_EQ(seen.back().second, (Vector2{300, 600}));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const auto& t) { return t.first == TouchPhase::Moved; }));
  EXPECT_TRUE(player.GetIsFinished());
}

TEST(InputScript, PlaysClickKeyAndQuitOnTime) {
  Testkit::Stepper s({1280, 800});
  s.SetDeltaTime(0.1f);
  auto& player = s.Runtime().System<InputScriptPlayer>();
  player.SetScreenHeight(800);
  player.Load(ParseInputScript("0.25 click 10 20\n0.5 key Space\n0.7 quit\n", "s").commands);
  int downFrame = -1, upFrame = -1, keyFrame = -1;
  s.Runtime().AddPhaseHandler(FramePhase::Update, [&] {
    if (Input::GetMouseButtonDown(0)) downFrame = Time::FrameCount();
    if (Input::GetMouseButtonUp(0)) upFrame = Time::FrameCount();
    if (Input::GetKeyDown(KeyCode::Space)) keyFrame = Time::FrameCount();
  });
  s.Frames(8);
  EXPECT_EQ(downFrame, 3);  // t = 0.3 is the first frame at or after 0.25
  EXPECT_EQ(upFrame, 4);
  EXPECT_EQ(keyFrame, 5);
  EXPECT_EQ(Input::MousePosition(), (Vector2{10, 780}));
  EXPECT_TRUE(s.Runtime().GetIsQuitRequested());
  EXPECT_TRUE(player.GetIsFinished());
}
