// The sound-effects player: effects by id, restart or not, delayed starts, unknown ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioPlayersFixture.h"
#include "game/Audio/SfxPlayer.h"

namespace {

using AudioTest::AudioPlayersFixture;
using Strings = std::vector<std::string>;

class SfxPlayerTest : public AudioPlayersFixture {
 protected:
  void SetUp() override {
    AudioPlayersFixture::SetUp();
    sfx = MakePlayer<Audio::SfxPlayer>({{"click", 1}, {"item_found", 1}, {"timer_low", 2}});
    click = Source(sfx, "click");
  }
  Audio::SfxPlayer* sfx = nullptr;
  Engine::AudioSource* click = nullptr;
};

TEST_F(SfxPlayerTest, TheEffectsAreTheSourcesByObjectNameInHierarchyOrder) {
  Strings ids;
  for (const auto& [id, source] : sfx->AudioSources()) ids.push_back(id);
  EXPECT_EQ(ids, (Strings{"click", "item_found", "timer_low"}));
}

TEST_F(SfxPlayerTest, PlayRestartsAPlayingEffectAndPlayOnlyDoesNot) {
  sfx->Play("click");
  stepper.Frames(2);
  EXPECT_NEAR(click->Time(), 0.25f, 1e-5f);
  sfx->PlayOnly("click");
  EXPECT_NEAR(click->Time(), 0.25f, 1e-5f) << "PlayOnly leaves a playing effect alone";
  sfx->Play("click");
  EXPECT_EQ(click->Time(), 0) << "Play starts it again";
  EXPECT_TRUE(click->GetIsPlaying());

  stepper.Frames(8);  // past its second
  EXPECT_FALSE(click->GetIsPlaying());
  sfx->PlayOnly("click");
  EXPECT_TRUE(click->GetIsPlaying()) << "PlayOnly plays an effect that is not playing";
}

TEST_F(SfxPlayerTest, PlayDelayedStartsAfterTheDelay) {
  sfx->PlayDelayed("item_found", 0.5f);
  Engine::AudioSource* found = Source(sfx, "item_found");
  EXPECT_TRUE(found->GetIsPlaying()) << "waiting counts as playing";
  stepper.Frames(4);
  EXPECT_EQ(found->Time(), 0);
  stepper.Frames(2);
  EXPECT_NEAR(found->Time(), 0.25f, 1e-5f);
}

TEST_F(SfxPlayerTest, StopStopsAPlayingEffect) {
  sfx->Play("timer_low");
  stepper.Frames(1);
  sfx->Stop("timer_low");
  EXPECT_FALSE(Source(sfx, "timer_low")->GetIsPlaying());
  sfx->Stop("timer_low");  // not playing: nothing
  EXPECT_FALSE(Source(sfx, "timer_low")->GetIsPlaying());
}

TEST_F(SfxPlayerTest, AnUnknownIdPlaysNothingAndIsNamedInTheLog) {
  sfx->Play("nope");
  sfx->PlayOnly("nope");
  sfx->PlayDelayed("nope", 1);
  sfx->Stop("nope");
  sfx->Play("");  // no sound asked for: not worth an entry
  stepper.Frames(1);
  for (const auto& [id, source] : sfx->AudioSources()) EXPECT_FALSE(source->GetIsPlaying()) << id;
  const auto entries = GlobalLogCapture::Entries("SfxPlayer");
  ASSERT_EQ(entries.size(), 4u);
  for (const auto& e : entries) {
    EXPECT_EQ(e.message, "no sound effect nope");
    EXPECT_EQ(e.level, Loomlog::LogSeverity::Debug);
  }
  EXPECT_FALSE(stepper.GetHasMessage(Engine::LogType::Warning, "")) << "and the engine has nothing to say";
  EXPECT_FALSE(stepper.GetHasMessage(Engine::LogType::Error, ""));
}

TEST_F(SfxPlayerTest, OnlySourcesOnActiveObjectsAndTheFirstOfANameCount) {
  auto* root = Engine::SceneObject::Create("Effects");
  auto add = [&](const std::string& name, Engine::SceneObject* parent) {
    auto* o = Engine::SceneObject::Create(name, parent);
    o->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    return o;
  };
  root->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);  // the player's own object first
  Engine::SceneObject* group = add("group", root);
  Engine::SceneObject* first = add("hint", group);
  add("hint", root);
  add("hidden", root)->SetActive(false);
  add("rewards", root);
  GlobalLogCapture::Clear();
  auto* player = root->AddComponent<Audio::SfxPlayer>();

  Strings ids;
  for (const auto& [id, source] : player->AudioSources()) ids.push_back(id);
  EXPECT_EQ(ids, (Strings{"Effects", "group", "hint", "rewards"}));
  EXPECT_EQ(player->FindSource("hint"), first->GetComponent<Engine::AudioSource>());
  EXPECT_EQ(Log("SfxPlayer"), (Strings{"two audio sources named hint; the second is not used"}));
}

}  // namespace
