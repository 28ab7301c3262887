#pragma once
namespace UI {

// A button companion that plays the click sound.
class IUIButtonAudio {
 public:
  virtual ~IUIButtonAudio() = default;
  virtual void PlaySfx() = 0;
};

}  // namespace UI
