// The music player: the endless shuffled playlist, single tracks with fades, cross-fades.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AudioPlayersFixture.h"
#include "engine/tween/Tweening.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

namespace {

using AudioTest::AudioPlayersFixture;
using AudioTest::kFrame;
using Strings = std::vector<std::string>;

class MusicPlayerTest : public AudioPlayersFixture {
 protected:
  struct Start {
    int frame;
    std::string track;
  };

  // Steps `frames` frames and notes each frame in which a track started (by the playlist's
  // information entries), counting frames from the call that started the playlist.
  std::vector<Start> Starts(int frames) {
    std::vector<Start> starts;
    std::size_t seen = 0;
    for (int frame = 0; frame <= frames; ++frame) {
      if (frame > 0) stepper.Frames(1);
      const auto entries = GlobalLogCapture::Entries("MusicPlayer");
      for (; seen < entries.size(); ++seen) {
        const std::string& m = entries[seen].message;
        if (entries[seen].level == Loomlog::LogSeverity::Information && m.rfind("playing ", 0) == 0)
          starts.push_back({frame, m.substr(8, m.find('_') - 8)});
      }
    }
    return starts;
  }

  // One second, half a second, three quarters: whole frames each.
  const std::vector<AudioTest::Track> threeTracks{{"a", 1.0f}, {"b", 0.5f}, {"c", 0.75f}};
};

TEST_F(MusicPlayerTest, ThePlaylistRepeatsOneShuffledOrderEachTrackAfterThePrevious) {
  auto* music = MakePlayer<Audio::MusicPlayer>(threeTracks);
  stepper.Frames(1);
  std::set<Strings> orders;
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    GlobalLogCapture::Clear();
    Playkit::Random random(seed);
    music->PlayTracks(random);
    const std::vector<Start> starts = Starts(39);  // two rounds of 2.25 s and the next start

    // The order the seeded shuffle of the tracks (in id order) gives, drawn once.
    Playkit::Random same(seed);
    const Strings order = Playkit::EnumerableEx::Shuffle(Strings{"a", "b", "c"}, same).ToVector();
    orders.insert(order);
    ASSERT_EQ(starts.size(), 7u) << "seed " << seed;
    int frame = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const std::string& expected = order[i % 3];
      EXPECT_EQ(starts[i].track, expected) << "seed " << seed << " start " << i;
      EXPECT_EQ(starts[i].frame, frame) << "seed " << seed << " start " << i << ": when the clip before ended";
      if (i > 0) {
        EXPECT_NE(starts[i].track, starts[i - 1].track) << "no track twice in a row, at a round's end neither";
      }
      const float seconds = expected == "a" ? 1.0f : expected == "b" ? 0.5f : 0.75f;
      frame += static_cast<int>(seconds / kFrame);
    }
    EXPECT_EQ(music->GetTrackName(), starts.back().track);
    EXPECT_EQ(Source(music, starts.back().track)->Volume(), 1) << "tracks follow each other without a fade";
  }
  EXPECT_GT(orders.size(), 1u) << "the order is drawn, not fixed";
}

TEST_F(MusicPlayerTest, ASecondPlaylistReplacesTheFirst) {
  auto* music = MakePlayer<Audio::MusicPlayer>(threeTracks);
  Playkit::Random first(1), second(2);
  music->PlayTracks(first);
  stepper.Frames(3);
  GlobalLogCapture::Clear();
  music->PlayTracks(second);
  const std::vector<Start> starts = Starts(18);  // one round of 2.25 s
  ASSERT_EQ(starts.size(), 4u) << "one playlist's starts, not two interleaved";
  EXPECT_EQ(starts.front().track, starts.back().track);
  int playing = 0;
  for (const char* id : {"a", "b", "c"}) playing += Source(music, id)->GetIsPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 1);
}

TEST_F(MusicPlayerTest, AOneTrackPlaylistPlaysThatTrackAgainAndAgain) {
  auto* music = MakePlayer<Audio::MusicPlayer>({{"solo", 0.5f}});
  Playkit::Random random(9);
  music->PlayTracks(random);
  const std::vector<Start> starts = Starts(12);
  ASSERT_EQ(starts.size(), 4u);
  for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(starts[i].frame, static_cast<int>(i) * 4);
}

TEST_F(MusicPlayerTest, APlaylistWithoutTracksWarnsAndPlaysNothing) {
  auto* music = MakePlayer<Audio::MusicPlayer>({});
  music->PlayTracks();
  stepper.Frames(2);
  EXPECT_EQ(Log("MusicPlayer"), (Strings{"no music tracks to play"}));
  EXPECT_EQ(music->GetTrackName(), "");
  music->Play(0);  // the next track of none: nothing either
  EXPECT_EQ(music->GetTrackName(), "");
}

TEST_F(MusicPlayerTest, PlayTakesTheNextTrackInIdOrderAndStopsTheOneBefore) {
  auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 10}, {"b", 10}, {"c", 10}});
  Strings played;
  for (int i = 0; i < 4; ++i) {
    music->Play(0);
    stepper.Frames(1);
    played.push_back(music->GetTrackName());
    int playing = 0;
    for (const char* id : {"a", "b", "c"}) playing += Source(music, id)->GetIsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1) << "call " << i;
  }
  EXPECT_EQ(played, (Strings{"a", "b", "c", "a"}));
  EXPECT_EQ(music->TrackIndex(), 1);
}

TEST_F(MusicPlayerTest, PlayFadesInLinearlyToTheMaximumVolume) {
  auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 10}});
  music->SetMaxVolume(0.8f);
  music->Play("a", 2.0f);
  Engine::AudioSource* a = Source(music, "a");
  EXPECT_TRUE(a->GetIsPlaying());
  EXPECT_EQ(a->Volume(), 0);
  stepper.Frames(8);  // 1 s
  EXPECT_NEAR(a->Volume(), 0.4f, 1e-4f);
  stepper.Frames(8);
  EXPECT_NEAR(a->Volume(), 0.8f, 1e-5f);
  stepper.Frames(4);
  EXPECT_NEAR(a->Volume(), 0.8f, 1e-5f) << "and stays there";
  EXPECT_EQ(Log("MusicPlayer"), (Strings{"playing music track a duration 2"}));
}

TEST_F(MusicPlayerTest, PlayingThePlayingTrackWarnsAndStartsItAgain) {
  auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 10}});
  music->Play("a", 0);
  stepper.Frames(4);
  Engine::AudioSource* a = Source(music, "a");
  EXPECT_NEAR(a->Time(), 0.5f, 1e-5f);
  GlobalLogCapture::Clear();
  music->Play("a", 0);
  EXPECT_EQ(a->Time(), 0);
  EXPECT_EQ(Log("MusicPlayer"), (Strings{"a already playing!", "playing music track a duration 0"}));
  music->Play("nope", 1);
  EXPECT_EQ(music->GetTrackName(), "a") << "an unknown id changes nothing";
}

TEST_F(MusicPlayerTest, CrossFadeFadesTheOldTrackOutAndStopsItWhileTheNewOneFadesIn) {
  auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 10}, {"b", 10}});
  music->SetCrossFadeTime(1);
  Engine::AudioSource* a = Source(music, "a");
  Engine::AudioSource* b = Source(music, "b");
  music->Play("a", 0);
  stepper.Frames(2);
  GlobalLogCapture::Clear();
  music->CrossFade("b");
  EXPECT_EQ(music->GetTrackName(), "b");
  EXPECT_TRUE(b->GetIsPlaying());
  EXPECT_EQ(b->Volume(), 0);
  stepper.Frames(4);  // half way
  EXPECT_NEAR(a->Volume(), 0.5f, 1e-4f);
  EXPECT_NEAR(b->Volume(), 0.5f, 1e-4f);
  EXPECT_TRUE(a->GetIsPlaying());
  stepper.Frames(4);
  EXPECT_FALSE(a->GetIsPlaying());
  EXPECT_TRUE(b->GetIsPlaying());
  EXPECT_NEAR(b->Volume(), 1.0f, 1e-5f);
  EXPECT_EQ(a->Volume(), 1) << "the stopped track has its level back for its next plain start";
  EXPECT_EQ(Log("MusicPlayer"), (Strings{"playing music track b"}));
}

TEST_F(MusicPlayerTest, CrossFadeCases) {
  // To the current track: only the warning.
  {
    auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 10}, {"b", 10}});
    music->Play("a", 0);
    GlobalLogCapture::Clear();
    music->CrossFade("a");
    EXPECT_EQ(Log("MusicPlayer"), (Strings{"a already playing!"}));
    EXPECT_FALSE(Engine::Tweening::GetIsTweening(Source(music, "a")));
    EXPECT_EQ(Source(music, "a")->Volume(), 1);
  }
  // With no current track: the track plays at once, without a fade.
  {
    auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 10}});
    music->CrossFade("a");
    EXPECT_EQ(music->GetTrackName(), "a");
    EXPECT_EQ(Source(music, "a")->Volume(), 1);
    EXPECT_FALSE(Engine::Tweening::GetIsTweening(Source(music, "a")));
  }
  // An unknown id: nothing.
  {
    auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 10}});
    music->Play("a", 0);
    music->CrossFade("nope");
    EXPECT_EQ(music->GetTrackName(), "a");
    EXPECT_FALSE(Engine::Tweening::GetIsTweening(Source(music, "a")));
  }
}

TEST_F(MusicPlayerTest, CrossFadingBackToATrackThatIsFadingOutKeepsIt) {
  auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 10}, {"b", 10}});
  music->SetCrossFadeTime(1);
  Engine::AudioSource* a = Source(music, "a");
  Engine::AudioSource* b = Source(music, "b");
  music->Play("a", 0);
  music->CrossFade("b");
  stepper.Frames(2);
  music->CrossFade("a");  // a still plays, fading out
  stepper.Frames(12);
  EXPECT_TRUE(a->GetIsPlaying()) << "the old fade-out no longer stops it";
  EXPECT_NEAR(a->Volume(), 1.0f, 1e-5f);
  EXPECT_FALSE(b->GetIsPlaying());
  EXPECT_EQ(music->GetTrackName(), "a");
}

TEST_F(MusicPlayerTest, TheTrackNameIsEmptyOnceTheTrackStopsOrEnds) {
  auto* music = MakePlayer<Audio::MusicPlayer>({{"a", 0.5f}});
  EXPECT_EQ(music->GetTrackName(), "");
  music->Play("a", 0);
  EXPECT_EQ(music->GetTrackName(), "a");
  music->Stop();
  EXPECT_EQ(music->GetTrackName(), "");
  music->Play("a", 0);
  stepper.Frames(4);
  EXPECT_EQ(music->GetTrackName(), "") << "the clip has ended";
  music->Stop();  // nothing plays: harmless
}

}  // namespace
