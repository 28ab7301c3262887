#pragma once
// The base of every dialog controller: T is the concrete controller (every callback receives it),
// TDialogView its view. The idiom of every screen:
//   dialog.Load().SetTitle("...");       // Load resets the callbacks and the four flags
//   dialog.OnAfterClose([](DialogX& d) { ... }).Open(0);
#include <functional>

#include "game/UI/DialogBaseCore.h"
#include "game/UI/IDialog.h"
#include "game/UI/UICanvas.h"

namespace UI {

template <class T, class TDialogView>
class DialogBase : public DialogBaseCore, public IDialog<T> {
 public:
  using Callback = typename IDialog<T>::Callback;

  // A fresh view from the template (the controller keeps only the newest); this controller.
  T& Load() override {
    dialogView_ = static_cast<TDialogView*>(LoadView([](UICanvas& canvas, const Engine::Template& t) -> UICanvasGroup* {
      return canvas.LoadDialog<TDialogView>(&t);
    }));
    return static_cast<T&>(*this);
  }
  void Open(float openDelay) override { DialogBaseCore::Open(openDelay); }

  IDialog<T>& OnBeforeOpen(Callback callback) override { return Store(onBeforeOpenAction, std::move(callback)); }
  IDialog<T>& OnAfterOpen(Callback callback) override { return Store(onAfterOpenAction, std::move(callback)); }
  IDialog<T>& OnBeforeClose(Callback callback) override { return Store(onBeforeCloseAction, std::move(callback)); }
  IDialog<T>& OnAfterClose(Callback callback) override { return Store(onAfterCloseAction, std::move(callback)); }

  // The current view (none before Load, or once it was destroyed).
  TDialogView* DialogView() const { return View() ? dialogView_ : nullptr; }

 private:
  IDialog<T>& Store(std::function<void()>& slot, Callback callback) {
    if (callback) {
      slot = [this, callback = std::move(callback)] { callback(static_cast<T&>(*this)); };
    } else {
      slot = nullptr;
    }
    return *this;
  }

  TDialogView* dialogView_ = nullptr;
};

}  // namespace UI
