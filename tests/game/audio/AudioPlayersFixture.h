#pragma once
// The two players on the frame stepper's virtual clock (an eighth of a second a frame, so clip
// lengths and fades land on whole frames), with a mixer exposing "musicVol" and "sfxVol", the
// player's settings bound for injection, and the game's log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Player/PlayerSettings.h"
#include "game/core/GlobalLogCapture.h"
#include "testkit/Stepper.h"

namespace AudioTest {

inline constexpr float kFrame = 0.125f;

struct Track {
  std::string id;
  float seconds = 1;
};

class AudioPlayersFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLogCapture::Clear();
    stepper.SetDeltaTime(kFrame);
    mixer.AddGroup("Master");
    mixer.ExposeParameter("musicVol", mixer.AddGroup("Music"));
    mixer.ExposeParameter("sfxVol", mixer.AddGroup("Sfx"));
    settings.minVolume = -80;
    settings.musicVolume = 1;
    settings.sfxVolume = 1;
    container.Bind<Player::PlayerSettings>().FromInstance(&settings);
  }

  // A player object with one child per track (sources that do not play on awake), then the
  // player itself, which finds them when it is created; mixer set and services injected.
  template <class P>
  P* MakePlayer(const std::vector<Track>& tracks, bool withMixer = true) {
    auto* root = Engine::SceneObject::Create("Player");
    for (const Track& t : tracks) {
      auto* child = Engine::SceneObject::Create(t.id, root);
      auto* source = child->AddComponent<Engine::AudioSource>();
      source->SetPlayOnAwake(false);
      clips_.push_back(Engine::AudioClip::Create(t.id + "_clip", static_cast<int>(t.seconds * 1000), 1, 1000));
      source->SetClip(clips_.back().get());
    }
    auto* player = root->AddComponent<P>();
    if (withMixer) player->SetAudioMixer(&mixer);
    player->Inject(container);
    return player;
  }

  static Engine::AudioSource* Source(const Engine::Component* player, const std::string& id) {
    Engine::SceneObject* child = player->Owner()->Find(id);
    return child ? child->GetComponent<Engine::AudioSource>() : nullptr;
  }

  float MixerDb(const char* parameter) const {
    float db = 1234;
    EXPECT_TRUE(mixer.GetFloat(parameter, db));
    return db;
  }

  static std::vector<std::string> Log(const char* source) { return GlobalLogCapture::Messages(source); }

  // Declared first so they outlive the runtime's sources, as loaded resources do.
  std::vector<std::unique_ptr<Engine::AudioClip>> clips_;
  Engine::AudioMixer mixer;
  Player::PlayerSettings settings;
  Engine::Di::Container container;
  Testkit::Stepper stepper;
};

}  // namespace AudioTest
