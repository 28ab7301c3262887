#pragma once
// The interface of dialog controllers: load, open, and the four chained callback setters.
#include <functional>

namespace UI {

template <class T>
class IDialog {
 public:
  using Callback = std::function<void(T&)>;
  virtual ~IDialog() = default;
  virtual T& Load() = 0;
  virtual void Open(float openDelay) = 0;
  virtual IDialog& OnBeforeOpen(Callback callback) = 0;
  virtual IDialog& OnAfterOpen(Callback callback) = 0;
  virtual IDialog& OnBeforeClose(Callback callback) = 0;
  virtual IDialog& OnAfterClose(Callback callback) = 0;
};

}  // namespace UI
