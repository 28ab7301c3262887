#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/contentgen/core/Error.h"
#include "tools/contentgen/core/Synth.h"

namespace ContentGen {
namespace {

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
  return v;
}

std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4); }

TEST(Synth, ToneWavHeaderAndLength) {
  struct Case {
    bool stereo;
    double length;
  };
  for (const Case c : {Case{false, 0.5}, Case{true, 0.25}, Case{false, 0.001}}) {
    ToneRecipe recipe;
    recipe.frequencies = {NoteFrequency("A4")};
    recipe.length = c.length;
    recipe.stereo = c.stereo;
    recipe.volume = 0.5;
    const Sound sound = RenderTone(recipe);
    const std::vector<uint8_t> wav = EncodeWav(sound);
    const uint32_t channels = c.stereo ? 2 : 1;
    const uint32_t frames = static_cast<uint32_t>(std::ceil(c.length * kSampleRate));
    const uint32_t dataBytes = frames * channels * 2;
    ASSERT_EQ(wav.size(), 44u + dataBytes);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    EXPECT_EQ(Le(wav, 4, 4), 36u + dataBytes);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(Le(wav, 16, 4), 16u);
    EXPECT_EQ(Le(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(wav, 22, 2), channels);
    EXPECT_EQ(Le(wav, 24, 4), 44100u);
    EXPECT_EQ(Le(wav, 28, 4), 44100u * channels * 2);
    EXPECT_EQ(Le(wav, 32, 2), channels * 2);
    EXPECT_EQ(Le(wav, 34, 2), 16u);
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(Le(wav, 40, 4), dataBytes);
    // The peak is the asked volume.
    int peak = 0;
    for (size_t i = 44; i + 1 < wav.size(); i += 2) {
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(Le(wav, i, 2)))));
    }
    EXPECT_NEAR(peak, 0.5 * 32767, 2) << c.length;
  }
}

TEST(Synth, ToneHasItsPitch) {
  ToneRecipe recipe;
  recipe.frequencies = {440.0};
  recipe.length = 1.0;
  recipe.envelope = Envelope{0.01, 0.0, 1.0, 0.01};
  const Sound sound = RenderTone(recipe);
  // Rising zero crossings in the steady middle half second.
  int crossings = 0;
  for (size_t i = 22050 / 2 + 1; i < 22050 / 2 + 22050; ++i) {
    crossings += (sound.samples[i - 1] < 0.0f && sound.samples[i] >= 0.0f) ? 1 : 0;
  }
  EXPECT_NEAR(crossings, 220, 1);
}

TEST(Synth, EnvelopeShape) {
  const Envelope e{0.1, 0.1, 0.5, 0.2};
  EXPECT_NEAR(e.Level(0.05, 1.0), 0.5, 1e-9);  // half way up the attack
  EXPECT_NEAR(e.Level(0.1, 1.0), 1.0, 1e-9);
  EXPECT_NEAR(e.Level(0.5, 1.0), 0.5, 1e-9);   // sustained
  EXPECT_NEAR(e.Level(1.1, 1.0), 0.125, 1e-9); // half way through the release
  EXPECT_EQ(e.Level(1.3, 1.0), 0.0);
  EXPECT_EQ(e.Level(-0.1, 1.0), 0.0);
}

TEST(Synth, NotesAndChords) {
  EXPECT_NEAR(NoteFrequency("A4"), 440.0, 1e-9);
  EXPECT_NEAR(NoteFrequency("C4"), 261.6256, 1e-3);
  EXPECT_NEAR(NoteFrequency("C#5"), NoteFrequency("Db5"), 1e-9);
  EXPECT_NEAR(NoteFrequency("A5") / NoteFrequency("A4"), 2.0, 1e-12);
  const std::vector<double> am = ChordFrequencies("Am", 4);
  ASSERT_EQ(am.size(), 3u);
  EXPECT_NEAR(am[0], 440.0, 1e-9);
  EXPECT_NEAR(am[1], NoteFrequency("C5"), 1e-9);
  EXPECT_NEAR(am[2], NoteFrequency("E5"), 1e-9);
  EXPECT_EQ(ChordFrequencies("G7", 3).size(), 4u);
  for (const char* bad : {"H4", "A", "A10", "a4", "", "C#"}) EXPECT_THROW(NoteFrequency(bad), Error) << bad;
  for (const char* bad : {"Cmaj9", "X", "Am7b5"}) EXPECT_THROW(ChordFrequencies(bad, 4), Error) << bad;
}

TEST(Synth, ScoreParsing) {
  const std::vector<ScoreEvent> events = ParseScore("C5:0.5 R:1, E5  G5:2");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].pitch, "C5");
  EXPECT_DOUBLE_EQ(events[0].beats, 0.5);
  EXPECT_TRUE(events[1].pitch.empty());
  EXPECT_DOUBLE_EQ(events[2].beats, 1.0);
  EXPECT_DOUBLE_EQ(events[3].beats, 2.0);
  for (const char* bad : {"C5:", "C5:x", "C5:-1", "C5:0"}) EXPECT_THROW(ParseScore(bad), Error) << bad;
}

TEST(Synth, LoopIsExactlyItsBarsAndJoinsWithoutAJump) {
  ScoreRecipe recipe;
  recipe.bpm = 120.0;
  recipe.chords = ParseScore("C:2 G:2");
  recipe.melody = ParseScore("E5:1 G5:1 D5:2");
  recipe.padEnvelope = Envelope{0.05, 0.1, 0.8, 0.8};  // the last chord rings on past the end
  recipe.loop = true;
  const Sound loop = RenderScore(recipe);
  ASSERT_EQ(loop.Frames(), 2u * 44100u);  // 4 beats at 120 bpm
  // The tails were wrapped round, so the seam steps no more than neighbouring samples do.
  float step = 0.0f;
  for (size_t i = 1; i < loop.samples.size(); ++i) step = std::max(step, std::abs(loop.samples[i] - loop.samples[i - 1]));
  EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), step);
  EXPECT_GT(std::abs(loop.samples.front()) + std::abs(loop.samples[100]), 0.0f);

  recipe.loop = false;
  const Sound jingle = RenderScore(recipe);
  EXPECT_GT(jingle.Frames(), loop.Frames()) << "a jingle lets its last notes ring out";
}

TEST(Synth, NoiseIsSeeded) {
  NoiseRecipe recipe;
  recipe.length = 0.1;
  recipe.color = NoiseColor::Pink;
  const Sound a = RenderNoise(recipe);
  const Sound b = RenderNoise(recipe);
  recipe.seed = 2;
  const Sound c = RenderNoise(recipe);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
}

}  // namespace
}  // namespace ContentGen
