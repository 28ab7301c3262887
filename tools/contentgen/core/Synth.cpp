#include "tools/contentgen/core/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>

#include "tools/contentgen/core/Error.h"

namespace ContentGen {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// A small seeded generator: the standard distributions differ between library versions.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  // Uniform in -1..1.
  double Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }

 private:
  uint64_t state_;
};

// Removes the step of a sawtooth or square wave at the wrap, which would alias into hiss.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// `cycles` counts whole periods since the note began; `dt` is one sample's share of a period.
double Oscillate(Wave wave, double cycles, double dt, double seconds) {
  const double p = cycles - std::floor(cycles);
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * p);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(p - 0.5);
    case Wave::Square:
      return (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(std::fmod(p + 0.5, 1.0), dt);
    case Wave::Saw:
      return 2.0 * p - 1.0 - PolyBlep(p, dt);
    case Wave::Bell: {
      // Two-operator FM with an inharmonic ratio; the brightness fades faster than the note.
      const double index = 2.4 * std::exp(-seconds * 5.0) + 0.3;
      return std::sin(kTau * cycles + index * std::sin(kTau * 3.5 * cycles));
    }
    case Wave::Soft:
      return (std::sin(kTau * p) + 0.35 * std::sin(2.0 * kTau * p) + 0.12 * std::sin(3.0 * kTau * p)) / 1.3;
  }
  return 0.0;
}

struct Voice {
  double frequency = 440.0;
  double slide = 1.0;
  double gate = 0.1;
  Envelope envelope;
  Wave wave = Wave::Sine;
  double gain = 1.0;
  double detuneCents = 0.0;  // spread between the left and right channel
};

class Mixer {
 public:
  Mixer(int channels, size_t frames, bool wrap)
      : channels_(channels), frames_(frames), wrap_(wrap), samples_(frames * static_cast<size_t>(channels), 0.0) {}

  void Add(size_t frame, int channel, double value) {
    if (frames_ == 0) return;
    if (frame >= frames_) {
      if (!wrap_) return;
      frame %= frames_;
    }
    samples_[frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel)] += value;
  }

  void Note(double start, const Voice& voice) {
    const size_t first = static_cast<size_t>(std::llround(start * kSampleRate));
    const double total = voice.gate + voice.envelope.release;
    const size_t count = static_cast<size_t>(std::ceil(total * kSampleRate));
    for (int channel = 0; channel < channels_; ++channel) {
      double spread = 0.0;
      if (channels_ == 2) spread = channel == 0 ? -voice.detuneCents : voice.detuneCents;
      const double base = voice.frequency * std::pow(2.0, spread / 1200.0);
      const double gain = voice.gain * (channels_ == 2 ? std::numbers::sqrt2 * 0.5 : 1.0);
      double cycles = 0.0;
      for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double frequency = base * std::pow(voice.slide, t / total);
        const double dt = frequency / kSampleRate;
        Add(first + i, channel, gain * voice.envelope.Level(t, voice.gate) * Oscillate(voice.wave, cycles, dt, t));
        cycles += dt;
      }
    }
  }

  void Noise(double start, double gate, const Envelope& envelope, double gain, double highpass, uint64_t seed) {
    const size_t first = static_cast<size_t>(std::llround(start * kSampleRate));
    const size_t count = static_cast<size_t>(std::ceil((gate + envelope.release) * kSampleRate));
    const double a = highpass > 0.0 ? 1.0 - std::exp(-kTau * highpass / kSampleRate) : 0.0;
    for (int channel = 0; channel < channels_; ++channel) {
      Random random(seed + static_cast<uint64_t>(channel) * 7919u);
      double low = 0.0;
      for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double x = random.Next();
        low += a * (x - low);
        if (highpass > 0.0) x -= low;
        Add(first + i, channel, gain * envelope.Level(t, gate) * x);
      }
    }
  }

  Sound Finish(double volume) const {
    double peak = 0.0;
    for (double s : samples_) peak = std::max(peak, std::abs(s));
    const double scale = peak > 0.0 ? volume / peak : 0.0;
    Sound out;
    out.channels = channels_;
    out.samples.resize(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) out.samples[i] = static_cast<float>(samples_[i] * scale);
    return out;
  }

 private:
  int channels_;
  size_t frames_;
  bool wrap_;
  std::vector<double> samples_;
};

// Whole frames to hold `seconds`; the slack keeps 0.1 s from becoming 4411 frames.
size_t Frames(double seconds) {
  return static_cast<size_t>(std::ceil(std::max(seconds, 0.0) * kSampleRate - 1e-6));
}

// A release longer than the sound would leave nothing held: keep it within half the length.
Envelope Fitted(Envelope envelope, double length) {
  envelope.release = std::min(envelope.release, length * 0.5);
  return envelope;
}

int Semitone(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

// Reads the letter and an accidental at the front of `text`.
std::optional<int> ReadPitchClass(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  int semitone = Semitone(text[0]);
  if (semitone < 0) return std::nullopt;
  text.remove_prefix(1);
  if (!text.empty() && text[0] == '#') {
    ++semitone;
    text.remove_prefix(1);
  } else if (!text.empty() && text[0] == 'b') {
    --semitone;
    text.remove_prefix(1);
  }
  return semitone;
}

double MidiFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double Seconds(const std::vector<ScoreEvent>& events, double secondsPerBeat) {
  double beats = 0.0;
  for (const ScoreEvent& e : events) beats += e.beats;
  return beats * secondsPerBeat;
}

}  // namespace

double Envelope::Level(double t, double gate) const {
  const auto held = [this](double at) {
    if (at < attack) return at / attack;
    const double intoDecay = at - attack;
    if (intoDecay < decay) {
      const double u = 1.0 - intoDecay / decay;
      return sustain + (1.0 - sustain) * u * u;
    }
    return sustain;
  };
  if (t < 0.0) return 0.0;
  if (t < gate) return held(t);
  if (release <= 0.0) return 0.0;
  const double u = 1.0 - (t - gate) / release;
  return u <= 0.0 ? 0.0 : held(gate) * u * u;
}

double NoteFrequency(std::string_view note) {
  std::string_view rest = note;
  const std::optional<int> semitone = ReadPitchClass(rest);
  // One octave digit, 0..9 (C4 is middle C).
  if (!semitone || rest.size() != 1 || rest[0] < '0' || rest[0] > '9') {
    throw Error("bad note \"" + std::string(note) + "\" (want e.g. A4, C#5, Eb3)");
  }
  return MidiFrequency((rest[0] - '0' + 1) * 12 + *semitone);
}

std::vector<double> ChordFrequencies(std::string_view chord, int octave) {
  std::string_view rest = chord;
  const std::optional<int> root = ReadPitchClass(rest);
  if (!root) throw Error("bad chord \"" + std::string(chord) + "\" (want e.g. C, Am, G7)");
  static const std::pair<std::string_view, std::vector<int>> kQualities[] = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},   {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},    {"6", {0, 4, 7, 9}},     {"add9", {0, 4, 7, 14}}};
  for (const auto& [name, intervals] : kQualities) {
    if (rest != name) continue;
    std::vector<double> out;
    for (int interval : intervals) out.push_back(MidiFrequency((octave + 1) * 12 + *root + interval));
    return out;
  }
  throw Error("unknown chord \"" + std::string(chord) + "\"");
}

std::vector<ScoreEvent> ParseScore(std::string_view text) {
  std::vector<ScoreEvent> events;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == ',')) ++at;
    if (at >= text.size()) break;
    size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != ',') ++end;
    const std::string_view token = text.substr(at, end - at);
    at = end;
    ScoreEvent event;
    const size_t colon = token.find(':');
    const std::string_view pitch = token.substr(0, colon);
    if (colon != std::string_view::npos) {
      const std::string beats(token.substr(colon + 1));
      char* parsedEnd = nullptr;
      event.beats = std::strtod(beats.c_str(), &parsedEnd);
      if (beats.empty() || parsedEnd != beats.c_str() + beats.size() || !(event.beats > 0.0) || event.beats > 1000.0) {
        throw Error("bad length in \"" + std::string(token) + "\" (want NOTE:beats, e.g. C5:0.5)");
      }
    }
    if (pitch != "R" && pitch != "-") event.pitch = std::string(pitch);
    events.push_back(std::move(event));
  }
  return events;
}

Sound RenderTone(const ToneRecipe& recipe) {
  const int channels = recipe.stereo ? 2 : 1;
  Mixer mixer(channels, Frames(recipe.length), false);
  const Envelope envelope = Fitted(recipe.envelope, recipe.length);
  const double gate = std::max(0.0, recipe.length - envelope.release);
  for (size_t k = 0; k < recipe.frequencies.size(); ++k) {
    const double start = recipe.strum * static_cast<double>(k);
    Voice voice;
    voice.frequency = recipe.frequencies[k];
    voice.slide = recipe.slide;
    voice.gate = std::max(0.0, gate - start);
    voice.envelope = envelope;
    voice.wave = recipe.wave;
    voice.gain = 1.0 / std::sqrt(static_cast<double>(recipe.frequencies.size()));
    mixer.Note(start, voice);
  }
  if (recipe.noise > 0.0) mixer.Noise(0.0, gate, envelope, recipe.noise, 0.0, recipe.seed);
  return mixer.Finish(recipe.volume);
}

Sound RenderNoise(const NoiseRecipe& recipe) {
  const int channels = recipe.stereo ? 2 : 1;
  const size_t frames = Frames(recipe.length);
  const Envelope envelope = Fitted(recipe.envelope, recipe.length);
  const double gate = std::max(0.0, recipe.length - envelope.release);
  const double lowA = recipe.lowpass > 0.0 ? 1.0 - std::exp(-kTau * recipe.lowpass / kSampleRate) : 1.0;
  const double highA = recipe.highpass > 0.0 ? 1.0 - std::exp(-kTau * recipe.highpass / kSampleRate) : 0.0;
  Mixer mixer(channels, frames, false);
  for (int channel = 0; channel < channels; ++channel) {
    Random random(recipe.seed + static_cast<uint64_t>(channel) * 7919u);
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, brown = 0.0, low = 0.0, high = 0.0;
    for (size_t i = 0; i < frames; ++i) {
      const double white = random.Next();
      double x = white;
      if (recipe.color == NoiseColor::Pink) {
        // Paul Kellet's economy filter: close to -3 dB per octave.
        b0 = 0.99765 * b0 + white * 0.0990460;
        b1 = 0.96300 * b1 + white * 0.2965164;
        b2 = 0.57000 * b2 + white * 1.0526913;
        x = (b0 + b1 + b2 + white * 0.1848) * 0.25;
      } else if (recipe.color == NoiseColor::Brown) {
        brown = (brown + 0.02 * white) / 1.02;
        x = brown * 3.5;
      }
      low += lowA * (x - low);
      x = low;
      high += highA * (x - high);
      if (recipe.highpass > 0.0) x -= high;
      mixer.Add(i, channel, envelope.Level(static_cast<double>(i) / kSampleRate, gate) * x);
    }
  }
  return mixer.Finish(recipe.volume);
}

Sound RenderScore(const ScoreRecipe& recipe) {
  if (!(recipe.bpm > 0.0)) throw Error("a score needs a positive bpm");
  const double beat = 60.0 / recipe.bpm;
  const double body = std::max(Seconds(recipe.melody, beat), Seconds(recipe.chords, beat));
  const double tail = recipe.loop ? 0.0 : std::max(recipe.melodyEnvelope.release, recipe.padEnvelope.release) + 0.05;
  const int channels = recipe.stereo ? 2 : 1;
  Mixer mixer(channels, Frames(body + tail), recipe.loop);

  double at = 0.0;
  for (const ScoreEvent& e : recipe.melody) {
    if (!e.pitch.empty()) {
      Voice voice;
      voice.frequency = NoteFrequency(e.pitch) * std::pow(2.0, recipe.melodyOctaveShift);
      voice.gate = e.beats * beat * 0.92;
      voice.envelope = recipe.melodyEnvelope;
      voice.wave = recipe.melodyWave;
      voice.gain = 0.5;
      mixer.Note(at, voice);
    }
    at += e.beats * beat;
  }

  at = 0.0;
  for (const ScoreEvent& e : recipe.chords) {
    if (!e.pitch.empty()) {
      const std::vector<double> notes = ChordFrequencies(e.pitch, recipe.chordOctave);
      for (double frequency : notes) {
        Voice voice;
        voice.frequency = frequency;
        voice.gate = e.beats * beat;
        voice.envelope = recipe.padEnvelope;
        voice.wave = recipe.padWave;
        voice.gain = 0.2;
        voice.detuneCents = 7.0;
        mixer.Note(at, voice);
      }
      if (recipe.bass) {
        // The root two octaves down, on every other beat.
        for (double b = 0.0; b < e.beats; b += 2.0) {
          Voice bass;
          bass.frequency = notes.front() / 4.0;
          bass.gate = std::min(2.0, e.beats - b) * beat * 0.85;
          bass.envelope = Envelope{0.01, 0.25, 0.55, 0.12};
          bass.wave = Wave::Soft;
          bass.gain = 0.4;
          mixer.Note(at + b * beat, bass);
        }
      }
    }
    at += e.beats * beat;
  }

  if (recipe.drums) {
    // A soft kick on the strong beats and a brushed hat between the beats.
    uint64_t noiseSeed = recipe.seed;
    const double beats = body / beat;
    for (double b = 0.0; b + 1e-9 < beats; b += 1.0) {
      if (static_cast<long>(b) % 2 == 0) {
        Voice kick;
        kick.frequency = 110.0;
        kick.slide = 0.4;
        kick.gate = 0.02;
        kick.envelope = Envelope{0.002, 0.18, 0.0, 0.2};
        kick.wave = Wave::Sine;
        kick.gain = 0.55;
        mixer.Note(b * beat, kick);
      }
      mixer.Noise((b + 0.5) * beat, 0.01, Envelope{0.001, 0.04, 0.0, 0.04}, 0.08, 6000.0, noiseSeed++);
    }
  }
  return mixer.Finish(recipe.volume);
}

std::vector<uint8_t> EncodeWav(const Sound& sound) {
  const uint32_t channels = static_cast<uint32_t>(sound.channels);
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
  size_t at = 0;
  const auto put = [&out, &at](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at++] = static_cast<uint8_t>((value >> (8 * i)) & 0xFFu);
  };
  const auto tag = [&out, &at](const char* four) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(four[i]);
  };
  tag("RIFF");
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(channels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (float s : sound.samples) {
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put(static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFFu, 2);
  }
  return out;
}

void SaveWav(const Sound& sound, const std::filesystem::path& path) {
  const std::vector<uint8_t> bytes = EncodeWav(sound);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw Error("cannot write " + path.string());
}

}  // namespace ContentGen
