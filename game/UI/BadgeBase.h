#pragma once
// The base of badge controllers: T is the concrete controller, TBadgeView its view. Queued notices
// play one after another by opening the next from the after-close callback:
//   if (!badge.IsOpen() && !queue.empty()) { badge.Load(); badge.Setup(next); badge.OnAfterClose(showNext); badge.Open(0); }
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/UI/BadgeBaseCore.h"

namespace UI {

template <class T, class TBadgeView>
class BadgeBase : public BadgeBaseCore {
 public:
  using Callback = std::function<void(T&)>;

  void Load() {
    view_ = static_cast<TBadgeView*>(LoadView([](Engine::SceneObject& object) -> UICanvasGroup* {
      std::vector<TBadgeView*> found;
      object.GetComponentsInChildren<TBadgeView>(found, true);
      return found.empty() ? nullptr : found.front();
    }));
  }
  void OnAfterOpen(Callback callback) { Store(onAfterOpenAction, std::move(callback)); }
  void OnAfterClose(Callback callback) { Store(onAfterCloseAction, std::move(callback)); }

  TBadgeView* BadgeView() const { return View() ? view_ : nullptr; }

 private:
  void Store(std::function<void()>& slot, Callback callback) {
    if (callback) {
      slot = [this, callback = std::move(callback)] { callback(static_cast<T&>(*this)); };
    } else {
      slot = nullptr;
    }
  }
  TBadgeView* view_ = nullptr;
};

}  // namespace UI
