#include "engine/input/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {
struct Arity {
  const char* verb;
  std::size_t min, max;
};
constexpr Arity kArity[] = {{"click", 2, 3}, {"down", 2, 3}, {"up", 2, 3}, {"move", 2, 2}, {"drag", 5, 6},
                            {"key", 1, 1},   {"keydown", 1, 1}, {"keyup", 1, 1}, {"text", 1, 99}, {"wheel", 2, 2},
                            {"tap", 2, 3},   {"swipe", 5, 6},   {"screenshot", 1, 1}, {"quit", 0, 0}};

// Past these a script is broken, not slow: a drag's moves are made one a frame up front, and
// positions, buttons and fingers have small ranges.
constexpr double kMaxDragSeconds = 600;
constexpr double kMaxCoordinate = 1e6;
constexpr int kMaxButton = 2;
constexpr int kMaxFinger = 9;

// A finite number, all of `s`.
bool ToNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

bool IsWhole(double v, int max) { return v >= 0 && v <= max && v == std::floor(v); }

// What is wrong with the numeric arguments of a known command, or empty.
std::string CheckArguments(const InputScriptCommand& c) {
  std::vector<double> v;
  for (auto& s : c.args) {
    double d = 0;
    if (!ToNumber(s, d)) return "'" + s + "' is not a finite number";
    v.push_back(d);
  }
  if (c.verb == "drag" || c.verb == "swipe") {
    if (!(v[4] >= 0 && v[4] <= kMaxDragSeconds))
      return fmt::format("a drag lasts 0 to {:g} seconds, not {}", kMaxDragSeconds, c.args[4]);
    const int most = c.verb == "swipe" ? kMaxFinger : kMaxButton;
    if (v.size() > 5 && !IsWhole(v[5], most)) return fmt::format("the {} is 0 to {}", c.verb == "swipe" ? "finger" : "button", most);
  } else if (c.verb == "tap") {
    if (v.size() > 2 && !IsWhole(v[2], kMaxFinger)) return fmt::format("the finger is 0 to {}", kMaxFinger);
  } else if (c.verb != "wheel" && c.verb != "move") {
    if (v.size() > 2 && !IsWhole(v[2], kMaxButton)) return fmt::format("the button is 0 to {}", kMaxButton);
  }
  for (double d : v)
    if (std::abs(d) > kMaxCoordinate) return fmt::format("{} is beyond {:g}", d, kMaxCoordinate);
  return {};
}
}  // namespace

InputScriptParseResult ParseInputScript(const std::string& text, const std::string& fileName) {
  InputScriptParseResult r;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& what) {
      r.error = fileName + ":" + std::to_string(n) + ": " + what;
      r.commands.clear();
    };
    InputScriptCommand c;
    if (w.size() < 2 || !ToNumber(w[0], c.time)) {
      fail("expected '<seconds> <command> ...' with a finite number of seconds");
      return r;
    }
    if (c.time < 0) {
      fail("the time '" + w[0] + "' is before the start");
      return r;
    }
    c.verb = w[1];
    c.args.assign(w.begin() + 2, w.end());
    c.line = n;
    const Arity* a = nullptr;
    for (auto& x : kArity)
      if (c.verb == x.verb) a = &x;
    if (!a) {
      fail("unknown command '" + c.verb + "'");
      return r;
    }
    if (c.args.size() < a->min || c.args.size() > a->max) {
      fail("wrong number of arguments for '" + c.verb + "'");
      return r;
    }
    const bool numeric = c.verb != "key" && c.verb != "keydown" && c.verb != "keyup" && c.verb != "text" &&
                         c.verb != "screenshot";
    if (numeric)
      if (const std::string why = CheckArguments(c); !why.empty()) {
        fail(why);
        return r;
      }
    if ((c.verb == "key" || c.verb == "keydown" || c.verb == "keyup") && KeyCodeFromName(c.args[0]) == KeyCode::None) {
      fail("unknown key '" + c.args[0] + "'");
      return r;
    }
    r.commands.push_back(std::move(c));
  }
  std::stable_sort(r.commands.begin(), r.commands.end(),
                   [](const InputScriptCommand& a, const InputScriptCommand& b) { return a.time < b.time; });
  return r;
}

InputScriptPlayer::InputScriptPlayer(Runtime& rt) : rt_(rt) {
  rt.System<InputSystem>();  // input applies the events this player pushes
  rt.frameStarted.Add([this] { Tick(); });
}

void InputScriptPlayer::Load(std::vector<InputScriptCommand> commands) {
  commands_ = std::move(commands);
  next_ = 0;
}

void InputScriptPlayer::Tick() {
  const double now = Time::UnscaledTimeAsDouble();
  // Delayed halves (releases, drag steps) of earlier commands first, in the order they were made;
  // one pass, so a burst of commands at one time costs no more than their number.
  std::vector<Delayed> kept;
  kept.reserve(pending_.size());
  for (auto& d : pending_) {
    if (d.time > now + 1e-9) {
      kept.push_back(std::move(d));
    } else if (const std::optional<double> again = d.fn(now)) {
      d.time = *again;
      kept.push_back(std::move(d));
    }
  }
  pending_.swap(kept);
  while (next_ < commands_.size() && commands_[next_].time <= now + 1e-9) Run(commands_[next_++]);
}

void InputScriptPlayer::Later(double time, std::function<void()> fn) {
  pending_.push_back({time, [fn = std::move(fn)](double) -> std::optional<double> {
                        fn();
                        return std::nullopt;
                      }});
}

void InputScriptPlayer::Glide(double start, float duration, Vector2 from, Vector2 to, std::function<void(Vector2)> move,
                              std::function<void()> end) {
  // One move a sixtieth of a second, made as each comes due rather than all up front: a long drag
  // costs no more memory than a short one.
  const int steps = std::max(1, static_cast<int>(duration * 60));
  const auto stepTime = [start, duration, steps](int i) { return start + duration * i / steps + 1e-6; };
  pending_.push_back({stepTime(1), [=, next = 1](double now) mutable -> std::optional<double> {
                        for (; next <= steps && stepTime(next) <= now + 1e-9; ++next)
                          move(Vector2::Lerp(from, to, static_cast<float>(next) / static_cast<float>(steps)));
                        if (next <= steps) return stepTime(next);
                        const double endTime = start + duration + 2e-6;
                        if (endTime > now + 1e-9) return endTime;
                        end();
                        return std::nullopt;
                      }});
}

void InputScriptPlayer::Run(const InputScriptCommand& c) {
  auto& input = rt_.System<InputSystem>();
  auto num = [&](std::size_t i) { return static_cast<float>(std::strtod(c.args[i].c_str(), nullptr)); };
  auto push = [&input](InputEvent::Type type, Vector2 pos, int button) {
    InputEvent e;
    e.type = type;
    e.position = pos;
    e.button = button;
    input.Push(e);
  };
  const double now = Time::UnscaledTimeAsDouble();
  // Releases land one frame later: any time after now works, as the next frame's start is later.
  const double nextFrame = now + 1e-6;
  if (c.verb == "click" || c.verb == "down" || c.verb == "up" || c.verb == "move") {
    const Vector2 p = ToScreen(num(0), num(1));
    const int button = c.args.size() > 2 ? static_cast<int>(num(2)) : 0;
    push(InputEvent::Type::MouseMove, p, button);
    if (c.verb == "click" || c.verb == "down") push(InputEvent::Type::MouseDown, p, button);
    if (c.verb == "up") push(InputEvent::Type::MouseUp, p, button);
    if (c.verb == "click") Later(nextFrame, [push, p, button] { push(InputEvent::Type::MouseUp, p, button); });
  } else if (c.verb == "drag") {
    const Vector2 a = ToScreen(num(0), num(1)), b = ToScreen(num(2), num(3));
    const float duration = num(4);
    const int button = c.args.size() > 5 ? static_cast<int>(num(5)) : 0;
    push(InputEvent::Type::MouseMove, a, button);
    push(InputEvent::Type::MouseDown, a, button);
    Glide(now, duration, a, b, [push, button](Vector2 p) { push(InputEvent::Type::MouseMove, p, button); },
          [push, b, button] { push(InputEvent::Type::MouseUp, b, button); });
  } else if (c.verb == "key" || c.verb == "keydown" || c.verb == "keyup") {
    InputEvent e;
    e.key = KeyCodeFromName(c.args[0]);
    e.type = c.verb == "keyup" ? InputEvent::Type::KeyUp : InputEvent::Type::KeyDown;
    input.Push(e);
    if (c.verb == "key") {
      e.type = InputEvent::Type::KeyUp;
      Later(nextFrame, [&input, e] { input.Push(e); });
    }
  } else if (c.verb == "text") {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    for (std::size_t i = 0; i < c.args.size(); ++i) e.text += (i ? " " : "") + c.args[i];
    input.Push(e);
  } else if (c.verb == "wheel") {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.wheel = {num(0), num(1)};
    input.Push(e);
  } else if (c.verb == "tap") {
    const Vector2 p = ToScreen(num(0), num(1));
    const int finger = c.args.size() > 2 ? static_cast<int>(num(2)) : 0;
    push(InputEvent::Type::TouchBegin, p, finger);
    // As a real touch through the backend: the first finger also arrives as mouse button 0.
    const bool asMouse = finger == 0 && input.GetIsTouchSupported() && input.GetSimulateMouseWithTouches();
    if (asMouse) {
      push(InputEvent::Type::MouseMove, p, 0);
      push(InputEvent::Type::MouseDown, p, 0);
    }
    Later(nextFrame, [push, p, finger, asMouse] {
      push(InputEvent::Type::TouchEnd, p, finger);
      if (asMouse) push(InputEvent::Type::MouseUp, p, 0);
    });
  } else if (c.verb == "swipe") {
    // A finger's drag, as a touch through the backend: the first finger also moves mouse button 0.
    const Vector2 a = ToScreen(num(0), num(1)), b = ToScreen(num(2), num(3));
    const float duration = num(4);
    const int finger = c.args.size() > 5 ? static_cast<int>(num(5)) : 0;
    const bool asMouse = finger == 0 && input.GetIsTouchSupported() && input.GetSimulateMouseWithTouches();
    push(InputEvent::Type::TouchBegin, a, finger);
    if (asMouse) {
      push(InputEvent::Type::MouseMove, a, 0);
      push(InputEvent::Type::MouseDown, a, 0);
    }
    Glide(
        now, duration, a, b,
        [push, finger, asMouse](Vector2 p) {
          push(InputEvent::Type::TouchMove, p, finger);
          if (asMouse) push(InputEvent::Type::MouseMove, p, 0);
        },
        [push, b, finger, asMouse] {
          push(InputEvent::Type::TouchEnd, b, finger);
          if (asMouse) push(InputEvent::Type::MouseUp, b, 0);
        });
  } else if (c.verb == "screenshot") {
    if (onScreenshot) onScreenshot(c.args[0]);
  } else if (c.verb == "quit") {
    rt_.RequestQuit();
  }
}

}  // namespace Engine
