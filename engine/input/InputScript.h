#pragma once
// Timed input for automation (`--input-script FILE`) and tests. One command a line:
//   <seconds> click X Y [button]        press and release (release one frame later)
//   <seconds> down X Y [button] | up X Y [button] | move X Y
//   <seconds> drag X0 Y0 X1 Y1 DURATION [button]
//   <seconds> key NAME | keydown NAME | keyup NAME
//   <seconds> text WORDS...
//   <seconds> wheel DX DY
//   <seconds> tap X Y [finger]          touch begin and end
//   <seconds> screenshot PATH           written after that frame renders
//   <seconds> quit
// Seconds count unscaled time from the start (finite, 0 or more); X and Y are pixels from the
// top-left corner, as in a screenshot. A drag lasts at most 600 seconds, buttons are 0 to 2 and
// fingers 0 to 9. '#' starts a comment.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {

struct InputScriptCommand {
  double time = 0;
  std::string verb;
  std::vector<std::string> args;
  int line = 0;
};

struct InputScriptParseResult {
  std::vector<InputScriptCommand> commands;
  std::string error;  // "file:line: what", empty when the script is good
};

InputScriptParseResult ParseInputScript(const std::string& text, const std::string& fileName);

class InputScriptPlayer : public IRuntimeSystem {
 public:
  explicit InputScriptPlayer(Runtime& rt);
  void SetScreenHeight(float h) { screenHeight_ = h; }
  void Load(std::vector<InputScriptCommand> commands);
  bool GetIsFinished() const { return next_ >= commands_.size() && pending_.empty(); }
  // Called for "screenshot PATH"; the app saves through its backend.
  std::function<void(const std::string&)> onScreenshot;

 private:
  void Tick();
  void Run(const InputScriptCommand& c);
  // `fn` at the first frame from `time` on.
  void Later(double time, std::function<void()> fn);
  // A drag's moves from `from` to `to` over `duration` seconds from `start`, one a sixtieth of a
  // second (at least one), then `end`.
  void Glide(double start, float duration, Vector2 from, Vector2 to, std::function<void(Vector2)> move,
             std::function<void()> end);
  Vector2 ToScreen(float x, float y) const { return {x, screenHeight_ - y}; }

  Runtime& rt_;
  std::vector<InputScriptCommand> commands_;
  std::size_t next_ = 0;
  // The later part of a command, in the order the commands came: run when `time` is due with the
  // frame's time; it gives the time it is due again, or none when it is done.
  struct Delayed {
    double time;
    std::function<std::optional<double>(double now)> fn;
  };
  std::vector<Delayed> pending_;
  float screenHeight_ = 800;
};

}  // namespace Engine
