#include "engine/audio/SdlMixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Report.h"

namespace Engine {

struct SdlMixerAudio::State {
  // What was decoded of a clip, kept (a failure as none, so it is reported once) until the clip goes.
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool chunkTried = false;
    bool musicTried = false;
  };
  bool open = false;
  std::unordered_map<const AudioClip*, Decoded> decoded;
  std::vector<VoiceId> channelVoice;  // the voice each channel plays (or last played)
  VoiceId musicVoice = 0;             // the voice the mixer's one music stream plays
  VoiceId lastVoice = 0;

  int ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (std::size_t ch = 0; ch < channelVoice.size(); ++ch)
      if (channelVoice[ch] == voice) return static_cast<int>(ch);
    return -1;
  }

  static void Free(Decoded& d) {
    if (d.chunk) Mix_FreeChunk(d.chunk);
    if (d.music) Mix_FreeMusic(d.music);  // stops it when it plays
  }

  void Forget(const AudioClip* clip) {
    auto it = decoded.find(clip);
    if (it == decoded.end()) return;
    if (it->second.chunk) {
      // No channel may go on reading a freed chunk.
      for (std::size_t ch = 0; ch < channelVoice.size(); ++ch)
        if (Mix_GetChunk(static_cast<int>(ch)) == it->second.chunk) Mix_HaltChannel(static_cast<int>(ch));
    }
    Free(it->second);
    decoded.erase(it);
  }
};

namespace {
int MixerVolume(float volume) { return static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerAudio::SdlMixerAudio() : state_(std::make_shared<State>()) {}

SdlMixerAudio::~SdlMixerAudio() { Close(); }

bool SdlMixerAudio::GetIsOpen() const { return state_->open; }

bool SdlMixerAudio::Open(std::string& error, int frequency, int channels) {
  if (state_->open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // Ogg clips decode through it; WAV needs nothing
  if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("the audio device can't be opened: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const int allocated = Mix_AllocateChannels(channels > 0 ? channels : 32);
  state_->channelVoice.assign(static_cast<std::size_t>(allocated), 0);
  state_->open = true;
  return true;
}

void SdlMixerAudio::Close() {
  State& s = *state_;
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [clip, d] : s.decoded) State::Free(d);
  s.decoded.clear();
  s.musicVoice = 0;
  s.channelVoice.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

VoiceId SdlMixerAudio::Start(const AudioClip& clip, bool loop, float volume) {
  State& s = *state_;
  if (!s.open) return 0;
  auto it = s.decoded.find(&clip);
  if (it == s.decoded.end()) {
    it = s.decoded.emplace(&clip, State::Decoded{}).first;
    std::weak_ptr<State> weak = state_;
    const AudioClip* key = &clip;
    clip.Life()->onDestroyed.push_back([weak, key] {
      if (auto st = weak.lock(); st && st->open) st->Forget(key);
    });
  }
  State::Decoded& d = it->second;
  // Music plays from its file as it goes; the mixer has one such stream.
  if (!clip.File().empty() && clip.Length() >= StreamSeconds && !Mix_PlayingMusic()) {
    if (!d.musicTried) {
      d.musicTried = true;
      d.music = Mix_LoadMUS(clip.File().string().c_str());
    }
    if (d.music && Mix_PlayMusic(d.music, loop ? -1 : 0) == 0) {
      Mix_VolumeMusic(MixerVolume(volume));
      s.musicVoice = ++s.lastVoice;
      return s.musicVoice;
    }
  }
  if (!d.chunkTried) {
    d.chunkTried = true;
    std::vector<std::uint8_t> file;
    std::string why;
    const std::vector<std::uint8_t>* bytes = &clip.EncodedData();
    if (!clip.File().empty()) {
      bytes = &file;
      if (!clip.ReadEncoded(file, why)) bytes = nullptr;
    }
    if (bytes) {
      d.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
      if (!d.chunk) why = Mix_GetError();
    }
    if (!d.chunk) Report::Warning("sound '" + clip.Name() + "' can't be decoded: " + why);
  }
  if (!d.chunk) return 0;
  int ch = Mix_PlayChannel(-1, d.chunk, loop ? -1 : 0);
  if (ch < 0) {  // every channel busy: make more
    const int more = Mix_AllocateChannels(static_cast<int>(s.channelVoice.size()) * 2 + 8);
    s.channelVoice.resize(static_cast<std::size_t>(more), 0);
    ch = Mix_PlayChannel(-1, d.chunk, loop ? -1 : 0);
  }
  if (ch < 0 || static_cast<std::size_t>(ch) >= s.channelVoice.size()) return 0;
  Mix_Volume(ch, MixerVolume(volume));
  s.channelVoice[static_cast<std::size_t>(ch)] = ++s.lastVoice;
  return s.lastVoice;
}

void SdlMixerAudio::Stop(VoiceId voice) {
  if (voice != 0 && voice == state_->musicVoice) {
    Mix_HaltMusic();
    state_->musicVoice = 0;
    return;
  }
  const int ch = state_->ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  state_->channelVoice[static_cast<std::size_t>(ch)] = 0;
}

void SdlMixerAudio::SetPaused(VoiceId voice, bool paused) {
  if (voice != 0 && voice == state_->musicVoice) {
    if (paused) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
    return;
  }
  const int ch = state_->ChannelOf(voice);
  if (ch < 0) return;
  if (paused) {
    Mix_Pause(ch);
  } else {
    Mix_Resume(ch);
  }
}

void SdlMixerAudio::SetVolume(VoiceId voice, float volume) {
  if (voice != 0 && voice == state_->musicVoice) {
    Mix_VolumeMusic(MixerVolume(volume));
    return;
  }
  const int ch = state_->ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

}  // namespace Engine
