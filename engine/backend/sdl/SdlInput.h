#pragma once
// SDL's input events as the engine's: keys by KeyCode, mouse and wheel, typed text, and fingers.
// SDL measures from the top-left corner; the engine from the bottom-left, so y is flipped here.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/input/Input.h"

namespace Engine {

// None for keys the engine has no code for.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

class SdlInputMapper {
 public:
  // The screen in pixels and the window in SDL's event units (they differ on high-density displays).
  void SetScreen(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
  // Touch input (`--mobile`): fingers are touches, and the first finger down also acts as mouse
  // button 0 when the input system simulates the mouse; SDL's mouse motion and buttons are
  // ignored, as a phone has no mouse (the backend has SDL send a desktop mouse as a finger).
  // Without it fingers are left to SDL, which turns them into mouse events of its own.
  void SetTouch(bool touch) { touch_ = touch; }

  // Pushes what `e` means into `input`; false when it is not an input event.
  bool Map(const SDL_Event& e, InputSystem& input);

 private:
  Vector2 FromWindow(float x, float y) const;
  Vector2 FromNormalized(float x, float y) const;
  int FingerSlot(SDL_FingerID id, bool add);

  float pixelWidth_ = 1, pixelHeight_ = 1;
  float scaleX_ = 1, scaleY_ = 1;
  bool touch_ = false;
  std::vector<SDL_FingerID> fingers_;  // slot = the engine's finger id
  std::vector<bool> fingerDown_;
  int mouseFinger_ = -1;  // the finger that acts as the mouse
  Vector2 mouse_;
};

}  // namespace Engine
