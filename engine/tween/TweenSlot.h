#pragma once
// One running tween per owner: starting a new one kills the previous one first, without
// completing it, so the previous tween's OnComplete never runs. The slot kills its tween when it
// is destroyed. For owners that can't hold a slot, TweenManager::Exclusive keys one by address.
#include "engine/tween/Tween.h"

namespace Engine::Tweening {

class TweenSlot {
 public:
  TweenSlot() = default;
  ~TweenSlot() { current_.Kill(); }
  TweenSlot(const TweenSlot&) = delete;
  TweenSlot& operator=(const TweenSlot&) = delete;
  TweenSlot(TweenSlot&& other) noexcept : current_(std::move(other.current_)) { other.current_.Reset(); }
  TweenSlot& operator=(TweenSlot&& other) noexcept {
    if (this != &other) {
      Set(std::move(other.current_));
      other.current_.Reset();
    }
    return *this;
  }

  // Kills the tween held now (unless it is `tween` itself) and holds `tween`.
  Tween& Set(Tween tween) {
    Tween previous = std::move(current_);
    current_ = std::move(tween);
    if (!(previous == current_)) previous.Kill();
    return current_;
  }
  void Kill(bool complete = false) {
    Tween previous = std::move(current_);
    current_.Reset();
    previous.Kill(complete);
  }
  Tween& Get() { return current_; }
  const Tween& Get() const { return current_; }
  bool GetIsActive() const { return current_.GetIsActive(); }
  bool GetIsPlaying() const { return current_.GetIsPlaying(); }

 private:
  Tween current_;
};

}  // namespace Engine::Tweening
