#pragma once
// Plays one animation clip at a time on its object. Each frame, after the Updates, the playing
// clip advances by the game's delta time times `speed` (not in the frame it was played in), puts
// the object in its pose, and fires the events whose times it passed: an event goes to the
// enabled components of the object that answer to its function name. When a clip reaches its end
// (every cycle, for a looping clip) `clipEnded` is raised; a clip that does not loop then stays in
// its last pose. A disabled animator holds where it is and goes on when enabled again.
//
// Authored fields: "clips" (resource paths of clip assets or inline clips with a "name"),
// "defaultClip" (played when the animator is first enabled), "speed", "useUnscaledTime".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/world/AnimationClip.h"

namespace Engine {

// A component that answers animation events by function name.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  // True when this component has a handler for the event's function (and ran it).
  virtual bool OnAnimationEvent(const AnimationEvent& e) = 0;
};

// Handlers registered by name, usually in the component's constructor:
//   class ItemBase : public Component, public AnimationEventHandlers {
//     ItemBase() { RegisterAnimationEvent("OnFoundComplete", [this](const AnimationEvent&) { OnFoundComplete(); }); }
class AnimationEventHandlers : public IAnimationEventReceiver {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;
  void RegisterAnimationEvent(std::string functionName, Handler handler) {
    handlers_.emplace_back(std::move(functionName), std::move(handler));
  }
  bool OnAnimationEvent(const AnimationEvent& e) override {
    for (auto& [name, fn] : handlers_)
      if (name == e.functionName) {
        fn(e);
        return true;
      }
    return false;
  }

 private:
  std::vector<std::pair<std::string, Handler>> handlers_;
};

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // The hash a state is played by (the same for the same name, in every run).
  static int StringToHash(std::string_view name);

  // Plays the clip of that name from `normalizedTime` (0: its start); an unknown name is a warning.
  void Play(std::string_view clipName, float normalizedTime = 0);
  void Play(int stateHash, float normalizedTime = 0);
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  bool GetIsUsingUnscaledTime() const { return unscaled_; }
  void SetUsingUnscaledTime(bool v) { unscaled_ = v; }

  const AnimationClip* GetCurrentClip() const { return current_; }
  // Seconds played over the clip's length: its whole part counts finished cycles.
  float NormalizedTime() const;
  // A clip is playing and (unless it loops) has not reached its end.
  bool GetIsPlaying() const { return current_ && !ended_; }

  // Clips made in code; the animator keeps them.
  void AddClip(std::unique_ptr<AnimationClip> clip);
  void AddClip(const AnimationClip* clip);
  const AnimationClip* FindClip(std::string_view name) const;

  Event<const AnimationClip&> clipEnded;

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

  // --- for the world: one frame of `dt` seconds (scaled or unscaled as the animator asks)
  void Advance(float scaledDt, float unscaledDt);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void Begin(const AnimationClip* clip, float normalizedTime);
  // Fires the events not yet fired of this cycle up to `to` seconds; false when a handler
  // replaced the clip, or disabled or destroyed the animator.
  bool FireEventsUpTo(double to);
  // Raises clipEnded; false as FireEvents.
  bool RaiseEnded(const AnimationClip& clip);
  void Dispatch(const AnimationEvent& e);

  std::vector<const AnimationClip*> clips_;
  std::vector<std::unique_ptr<AnimationClip>> owned_;
  std::string defaultClip_;
  const AnimationClip* current_ = nullptr;
  double clipTime_ = 0;  // seconds into the current cycle
  long long cycles_ = 0;  // cycles a looping clip has finished
  float speed_ = 1;
  bool unscaled_ = false;
  bool ended_ = false;
  std::size_t nextEvent_ = 0;  // of the current clip, in this cycle
  bool defaultPlayed_ = false;
  bool registered_ = false;
  int playedFrame_ = -1;
  unsigned generation_ = 0;
  std::vector<std::string> warnedEvents_;
};

}  // namespace Engine
