#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine {

namespace {
constexpr std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None", "Backspace", "Tab", "Return", "Escape", "Space", "Delete",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "UpArrow", "DownArrow", "RightArrow", "LeftArrow", "Home", "End", "PageUp", "PageDown",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Plus", "Minus", "KeypadPlus", "KeypadMinus", "Keypad0"};
}  // namespace

KeyCode KeyCodeFromName(const std::string& name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

const char* KeyCodeName(KeyCode k) {
  const auto i = static_cast<std::size_t>(k);
  return i < kNames.size() ? kNames[i] : "None";
}

InputSystem::InputSystem(Runtime& rt) {
  queued_.reserve(64);
  rt.AddPhaseHandler(FramePhase::Input, [this] { ApplyQueued(); });
}

void InputSystem::ApplyQueued() {
  std::fill(std::begin(down_), std::end(down_), false);
  std::fill(std::begin(up_), std::end(up_), false);
  std::fill(std::begin(mouseDown_), std::end(mouseDown_), false);
  std::fill(std::begin(mouseUp_), std::end(mouseUp_), false);
  anyDown_ = false;
  wheel_ = {};
  text_.clear();
  // Touches that ended last frame go; the rest are stationary until they move.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (const auto& e : queued_) {
    const auto k = Index(e.key);
    switch (e.type) {
      case InputEvent::Type::KeyDown:
        if (!held_[k]) {
          down_[k] = true;
          anyDown_ = true;
        }
        held_[k] = true;
        break;
      case InputEvent::Type::KeyUp:
        if (held_[k]) up_[k] = true;
        held_[k] = false;
        break;
      case InputEvent::Type::MouseMove:
        mouse_ = e.position;
        break;
      case InputEvent::Type::MouseDown:
        mouse_ = e.position;
        if (e.button >= 0 && e.button < 3) {
          mouseDown_[e.button] = !mouseHeld_[e.button];
          mouseHeld_[e.button] = true;
          anyDown_ = true;
        }
        break;
      case InputEvent::Type::MouseUp:
        mouse_ = e.position;
        if (e.button >= 0 && e.button < 3) {
          mouseUp_[e.button] = mouseHeld_[e.button];
          mouseHeld_[e.button] = false;
        }
        break;
      case InputEvent::Type::Wheel:
        wheel_ += e.wheel;
        break;
      case InputEvent::Type::TouchBegin: {
        // A finger that touches again starts over: one touch per finger, however many events.
        const Touch began{e.button, e.position, {}, TouchPhase::Began};
        auto same =
            std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.button; });
        if (same != touches_.end()) *same = began;
        else touches_.push_back(began);
        break;
      }
      case InputEvent::Type::TouchMove:
        for (auto& t : touches_)
          if (t.fingerId == e.button) {
            t.deltaPosition += e.position - t.position;
            t.position = e.position;
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
          }
        break;
      case InputEvent::Type::TouchEnd:
        for (auto& t : touches_)
          if (t.fingerId == e.button) {
            t.position = e.position;
            t.phase = TouchPhase::Ended;
          }
        break;
      case InputEvent::Type::Text:
        text_ += e.text;
        break;
    }
  }
  queued_.clear();
}

}  // namespace Engine
