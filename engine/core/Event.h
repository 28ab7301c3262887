#pragma once
// Multicast events. A handler is known by an identity, so adding the same one twice keeps it once
// and removing it needs no stored token. Handlers may be added or removed while the event runs:
// removals take effect at once, additions from the next raise on.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

struct HandlerId {
  const void* owner = nullptr;
  std::uintptr_t tag = 0;
  bool operator==(const HandlerId&) const = default;
};

namespace Detail {
template <class M>
std::uintptr_t MemberTag(M member) {
  // Member pointers can be wider than a word; fold their bytes into one tag.
  unsigned char bytes[sizeof(M)];
  std::memcpy(bytes, &member, sizeof(M));
  std::uintptr_t h = 1469598103934665603ull;
  for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  return h | 1u;  // odd: never collides with the counter tags below, which are even
}
inline std::uintptr_t NextTag() {
  static std::atomic<std::uintptr_t> counter{0};
  return counter.fetch_add(2) + 2;
}
}  // namespace Detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // A handler with an explicit identity: adding an identity that is present does nothing.
  void Add(HandlerId id, Handler fn) {
    for (auto& e : entries_)
      if (e.live && e.id == id) return;
    entries_.push_back({id, std::move(fn), true});
  }
  // An anonymous handler; keep the id to remove it.
  HandlerId Add(Handler fn) {
    HandlerId id{nullptr, Detail::NextTag()};
    entries_.push_back({id, std::move(fn), true});
    return id;
  }
  template <class C>
  void Add(C* obj, void (C::*m)(Args...)) {
    Add(HandlerId{obj, Detail::MemberTag(m)}, [obj, m](Args... a) { (obj->*m)(std::forward<Args>(a)...); });
  }
  // A handler owned by `owner`; RemoveOwner drops every handler of an owner.
  void Add(const void* owner, Handler fn) { Add(HandlerId{owner, Detail::NextTag()}, std::move(fn)); }

  void Remove(HandlerId id) {
    for (auto& e : entries_)
      if (e.live && e.id == id) e.live = false;
    Compact();
  }
  template <class C>
  void Remove(C* obj, void (C::*m)(Args...)) {
    Remove(HandlerId{obj, Detail::MemberTag(m)});
  }
  void RemoveOwner(const void* owner) {
    for (auto& e : entries_)
      if (e.live && e.id.owner == owner) e.live = false;
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.live = false;
    Compact();
  }
  bool Empty() const {
    for (auto& e : entries_)
      if (e.live) return false;
    return true;
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.live ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++raising_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!entries_[i].live) continue;
      // Copy: the handler may remove itself (or clear the event) while it runs.
      Handler fn = entries_[i].fn;
      fn(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    HandlerId id;
    Handler fn;
    bool live;
  };
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  }
  std::vector<Entry> entries_;
  int raising_ = 0;
};

// For events raised off the main thread: the handler list is guarded, and handlers run outside the
// lock so a handler may touch the event.
template <class... Args>
class ThreadSafeEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void Add(HandlerId id, Handler fn) {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
      if (e.first == id) return;
    entries_.emplace_back(id, std::move(fn));
  }
  HandlerId Add(Handler fn) {
    std::lock_guard lock(mutex_);
    HandlerId id{nullptr, Detail::NextTag()};
    entries_.emplace_back(id, std::move(fn));
    return id;
  }
  void Remove(HandlerId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](auto& e) { return e.first == id; });
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }
  void Invoke(Args... args) {
    std::vector<std::pair<HandlerId, Handler>> copy;
    {
      std::lock_guard lock(mutex_);
      copy = entries_;
    }
    for (auto& e : copy) e.second(args...);
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<HandlerId, Handler>> entries_;
};

}  // namespace Engine
