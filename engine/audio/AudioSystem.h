#pragma once
// The audio of one runtime: the enabled sources, the backend that makes their sound (the silent
// one unless the host sets another), and the frame's audio steps: voices advance in the Input
// phase by the frame's unscaled time; volumes go to the backend in the LateUpdate phase, so mixer
// changes made during a frame are heard at its end.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Runtime.h"

namespace Engine {

class AudioSource;

class AudioSystem final : public IRuntimeSystem {
 public:
  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;
  static AudioSystem& Current();

  IAudioBackend& Backend() { return *backend_; }
  // None: the silent backend. Voices already playing go silent; their timing goes on.
  void SetBackend(std::unique_ptr<IAudioBackend> backend);

  void Add(AudioSource* s);
  void Remove(AudioSource* s);

  // The frame's steps (run by the phases; tests may call them).
  void Advance(float dt);
  void SyncVolumes();

 private:
  std::unique_ptr<IAudioBackend> backend_;
  std::vector<AudioSource*> sources_;
};

}  // namespace Engine
