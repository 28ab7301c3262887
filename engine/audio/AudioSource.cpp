#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
std::string Where(const Component& c) { return c.Owner() ? " on '" + c.Owner()->Name() + "'" : std::string(); }
}  // namespace

AudioSource::~AudioSource() {
  if (!Runtime::HasCurrent()) return;
  if (auto* a = Runtime::Current().FindSystem<AudioSystem>()) {
    if (registered_) a->Remove(this);
    if (main_) StopVoice(*main_);
    for (auto& v : oneShots_) StopVoice(v);
  }
}

IAudioBackend* AudioSource::Backend() const {
  if (!Runtime::HasCurrent()) return nullptr;
  auto* a = Runtime::Current().FindSystem<AudioSystem>();
  return a ? &a->Backend() : nullptr;
}

void AudioSource::SetClip(AudioClip* clip) { clip_ = clip; }
void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }
void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

float AudioSource::EffectiveVolume() const {
  if (mute_) return 0;
  const AudioMixerGroup* g = output_.Get();
  return volume_ * (g ? g->EffectiveVolume() : 1.0f);
}

void AudioSource::StartVoice(Voice& v) {
  v.started = true;
  const AudioClip* clip = v.clip.Get();
  IAudioBackend* b = Backend();
  if (!clip || !b) return;
  v.sentVolume = EffectiveVolume() * v.scale;
  v.id = b->Start(*clip, v.loop, v.sentVolume);
  if (paused_ && v.id) b->SetPaused(v.id, true);
}

void AudioSource::StopVoice(Voice& v) {
  if (v.id)
    if (IAudioBackend* b = Backend()) b->Stop(v.id);
  v.id = 0;
}

void AudioSource::Begin(float delay) {
  if (!GetIsActiveAndEnabled()) {
    Report::Warning("Can not play a disabled audio source" + Where(*this));
    return;
  }
  if (!clip_) return;
  if (main_) StopVoice(*main_);
  main_ = Voice{};
  main_->clip = clip_;
  main_->loop = loop_;
  main_->delay = std::max(0.0f, delay);
  UnPause();
  if (main_->delay <= 0) StartVoice(*main_);
}

void AudioSource::Play() { Begin(0); }
void AudioSource::PlayDelayed(float delay) { Begin(delay); }

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) {
    Report::Warning("PlayOneShot was called with no clip" + Where(*this));
    return;
  }
  if (!GetIsActiveAndEnabled()) {
    Report::Warning("Can not play a disabled audio source" + Where(*this));
    return;
  }
  Voice v;
  v.clip = clip;
  v.scale = std::max(0.0f, volumeScale);
  oneShots_.push_back(std::move(v));
  StartVoice(oneShots_.back());
}

void AudioSource::Stop() {
  if (main_) StopVoice(*main_);
  for (auto& v : oneShots_) StopVoice(v);
  main_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  IAudioBackend* b = Backend();
  if (!b) return;
  if (main_ && main_->id) b->SetPaused(main_->id, true);
  for (auto& v : oneShots_)
    if (v.id) b->SetPaused(v.id, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  IAudioBackend* b = Backend();
  if (!b) return;
  if (main_ && main_->id) b->SetPaused(main_->id, false);
  for (auto& v : oneShots_)
    if (v.id) b->SetPaused(v.id, false);
}

bool AudioSource::GetIsPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

float AudioSource::Time() const { return main_ && main_->started ? static_cast<float>(main_->time) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (!main_) return;
  const AudioClip* clip = main_->clip.Get();
  main_->time = std::clamp(static_cast<double>(seconds), 0.0, clip ? static_cast<double>(clip->Length()) : 0.0);
}

bool AudioSource::AdvanceVoice(Voice& v, float dt) {
  const AudioClip* clip = v.clip.Get();
  if (!clip) {
    StopVoice(v);
    return false;
  }
  if (!v.started) {
    v.delay -= dt;
    if (v.delay > 0) return true;
    const float late = -v.delay;  // the part of this frame after the delay ended
    StartVoice(v);
    v.time = late * pitch_;
  } else {
    v.time += static_cast<double>(dt) * pitch_;
  }
  const double length = clip->Length();
  if (v.time < length) return true;
  if (v.loop && length > 0) {
    v.time = std::fmod(v.time, length);
    return true;
  }
  StopVoice(v);
  return false;
}

void AudioSource::Advance(float dt) {
  if (paused_ || dt <= 0) return;
  if (main_ && !AdvanceVoice(*main_, dt)) main_.reset();
  std::erase_if(oneShots_, [&](Voice& v) { return !AdvanceVoice(v, dt); });
}

void AudioSource::SyncVolumes() {
  IAudioBackend* b = Backend();
  if (!b) return;
  const float volume = EffectiveVolume();
  auto sync = [&](Voice& v) {
    const float want = volume * v.scale;
    if (!v.id || want == v.sentVolume) return;
    b->SetVolume(v.id, want);
    v.sentVolume = want;
  };
  if (main_) sync(*main_);
  for (auto& v : oneShots_) sync(v);
}

void AudioSource::OnEnable() {
  AudioSystem::Current().Add(this);
  registered_ = true;
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  AudioSystem::Current().Remove(this);
  registered_ = false;
}

void AudioSource::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  AudioClip* clip = nullptr;
  if (ctx.ReadAsset(data, "clip", clip)) clip_ = clip;
  float v = volume_;
  if (ctx.Read(data, "volume", v)) SetVolume(v);
  float p = pitch_;
  if (ctx.Read(data, "pitch", p)) SetPitch(p);
  ctx.Read(data, "loop", loop_);
  ctx.Read(data, "mute", mute_);
  ctx.Read(data, "playOnAwake", playOnAwake_);
  AudioMixerGroup* group = nullptr;
  if (ctx.ReadAsset(data, "output", group)) output_ = group;
}

SEEKSCAPE_REGISTER_COMPONENT(Engine::AudioSource, "AudioSource");

}  // namespace Engine
