#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/world/WorldSystem.h"

namespace Engine {

namespace {
// A looping clip shorter than a frame could wrap without end: a frame walks this many cycles at most.
constexpr int kMaxCyclesPerFrame = 10000;
}  // namespace

Animator::Animator() = default;

Animator::~Animator() {
  if (registered_ && Runtime::HasCurrent())
    if (auto* w = Runtime::Current().FindSystem<WorldSystem>()) w->Remove(this);
}

int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h);
}

void Animator::AddClip(std::unique_ptr<AnimationClip> clip) {
  if (!clip) return;
  clips_.push_back(clip.get());
  owned_.push_back(std::move(clip));
}

void Animator::AddClip(const AnimationClip* clip) {
  if (clip) clips_.push_back(clip);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  for (const AnimationClip* c : clips_)
    if (c->Name() == name) return c;
  return nullptr;
}

void Animator::Play(std::string_view clipName, float normalizedTime) {
  const AnimationClip* c = FindClip(clipName);
  if (!c) {
    Report::Warning("Animator of '" + (Owner() ? Owner()->Name() : std::string("?")) + "' has no clip '" +
                    std::string(clipName) + "'");
    return;
  }
  Begin(c, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
  for (const AnimationClip* c : clips_)
    if (StringToHash(c->Name()) == stateHash) {
      Begin(c, normalizedTime);
      return;
    }
  Report::Warning("Animator of '" + (Owner() ? Owner()->Name() : std::string("?")) + "' has no clip of hash " +
                  std::to_string(stateHash));
}

void Animator::Begin(const AnimationClip* clip, float normalizedTime) {
  current_ = clip;
  const double length = clip->Length();
  const double start = std::max(0.0, static_cast<double>(normalizedTime)) * length;
  const bool loops = clip->GetIsLooping() && length > 0;
  cycles_ = loops ? static_cast<long long>(std::floor(start / length)) : 0;
  clipTime_ = loops ? start - static_cast<double>(cycles_) * length : std::min(start, std::max(0.0, length));
  // Events from the start time on fire, that one included.
  const auto& events = clip->Events();
  nextEvent_ = static_cast<std::size_t>(
      std::lower_bound(events.begin(), events.end(), clipTime_,
                       [](const AnimationEvent& e, double t) { return static_cast<double>(e.time) < t; }) -
      events.begin());
  ended_ = false;
  playedFrame_ = Time::FrameCount();
  ++generation_;
}

float Animator::NormalizedTime() const {
  if (!current_) return 0;
  const double length = current_->Length();
  if (length <= 0) return ended_ ? 1.0f : 0.0f;
  return static_cast<float>(static_cast<double>(cycles_) + clipTime_ / length);
}

void Animator::Advance(float scaledDt, float unscaledDt) {
  if (!current_ || ended_) return;
  const AnimationClip* clip = current_;
  const double length = std::max(0.0, static_cast<double>(clip->Length()));
  // The frame a clip is played in shows its start; time runs from the next frame on.
  if (Time::FrameCount() != playedFrame_) clipTime_ += (unscaled_ ? unscaledDt : scaledDt) * speed_;

  if (!clip->GetIsLooping() || length <= 0) {
    const double to = std::min(clipTime_, length);
    if (Owner()) clip->SampleAnimation(*Owner(), static_cast<float>(to));
    if (!FireEventsUpTo(to)) return;
    if (clipTime_ >= length) {
      clipTime_ = length;
      ended_ = true;
      RaiseEnded(*clip);
    }
    return;
  }

  if (Owner()) clip->SampleAnimation(*Owner(), static_cast<float>(std::fmod(clipTime_, length)));
  for (int guard = 0; clipTime_ >= length && guard < kMaxCyclesPerFrame; ++guard) {
    if (!FireEventsUpTo(length)) return;
    clipTime_ -= length;
    ++cycles_;
    nextEvent_ = 0;
    if (!RaiseEnded(*clip)) return;
  }
  if (clipTime_ >= length) clipTime_ = std::fmod(clipTime_, length);
  FireEventsUpTo(clipTime_);
}

bool Animator::FireEventsUpTo(double to) {
  const AnimationClip* clip = current_;
  const unsigned generation = generation_;
  Ref<Animator> self(this);
  while (nextEvent_ < clip->Events().size() && clip->Events()[nextEvent_].time <= to) {
    const AnimationEvent e = clip->Events()[nextEvent_++];
    Dispatch(e);
    // A handler that replaced the clip or put the animator away: the rest waits (or is gone).
    if (!self || generation_ != generation || !GetIsActiveAndEnabled()) return false;
  }
  return true;
}

bool Animator::RaiseEnded(const AnimationClip& clip) {
  const unsigned generation = generation_;
  Ref<Animator> self(this);
  try {
    clipEnded.Invoke(clip);
  } catch (...) {
    Report::Exception(std::current_exception(), "the end of clip '" + clip.Name() + "'");
  }
  return self && generation_ == generation;
}

void Animator::Dispatch(const AnimationEvent& e) {
  SceneObject* o = Owner();
  if (!o) return;
  std::vector<Ref<Component>> receivers;
  for (int i = 0; i < o->ComponentCount(); ++i)
    if (dynamic_cast<IAnimationEventReceiver*>(o->GetComponentAt(i))) receivers.emplace_back(o->GetComponentAt(i));
  bool handled = false;
  for (auto& ref : receivers) {
    Component* c = ref.Get();
    if (!c || !c->GetIsActiveAndEnabled()) continue;
    try {
      handled = dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(e) || handled;
    } catch (...) {
      Report::Exception(std::current_exception(), "animation event '" + e.functionName + "' of " + o->Name());
    }
  }
  if (handled || std::find(warnedEvents_.begin(), warnedEvents_.end(), e.functionName) != warnedEvents_.end()) return;
  warnedEvents_.push_back(e.functionName);
  Report::Warning("AnimationEvent '" + e.functionName + "' on '" + o->Name() + "' has no receiver");
}

void Animator::OnEnable() {
  WorldSystem::Current().Add(this);
  registered_ = true;
  if (!defaultPlayed_) {
    defaultPlayed_ = true;
    if (!current_ && !defaultClip_.empty()) Play(defaultClip_);
  }
}

void Animator::OnDisable() {
  WorldSystem::Current().Remove(this);
  registered_ = false;
}

void Animator::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  if (auto it = data.find("clips"); it != data.end()) {
    if (!it->is_array()) {
      ctx.Warning(data, "clips", "clips are a list of clip assets or inline clips");
    } else {
      for (const auto& c : *it) {
        if (c.is_object() && !c.contains("$asset")) {
          auto clip = std::make_unique<AnimationClip>();
          std::string name;
          ctx.Read(c, "name", name);
          if (name.empty()) ctx.Warning(c, "name", "an inline clip needs a name");
          clip->SetName(name);
          clip->Deserialize(c, ctx);
          AddClip(std::move(clip));
        } else if (const AnimationClip* clip = ctx.LoadAsset<AnimationClip>(c)) {
          AddClip(clip);
        }
      }
    }
  }
  ctx.Read(data, "defaultClip", defaultClip_);
  float speed = speed_;
  if (ctx.Read(data, "speed", speed)) SetSpeed(speed);
  ctx.Read(data, "useUnscaledTime", unscaled_);
}

SEEKSCAPE_REGISTER_COMPONENT(Engine::Animator, "Animator");

}  // namespace Engine
