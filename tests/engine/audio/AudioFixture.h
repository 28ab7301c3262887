#pragma once
// A runtime whose audio goes to a backend that writes down what it is told.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace AudioTest {

inline constexpr float kFrame = 0.1f;

class RecordingBackend final : public Engine::IAudioBackend {
 public:
  const char* Name() const override { return "recording"; }
  Engine::VoiceId Start(const Engine::AudioClip& clip, bool loop, float volume) override {
    ++last;
    calls.push_back("start " + std::to_string(last) + " " + clip.Name() + (loop ? " loop" : ""));
    volumes[last] = volume;
    return last;
  }
  void Stop(Engine::VoiceId v) override { calls.push_back("stop " + std::to_string(v)); }
  void SetPaused(Engine::VoiceId v, bool paused) override {
    calls.push_back((paused ? "pause " : "resume ") + std::to_string(v));
  }
  void SetVolume(Engine::VoiceId v, float volume) override { volumes[v] = volume; }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  std::map<Engine::VoiceId, float> volumes;
  Engine::VoiceId last = 0;
};

class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture() {
    auto b = std::make_unique<RecordingBackend>();
    backend = b.get();
    rt.System<Engine::AudioSystem>().SetBackend(std::move(b));
  }
  Engine::AudioSource* MakeSource(const std::string& name, Engine::AudioClip* c) {
    auto* o = Engine::SceneObject::Create(name);
    auto* s = o->AddComponent<Engine::AudioSource>();
    s->SetClip(c);
    return s;
  }
  void Frames(int n) { rt.StepFrames(n, kFrame); }

  // Half a second at 1000 frames a second; clips outlive the runtime, as loaded resources do.
  std::unique_ptr<Engine::AudioClip> clip = Engine::AudioClip::Create("beep", 500, 1, 1000);
  Engine::Runtime rt;
  RecordingBackend* backend = nullptr;
};

}  // namespace AudioTest
