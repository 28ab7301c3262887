#pragma once
// Plays clips on its object. Its time runs on the runtime's clock (unscaled, as sound keeps
// playing while the game's time is stopped), advanced once a frame at the start of the frame, so a
// headless run times sounds as a real one does: a clip that does not loop stops being played when
// its length (over the pitch) has passed. A backend that makes sound follows these times; it cannot
// change pitch or seek, so there only the timing follows them.
//
// Authored fields: clip, volume, pitch, loop, mute, playOnAwake (plays when enabled), output (the
// mixer group: {"$asset": "Audio/Mixer", "sub": "Music"}).
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  AudioClip* Clip() const { return clip_.Get(); }
  void SetClip(AudioClip* clip);
  float Volume() const { return volume_; }
  void SetVolume(float v);
  float Pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p < 0 ? 0 : p; }
  bool Loop() const { return loop_; }
  void SetLoop(bool v) { loop_ = v; }
  bool Mute() const { return mute_; }
  void SetMute(bool v) { mute_ = v; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
  AudioMixerGroup* OutputAudioMixerGroup() const { return output_.Get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);

  // From the clip's start (a playing clip starts again); a disabled source only warns.
  void Play();
  // Plays after `delay` seconds; the source counts as playing meanwhile.
  void PlayDelayed(float delay);
  // Plays `clip` beside whatever plays, at `volumeScale` of the source's volume.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  // Something plays (or waits for its delay) and the source is not paused.
  bool GetIsPlaying() const;
  bool GetIsPaused() const { return paused_; }
  // Seconds into the clip (0 while it waits for its delay).
  float Time() const;
  void SetTime(float seconds);
  // The linear volume it plays at: its volume, muted or not, through its mixer groups.
  float EffectiveVolume() const;

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

  // --- for the audio system
  void Advance(float dt);
  void SyncVolumes();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  struct Voice {
    Ref<AudioClip> clip;
    VoiceId id = 0;
    double time = 0;
    float delay = 0;
    float scale = 1;
    float sentVolume = -1;
    bool loop = false;
    bool started = false;
  };
  void Begin(float delay);
  void StartVoice(Voice& v);
  void StopVoice(Voice& v);
  // False once the voice has ended.
  bool AdvanceVoice(Voice& v, float dt);
  IAudioBackend* Backend() const;

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool paused_ = false;
  bool registered_ = false;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
};

}  // namespace Engine
