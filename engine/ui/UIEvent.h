#pragma once
// The toolkit's widget events (a button's onClick, a slider's onValueChanged): listeners added and
// removed by identity, all removed at once when a view rewires its widgets.
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace Engine::UI {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // An anonymous listener; keep the id to remove it.
  HandlerId AddListener(Listener fn) { return event_.Add(std::move(fn)); }
  // A listener with an identity of the caller's choosing: adding it twice keeps it once.
  void AddListener(HandlerId id, Listener fn) { event_.Add(id, std::move(fn)); }
  template <class C>
  void AddListener(C* obj, void (C::*m)(Args...)) {
    event_.Add(obj, m);
  }
  void RemoveListener(HandlerId id) { event_.Remove(id); }
  template <class C>
  void RemoveListener(C* obj, void (C::*m)(Args...)) {
    event_.Remove(obj, m);
  }
  void RemoveAllListeners() { event_.Clear(); }
  // A view's rewiring: every listener removed, then this one added.
  void ReplaceListeners(Listener fn) {
    event_.Clear();
    event_.Add(std::move(fn));
  }
  template <class C>
  void ReplaceListeners(C* obj, void (C::*m)(Args...)) {
    event_.Clear();
    event_.Add(obj, m);
  }
  std::size_t ListenerCount() const { return event_.Count(); }

  void Invoke(Args... args) { event_.Invoke(std::forward<Args>(args)...); }

 private:
  Event<Args...> event_;
};

}  // namespace Engine::UI
