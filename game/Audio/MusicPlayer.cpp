#include "game/Audio/MusicPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

SEEKSCAPE_REGISTER_COMPONENT(Audio::MusicPlayer, "MusicPlayer");

namespace Audio {

const std::shared_ptr<Loomlog::ILog> MusicPlayer::log = Loomlog::LogManager::GetLogger("MusicPlayer");

namespace {

float ClipLength(const Engine::AudioSource& source) {
  const Engine::AudioClip* clip = source.Clip();
  return clip ? clip->Length() : 0.0f;
}

// A fade of a source's volume, dying with the source.
Engine::Tweening::Tween FadeVolume(Engine::AudioSource& source, float to, float duration) {
  Engine::AudioSource* s = &source;
  return Engine::Tweening::To([s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, to, duration)
      .SetEase(Engine::Tweening::Ease::Linear)
      .SetTarget(s);
}

}  // namespace

void MusicPlayer::PlayTracks() {
  Playkit::Random random;
  PlayTracks(random);
}

void MusicPlayer::PlayTracks(Playkit::Random& random) {
  std::vector<Engine::Ref<Engine::AudioSource>> sources;
  for (const auto& [id, source] : AudioSources()) sources.push_back(source);
  if (sources.empty()) {
    log->Warning("no music tracks to play");
    return;
  }
  std::vector<Engine::Ref<Engine::AudioSource>> tracks = Playkit::EnumerableEx::Shuffle(sources, random).ToVector();

  if (Engine::AudioSource* current = audioSource_.Get(); current && current->GetIsPlaying()) current->Stop();
  // One playlist at a time: a second one would move the same index on a clock of its own.
  Engine::StopRoutine(std::exchange(playlist_, {}));
  trackIndex_ = 0;
  audioSource_ = tracks.front();
  Engine::AudioSource* first = audioSource_.Get();
  if (!first) return;
  StartTrack(*first);
  if (Owner() && Owner()->ActiveInHierarchy()) playlist_ = Engine::StartRoutine(*this, Playlist(std::move(tracks)));
}

Engine::Routine MusicPlayer::Playlist(std::vector<Engine::Ref<Engine::AudioSource>> tracks) {
  const int count = static_cast<int>(tracks.size());
  while (audioSource_) {
    const float length = ClipLength(*audioSource_.Get());
    co_yield Engine::WaitForSeconds{length};
    trackIndex_ = (trackIndex_ + 1) % count;
    audioSource_ = tracks[static_cast<std::size_t>(trackIndex_)];
    if (Engine::AudioSource* next = audioSource_.Get()) StartTrack(*next);
  }
}

void MusicPlayer::StartTrack(Engine::AudioSource& track) {
  track.Play();
  const Engine::AudioClip* clip = track.Clip();
  log->Information("playing {ClipName} length {ClipLength}", clip ? clip->Name() : std::string(), ClipLength(track));
}

void MusicPlayer::FadeIn(Engine::AudioSource& track, float duration) {
  track.SetVolume(0);
  FadeVolume(track, maxVolume_, duration);
}

void MusicPlayer::Play(float duration) {
  const SourceList& sources = AudioSources();
  if (sources.empty()) return;
  if (trackIndex_ >= static_cast<int>(sources.size())) trackIndex_ = 0;
  if (Engine::AudioSource* current = audioSource_.Get(); current && current->GetIsPlaying()) current->Stop();
  const std::string id = sources[static_cast<std::size_t>(trackIndex_)].first;
  Play(id, duration);
  ++trackIndex_;
}

void MusicPlayer::Play(const std::string& musicId, float duration) {
  Engine::AudioSource* track = FindSource(musicId);
  if (!track) return;
  audioSource_ = track;
  if (track->GetIsPlaying()) log->Warning("{Track} already playing!", musicId);
  // A fade still running on the track ends here: a cross-fade's fade-out would otherwise silence
  // and stop the track just asked for.
  const bool wasFading = Engine::Tweening::Kill(track) > 0;
  track->Play();
  if (duration > 0) FadeIn(*track, duration);
  else if (wasFading) track->SetVolume(maxVolume_);
  log->Debug("playing music track {Track} duration {Duration}", musicId, duration);
}

void MusicPlayer::CrossFade(const std::string& musicId) {
  Engine::AudioSource* next = FindSource(musicId);
  if (!next) return;
  Engine::AudioSource* old = audioSource_.Get();
  // Only the current track counts as already playing: one still fading out is faded back in.
  if (next == old && next->GetIsPlaying()) {
    log->Warning("{Track} already playing!", musicId);
    return;
  }
  if (!old) {
    Play(musicId, 0);
    return;
  }
  if (next == old) {
    Play(musicId, crossFadeTime_);
    return;
  }
  audioSource_ = next;
  next->SetVolume(0);
  next->Play();
  Engine::Tweening::Kill(next);
  FadeIn(*next, crossFadeTime_);
  Engine::Tweening::Kill(old);
  // The stopped track gets its level back, so the next time it plays without a fade it is heard.
  Engine::Ref<Engine::AudioSource> faded = old;
  const float level = maxVolume_;
  FadeVolume(*old, 0, crossFadeTime_).OnComplete([faded, level] {
    if (Engine::AudioSource* s = faded.Get()) {
      s->Stop();
      s->SetVolume(level);
    }
  });
  log->Debug("playing music track {Track}", musicId);
}

void MusicPlayer::Stop() {
  if (Engine::AudioSource* current = audioSource_.Get()) current->Stop();
}

std::string MusicPlayer::GetTrackName() const {
  const Engine::AudioSource* current = audioSource_.Get();
  return current && current->GetIsPlaying() && current->Owner() ? current->Owner()->Name() : std::string();
}

void MusicPlayer::SetCrossFadeTime(float seconds) { crossFadeTime_ = std::clamp(seconds, 0.0f, 10.0f); }

void MusicPlayer::SetMaxVolume(float volume) { maxVolume_ = std::clamp(volume, 0.0f, 1.0f); }

float MusicPlayer::UserVolume(const Player::PlayerSettings& settings) const { return settings.MusicVolume(); }

void MusicPlayer::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  AudioPlayerBase::Deserialize(data, ctx);
  float seconds = crossFadeTime_;
  if (ctx.Read(data, "crossFadeTime", seconds)) SetCrossFadeTime(seconds);
  float volume = maxVolume_;
  if (ctx.Read(data, "maxVolume", volume)) SetMaxVolume(volume);
}

}  // namespace Audio
