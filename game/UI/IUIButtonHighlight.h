#pragma once
namespace UI {

// A button companion that shows the hover highlight.
class IUIButtonHighlight {
 public:
  virtual ~IUIButtonHighlight() = default;
  virtual void SetHighlight(bool isEnabled) = 0;
};

}  // namespace UI
