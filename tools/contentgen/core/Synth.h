#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ContentGen {

inline constexpr int kSampleRate = 44100;

// Interleaved float samples, -1..1.
struct Sound {
  int channels = 1;
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

enum class Wave { Sine, Triangle, Square, Saw, Bell, Soft };
enum class NoiseColor { White, Pink, Brown };

// Attack, decay and release in seconds; sustain as a level 0..1.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;

  // The level `t` seconds after the note starts when the key is held for `gate` seconds.
  double Level(double t, double gate) const;
};

// "A4", "C#5", "Eb3"; throws ContentGen::Error on anything else.
double NoteFrequency(std::string_view note);
// "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Bdim", "Caug", rooted in `octave`.
std::vector<double> ChordFrequencies(std::string_view chord, int octave);

// A note or a chord in a score: "C5:1" (one beat), "R:0.5" (a rest), "Am:4".
struct ScoreEvent {
  std::string pitch;  // empty for a rest
  double beats = 1.0;
};
std::vector<ScoreEvent> ParseScore(std::string_view text);

struct ToneRecipe {
  std::vector<double> frequencies;  // one for a tone, several for a chord
  double slide = 1.0;               // the pitch at the end as a ratio of the start
  double strum = 0.0;               // seconds between the starts of a chord's notes
  double length = 0.2;              // seconds, release included
  double noise = 0.0;               // white noise mixed in, 0..1
  uint32_t seed = 1;
  Wave wave = Wave::Sine;
  Envelope envelope;
  bool stereo = false;
  double volume = 0.8;  // peak level
};

struct NoiseRecipe {
  double length = 0.2;
  NoiseColor color = NoiseColor::White;
  double lowpass = 0.0;  // Hz, 0 for none
  double highpass = 0.0;
  uint32_t seed = 1;
  Envelope envelope;
  bool stereo = false;
  double volume = 0.8;
};

struct ScoreRecipe {
  double bpm = 120.0;
  std::vector<ScoreEvent> melody;
  std::vector<ScoreEvent> chords;
  int melodyOctaveShift = 0;
  int chordOctave = 4;
  bool bass = false;
  bool drums = false;
  Wave melodyWave = Wave::Bell;
  Wave padWave = Wave::Soft;
  Envelope melodyEnvelope{0.005, 0.25, 0.35, 0.3};
  Envelope padEnvelope{0.08, 0.3, 0.6, 0.4};
  bool loop = false;  // wrap the tails round so the sound repeats without a seam
  bool stereo = false;
  double volume = 0.8;
  uint32_t seed = 1;
};

Sound RenderTone(const ToneRecipe& recipe);
Sound RenderNoise(const NoiseRecipe& recipe);
// A jingle (tails ring out after the last beat) or, with `loop`, exactly the score's length.
Sound RenderScore(const ScoreRecipe& recipe);

// 16-bit PCM at kSampleRate.
std::vector<uint8_t> EncodeWav(const Sound& sound);
void SaveWav(const Sound& sound, const std::filesystem::path& path);

}  // namespace ContentGen
