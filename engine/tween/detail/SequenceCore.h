#pragma once
// A sequence: a timeline of nested tweens and callbacks, itself played like a tween (delay, loops,
// an ease over the whole timeline).
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace Engine::Tweening::Detail {

class SequenceCore final : public TweenCore {
 public:
  struct Item {
    double start = 0;
    double length = 0;
    std::shared_ptr<TweenCore> tween;  // or
    Callback callback;
  };

  explicit SequenceCore(TweenManager& m) : TweenCore(m, true) {}
  ~SequenceCore() override;

  // Edits; each logs and refuses when the sequence is fixed or the tween can't join.
  void InsertTween(double at, const std::shared_ptr<TweenCore>& tween, bool prepend, const char* what);
  void InsertCallback(double at, Callback cb, bool prepend, const char* what);
  void AddInterval(double seconds, bool prepend, const char* what);
  double LastInsertTime() const { return lastInsert_; }

  void ApplyState(int oldLoop, double oldPos, int newLoop, double newPos, GotoMode mode) override;
  bool HasDeadTarget() const override;
  bool Animates(const ObjectLife* life) const override;
  void MarkKilled() override;

  const std::vector<Item>& Items() const { return items_; }

 private:
  bool CanEdit(const char* what);
  bool CanAdopt(const std::shared_ptr<TweenCore>& tween, const char* what);
  void Place(Item item, bool first);
  void Shift(double by);
  double TimelineAt(int loop, double pos) const;
  double LoopEnd(int loop) const;
  void MoveChildren(double to, GotoMode mode);
  void Forward(double from, double to, bool inclusive, GotoMode mode);
  void Backward(double from, double to, GotoMode mode);
  void RewindChildren();

  std::vector<Item> items_;  // by start time; equal starts in the order they were added
  double lastInsert_ = 0;
  double timeline_ = 0;     // where the children stand
  bool inclusive_ = true;   // the next forward pass includes `timeline_` itself (a fresh start)
};

}  // namespace Engine::Tweening::Detail
