#pragma once
// A cool-down dial: grows in, runs its radial fill down from the given seconds (a full dial is a
// minute) with the whole seconds left on its label, shrinks away and then calls back. Hidden (scale
// zero) between countdowns.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace UI {

class StopWatch : public Panekit::UIBehaviour {
 public:
  static constexpr float FullDialSeconds = 60;

  // A countdown started while another runs replaces it; the replaced one never calls back.
  void StartCountdown(float duration, std::function<void()> onComplete);
  // Only while a countdown runs.
  void Pause(bool isPaused);
  bool GetIsRunning() const;

  // How long a countdown of `duration` keeps the dial up: its grow-in, the count and its
  // shrink-out; StartCountdown calls back at its end.
  float Span(float duration) const;
  // The same of a dial that may be missing: then the countdown alone.
  static float SpanOf(const StopWatch* watch, float duration) { return watch ? watch->Span(duration) : duration; }
  // The dial of a countdown of `duration` that another clock counts, `left` of its Span to go: it
  // grows in, drains and shrinks away as StartCountdown's would, and 0 left hides it.
  void ShowLeft(float duration, float left);

  // The label text for a number of seconds: rounded, at least two digits.
  static std::string FormatSeconds(float seconds);

  Engine::Ref<Engine::UI::Image> progress;
  Engine::Ref<Engine::UI::Label> label;
  float scaleDuration = 0.25f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Sequence sequence_;
  Engine::Vector3 initialScale_{1, 1, 1};
};

}  // namespace UI
