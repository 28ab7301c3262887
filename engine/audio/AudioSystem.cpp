#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime& runtime) : backend_(std::make_unique<NullAudioBackend>()) {
  runtime.AddPhaseHandler(FramePhase::Input, [this] { Advance(Time::UnscaledDeltaTime()); });
  runtime.AddPhaseHandler(FramePhase::LateUpdate, [this] { SyncVolumes(); });
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() { return Runtime::Current().System<AudioSystem>(); }

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::Add(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) { std::erase(sources_, s); }

void AudioSystem::Advance(float dt) {
  for (AudioSource* s : sources_) s->Advance(dt);
}

void AudioSystem::SyncVolumes() {
  for (AudioSource* s : sources_) s->SyncVolumes();
}

}  // namespace Engine
