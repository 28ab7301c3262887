#pragma once
// Base of everything the engine can destroy: scene objects, components, loaded assets.
// A Ref<T> is a weak handle that compares as none once its object is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

namespace Di { class Container; }

struct ObjectLife {
  bool alive = true;
  // Run once when the object is destroyed (destroy cancellation tokens, tweens of the target).
  std::vector<std::function<void()>> onDestroyed;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool GetIsAlive() const { return life_->alive; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }
  // Runs `fn` when this object is destroyed (at once if it already is).
  void AddDestroyListener(std::function<void()> fn);

  // The stand-in for field injection: the container calls it before Awake (components) or when the
  // object is bound or queued (assets and plain services).
  virtual void Inject(Di::Container&) {}

  // For the engine: makes every Ref none and runs the destroy listeners; idempotent.
  void MarkDestroyed();

 private:
  std::shared_ptr<ObjectLife> life_;
  std::string name_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: none converts implicitly, as a null reference does
  Ref(T* p) : life_(p ? p->Life() : nullptr), ptr_(p) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { life_.reset(); ptr_ = nullptr; }

  template <class U>
  bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* ptr_ = nullptr;
};

// Whether an object pointer refers to something alive (the engine's "== null" on destroyed objects).
inline bool IsAlive(const Object* o) { return o && o->GetIsAlive(); }

}  // namespace Engine
