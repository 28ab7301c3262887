#pragma once
namespace UI {

// A button companion that plays the click effect.
class IUIButtonSelected {
 public:
  virtual ~IUIButtonSelected() = default;
  virtual void ShowSelected() = 0;
};

}  // namespace UI
