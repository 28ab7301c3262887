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
  bool open = false;
  std::unordered_map<const AudioClip*, Mix_Chunk*> chunks;
  std::vector<VoiceId> channelVoice;  // the voice each channel plays (or last played)
  VoiceId lastVoice = 0;

  int ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (std::size_t ch = 0; ch < channelVoice.size(); ++ch)
      if (channelVoice[ch] == voice) return static_cast<int>(ch);
    return -1;
  }

  void Forget(const AudioClip* clip) {
    auto it = chunks.find(clip);
    if (it == chunks.end()) return;
    if (it->second) {
      // No channel may go on reading a freed chunk.
      for (std::size_t ch = 0; ch < channelVoice.size(); ++ch)
        if (Mix_GetChunk(static_cast<int>(ch)) == it->second) Mix_HaltChannel(static_cast<int>(ch));
      Mix_FreeChunk(it->second);
    }
    chunks.erase(it);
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
  for (auto& [clip, chunk] : s.chunks)
    if (chunk) Mix_FreeChunk(chunk);
  s.chunks.clear();
  s.channelVoice.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

VoiceId SdlMixerAudio::Start(const AudioClip& clip, bool loop, float volume) {
  State& s = *state_;
  if (!s.open) return 0;
  auto it = s.chunks.find(&clip);
  if (it == s.chunks.end()) {
    const auto& bytes = clip.EncodedData();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) Report::Warning("sound '" + clip.Name() + "' can't be decoded: " + Mix_GetError());
    // Kept (a failed decode as none, so it is reported once) until the clip goes.
    it = s.chunks.emplace(&clip, chunk).first;
    std::weak_ptr<State> weak = state_;
    const AudioClip* key = &clip;
    clip.Life()->onDestroyed.push_back([weak, key] {
      if (auto st = weak.lock(); st && st->open) st->Forget(key);
    });
  }
  if (!it->second) return 0;
  int ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
  if (ch < 0) {  // every channel busy: make more
    const int more = Mix_AllocateChannels(static_cast<int>(s.channelVoice.size()) * 2 + 8);
    s.channelVoice.resize(static_cast<std::size_t>(more), 0);
    ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
  }
  if (ch < 0 || static_cast<std::size_t>(ch) >= s.channelVoice.size()) return 0;
  Mix_Volume(ch, MixerVolume(volume));
  s.channelVoice[static_cast<std::size_t>(ch)] = ++s.lastVoice;
  return s.lastVoice;
}

void SdlMixerAudio::Stop(VoiceId voice) {
  const int ch = state_->ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  state_->channelVoice[static_cast<std::size_t>(ch)] = 0;
}

void SdlMixerAudio::SetPaused(VoiceId voice, bool paused) {
  const int ch = state_->ChannelOf(voice);
  if (ch < 0) return;
  if (paused) {
    Mix_Pause(ch);
  } else {
    Mix_Resume(ch);
  }
}

void SdlMixerAudio::SetVolume(VoiceId voice, float volume) {
  const int ch = state_->ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

}  // namespace Engine
