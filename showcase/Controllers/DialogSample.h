#pragma once
// The showcase's sample dialog: a title and a text set by the caller, a close button, and a
// "more" button that runs the caller's action (the showcase stacks another dialog with it).
#include <functional>
#include <string>

#include "game/UI/DialogBase.h"
#include "showcase/Views/DialogSample.h"

namespace Controllers {

class DialogSample : public UI::DialogBase<DialogSample, Views::DialogSample> {
 public:
  DialogSample& SetTitle(std::string text);
  DialogSample& SetBody(std::string text);
  // None hides the button.
  DialogSample& SetOnMore(std::function<void()> action);

 protected:
  void Setup() override;

 private:
  void OnCloseClicked();
  void OnMoreClicked();
  std::string title_;
  std::string body_;
  std::function<void()> onMore_;
};

}  // namespace Controllers
