#pragma once
// What a view's authored opening and closing sounds look like to the views that play them. The
// dialog-audio component of the sound module serves it.
#include <string>

namespace UI {

class IDialogAudio {
 public:
  virtual ~IDialogAudio() = default;
  virtual const std::string& OpenSfxId() const = 0;
  virtual const std::string& CloseSfxId() const = 0;
};

}  // namespace UI
