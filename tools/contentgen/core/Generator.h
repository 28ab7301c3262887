#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/contentgen/core/Image.h"
#include "tools/contentgen/core/Sidecar.h"

namespace ContentGen {

class EmojiFont;
class FileWriter;
class TextFont;
struct Sound;
struct StateOutlines;

inline constexpr const char* kDefaultEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The fonts a "glyph" entry draws with: brush-style CJK characters (Debian's fonts-arphic-ukai),
// and a bold sans for Latin letters and digits (fonts-dejavu-core).
inline constexpr const char* kDefaultTextFont = "/usr/share/fonts/truetype/arphic/ukai.ttc";
inline constexpr const char* kSansFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Turns description entries into pictures, sidecars and sounds under `output`, laid out as
// resource paths (`Resources/<path>.png`). An entry may use another entry's picture by its
// path wherever it stands; each is made once. Entries are made on several threads at once: each
// output is a function of its entry (and the pictures it draws from) alone, so the bytes are the
// same whatever the number of threads.
class Generator {
 public:
  struct Options {
    std::filesystem::path output;
    std::filesystem::path emojiFont = kDefaultEmojiFont;
    std::filesystem::path textFont = kDefaultTextFont;
    unsigned threads = 0;  // 0: one per core
  };

  explicit Generator(Options options);
  ~Generator();
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;

  // A description file is a JSON array of entries; // and /* */ comments are allowed.
  void AddFile(const std::filesystem::path& file);
  // Every *.json directly in `folder`, in name order.
  void AddFolder(const std::filesystem::path& folder);
  // `folder` is where the entries' own files (a "data" key) are found.
  void AddEntries(const nlohmann::ordered_json& entries, const std::string& origin,
                  const std::filesystem::path& folder = {});

  // Writes every output and returns the files written, relative to the output folder, sorted.
  // Throws ContentGen::Error naming the entry at the first bad one.
  std::vector<std::string> Run();

 private:
  enum class State { Pending, Busy, Done };
  struct Entry {
    std::string kind;
    std::string path;
    nlohmann::ordered_json recipe;
    std::string origin;
    std::filesystem::path folder;
    State state = State::Pending;
  };
  struct Picture {
    Image image;
    Sidecar sidecar;
  };
  // An emoji's glyph at the font's strike, kept to draw the item again at another size.
  struct FittedGlyph {
    Image image;
    int size = 0;
    int padding = 0;
  };

  // One worker: takes the next pending entry until none is left or a run failed.
  void Work();
  // Makes an entry that this thread has claimed, then marks it done.
  void Produce(size_t index);
  const Picture& Need(const std::string& path, const std::string& by);
  // The emoji's glyph from the font, rendered once per run.
  const Image& Glyph(const std::string& utf8);
  // The item at `size` pixels across: re-fitted from the glyph when it is an emoji, else resampled.
  Image ItemAt(const std::string& path, const Picture& picture, int width, int height);
  void EmitPicture(const std::string& path, Image image, Sidecar sidecar, bool dither);
  void EmitSound(const std::string& path, const Sound& sound);
  // A text file at a path relative to the output folder ("Scenes/harbor.json").
  void EmitText(const std::string& relative, std::string text);
  // The one "levelset" entry, which every location reads.
  const nlohmann::ordered_json& LevelSet(const std::string& by) const;
  void Emit(const std::string& relative);
  // One character of a text font in one colour: "brush" (the options' text font) or "sans".
  Image TextGlyph(const std::string& font, const std::string& utf8, Color color);
  // The state outlines that the one "usstates" entry names, read once; none without that entry.
  const StateOutlines* Outlines(const std::string& by);

  class Kinds;
  friend class Kinds;

  Options options_;
  std::vector<Entry> entries_;
  std::map<std::string, size_t> owners_;  // output path -> entry
  std::set<std::string> referenced_;  // pictures some entry draws from; only these are kept

  // During Run, `mutex_` guards the entries' states and everything below it up to the font.
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;  // the first entry a worker may still find pending
  std::map<size_t, std::thread::id> runners_;  // busy entry -> the thread making it
  std::map<std::thread::id, size_t> waits_;    // thread -> the busy entry it waits for
  bool failed_ = false;
  size_t errorEntry_ = 0;
  std::exception_ptr error_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, FittedGlyph> glyphs_;  // by emoji path
  std::vector<std::string> written_;

  std::mutex fontMutex_;  // SDL_ttf is not safe to call from two threads at once
  std::unique_ptr<EmojiFont> font_;
  std::map<std::string, Image> rendered_;
  std::mutex outlinesMutex_;
  std::map<std::string, std::unique_ptr<TextFont>> textFonts_;  // under fontMutex_
  const TextFont& OpenTextFont(const std::string& name);  // with fontMutex_ held
  std::unique_ptr<StateOutlines> outlines_;
  bool outlinesRead_ = false;
  FileWriter* writer_ = nullptr;  // during Run
};

// A resource path: segments of letters, digits, '_', '-', '.', joined by '/', never "." or "..".
bool GetIsResourcePath(const std::string& path);

}  // namespace ContentGen
