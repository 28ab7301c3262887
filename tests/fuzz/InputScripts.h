#pragma once
// What the fuzz target and the corpus replay check of the input script reader (`--input-script`):
// any text is read without a crash; a refused one names its file and a line of it; an accepted one
// holds only commands of finite times from 0 on, in time order, and plays through the engine's
// script player on a virtual clock to its end.
// The check returns an empty text, or what went wrong.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"

namespace InputScriptFuzz {

inline std::string CheckInputScript(std::string_view data) {
  const std::string text(data);
  const auto parsed = Engine::ParseInputScript(text, "script.txt");
  if (!parsed.error.empty()) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    int line = 0;
    if (std::sscanf(parsed.error.c_str(), "script.txt:%d:", &line) != 1 || line < 1 || line > lines)
      return "the error names no line of the script: " + parsed.error;
    return {};
  }
  double previous = 0;
  double end = 0;  // when the last command, drags included, is done
  for (const auto& command : parsed.commands) {
    if (!std::isfinite(command.time) || command.time < 0) return "a command at no finite time from 0 on";
    if (command.time < previous) return "the commands are not in time order";
    previous = command.time;
    const bool isDrag = command.verb == "drag" || command.verb == "swipe";
    end = std::max(end, command.time + (isDrag ? std::strtod(command.args[4].c_str(), nullptr) : 0.0));
  }
  // The whole script on the engine's clock, a tenth of a second a frame, for up to 40 seconds.
  Engine::Runtime runtime;
  auto& player = runtime.System<Engine::InputScriptPlayer>();
  player.Load(parsed.commands);
  constexpr int kFrames = 400;
  for (int frame = 0; frame < kFrames && !player.GetIsFinished(); ++frame) runtime.Step(0.1f);
  if (end < kFrames * 0.1 - 1 && !player.GetIsFinished()) return "the script did not finish by its last command's end";
  return {};
}

}  // namespace InputScriptFuzz
