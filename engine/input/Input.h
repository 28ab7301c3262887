#pragma once
// Keys, mouse and touches as the game reads them in a frame. Backends and scripts push events;
// the Input phase applies them, so a press is "down" for exactly the frame it arrived in.
// Screen positions are pixels with the origin at the bottom-left, y up.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {

enum class KeyCode {
  None, Backspace, Tab, Return, Escape, Space, Delete,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow, DownArrow, RightArrow, LeftArrow, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Plus, Minus, KeypadPlus, KeypadMinus, Keypad0,
  Count
};
// "Escape", "A", "F5"...; None when the name is unknown.
KeyCode KeyCodeFromName(const std::string& name);
const char* KeyCodeName(KeyCode k);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
  enum class Type { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Wheel, TouchBegin, TouchMove, TouchEnd, Text };
  Type type = Type::MouseMove;
  KeyCode key = KeyCode::None;
  int button = 0;      // mouse button (0 left, 1 right, 2 middle) or finger id
  Vector2 position;    // screen pixels, bottom-left origin
  Vector2 wheel;
  std::string text;
};

class InputSystem : public IRuntimeSystem {
 public:
  explicit InputSystem(Runtime& rt);

  // Applied at the next Input phase, in order.
  void Push(const InputEvent& e) { queued_.push_back(e); }

  bool GetKey(KeyCode k) const { return held_[Index(k)]; }
  bool GetKeyDown(KeyCode k) const { return down_[Index(k)]; }
  bool GetKeyUp(KeyCode k) const { return up_[Index(k)]; }
  bool GetAnyKeyDown() const { return anyDown_; }
  Vector2 MousePosition() const { return mouse_; }
  bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
  Vector2 MouseScrollDelta() const { return wheel_; }
  bool GetMousePresent() const { return mousePresent_; }
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Text typed this frame (UTF-8).
  const std::string& InputString() const { return text_; }

  // Phones and tablets: touch input, no mouse. Set by the app (`--mobile`).
  bool GetIsTouchSupported() const { return touchSupported_; }
  void SetTouchSupported(bool v) { touchSupported_ = v; }
  // On touch devices a tap also arrives as mouse button 0, so mouse-only code works with touches.
  bool GetSimulateMouseWithTouches() const { return simulateMouse_; }
  void SetSimulateMouseWithTouches(bool v) { simulateMouse_ = v; }

  void ApplyQueued();

 private:
  static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  std::vector<InputEvent> queued_;
  bool held_[kKeys] = {};
  bool down_[kKeys] = {};
  bool up_[kKeys] = {};
  bool anyDown_ = false;
  Vector2 mouse_;
  bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
  bool mousePresent_ = true;
  Vector2 wheel_;
  std::vector<Touch> touches_;
  std::string text_;
  bool touchSupported_ = false;
  bool simulateMouse_ = true;
};

// The game's static view of the current runtime's input.
class Input {
 public:
  static InputSystem& System() { return Runtime::Current().System<InputSystem>(); }
  static bool GetKey(KeyCode k) { return System().GetKey(k); }
  static bool GetKeyDown(KeyCode k) { return System().GetKeyDown(k); }
  static bool GetKeyUp(KeyCode k) { return System().GetKeyUp(k); }
  static bool GetAnyKeyDown() { return System().GetAnyKeyDown(); }
  static Vector2 MousePosition() { return System().MousePosition(); }
  static bool GetMouseButton(int b) { return System().GetMouseButton(b); }
  static bool GetMouseButtonDown(int b) { return System().GetMouseButtonDown(b); }
  static bool GetMouseButtonUp(int b) { return System().GetMouseButtonUp(b); }
  static Vector2 MouseScrollDelta() { return System().MouseScrollDelta(); }
  static int TouchCount() { return System().TouchCount(); }
  static const Touch& GetTouch(int i) { return System().Touches().at(static_cast<std::size_t>(i)); }
  static bool GetIsTouchSupported() { return System().GetIsTouchSupported(); }
  static const std::string& InputString() { return System().InputString(); }
};

}  // namespace Engine
