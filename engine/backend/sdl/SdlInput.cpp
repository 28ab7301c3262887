#include "engine/backend/sdl/SdlInput.h"

namespace Engine {

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // a phone's back key is Escape to the game
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    // The plus key is shifted "=" on many layouts: either counts.
    case SDLK_PLUS:
    case SDLK_EQUALS: return KeyCode::Plus;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_0: return KeyCode::Keypad0;
    default: return KeyCode::None;
  }
}

void SdlInputMapper::SetScreen(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  pixelWidth_ = static_cast<float>(pixelWidth);
  pixelHeight_ = static_cast<float>(pixelHeight);
  scaleX_ = windowWidth > 0 ? pixelWidth_ / static_cast<float>(windowWidth) : 1.0f;
  scaleY_ = windowHeight > 0 ? pixelHeight_ / static_cast<float>(windowHeight) : 1.0f;
}

Vector2 SdlInputMapper::FromWindow(float x, float y) const { return {x * scaleX_, pixelHeight_ - y * scaleY_}; }

Vector2 SdlInputMapper::FromNormalized(float x, float y) const { return {x * pixelWidth_, pixelHeight_ - y * pixelHeight_}; }

int SdlInputMapper::FingerSlot(SDL_FingerID id, bool add) {
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingerDown_[i] && fingers_[i] == id) return static_cast<int>(i);
  if (!add) return -1;
  // The lowest free id, as touch screens number fingers.
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (!fingerDown_[i]) {
      fingers_[i] = id;
      fingerDown_[i] = true;
      return static_cast<int>(i);
    }
  fingers_.push_back(id);
  fingerDown_.push_back(true);
  return static_cast<int>(fingers_.size() - 1);
}

bool SdlInputMapper::Map(const SDL_Event& e, InputSystem& input) {
  InputEvent out;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;  // held keys stay held; repeats are no new presses
      out.key = KeyCodeFromSdl(e.key.keysym.sym);
      if (out.key == KeyCode::None) return true;
      out.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      input.Push(out);
      return true;
    }
    case SDL_TEXTINPUT:
      out.type = InputEvent::Type::Text;
      out.text = e.text.text;
      input.Push(out);
      return true;
    case SDL_MOUSEMOTION:
      // With touch input on, fingers drive the mouse (a desktop mouse arrives as a finger too).
      if (touch_) return true;
      out.type = InputEvent::Type::MouseMove;
      out.position = mouse_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input.Push(out);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (touch_) return true;
      switch (e.button.button) {
        case SDL_BUTTON_LEFT: out.button = 0; break;
        case SDL_BUTTON_RIGHT: out.button = 1; break;
        case SDL_BUTTON_MIDDLE: out.button = 2; break;
        default: return true;
      }
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
      out.position = mouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input.Push(out);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.type = InputEvent::Type::Wheel;
      out.wheel = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};  // y up: away from the player
      out.position = mouse_;
      input.Push(out);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!touch_) return true;
      const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) return true;  // a finger that went down before we watched
      out.button = slot;
      out.position = FromNormalized(e.tfinger.x, e.tfinger.y);
      out.type = e.type == SDL_FINGERDOWN   ? InputEvent::Type::TouchBegin
                 : e.type == SDL_FINGERUP   ? InputEvent::Type::TouchEnd
                                            : InputEvent::Type::TouchMove;
      if (e.type == SDL_FINGERUP) fingerDown_[static_cast<std::size_t>(slot)] = false;
      input.Push(out);
      if (!input.GetSimulateMouseWithTouches()) return true;
      if (e.type == SDL_FINGERDOWN && mouseFinger_ < 0) mouseFinger_ = slot;
      if (slot != mouseFinger_) return true;
      InputEvent mouse;
      mouse.button = 0;
      mouse.position = mouse_ = out.position;
      mouse.type = e.type == SDL_FINGERDOWN   ? InputEvent::Type::MouseDown
                   : e.type == SDL_FINGERUP   ? InputEvent::Type::MouseUp
                                              : InputEvent::Type::MouseMove;
      if (e.type == SDL_FINGERUP) mouseFinger_ = -1;
      input.Push(mouse);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace Engine
