#pragma once
// A fresh runtime per test, stepped in 0.1 s frames, with the tweening library's messages kept.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweening.h"

namespace TweenTesting {

inline constexpr float kFrame = 0.1f;

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() {
    Engine::Tweening::Manager().SetLogHandler(
        [this](Engine::Tweening::LogLevel level, std::string text) { logs.emplace_back(level, std::move(text)); });
  }

  // Steps one frame and returns its number (1 for the first frame of the test).
  int Step() {
    ++frame;
    rt.Step(kFrame);
    return frame;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  int CountLogs(Engine::Tweening::LogLevel level) const {
    int n = 0;
    for (const auto& l : logs) n += l.first == level;
    return n;
  }

  Engine::Runtime rt;
  int frame = 0;
  std::vector<std::pair<Engine::Tweening::LogLevel, std::string>> logs;
};

}  // namespace TweenTesting
