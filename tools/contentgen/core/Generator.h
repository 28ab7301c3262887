#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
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
// path wherever it stands; each is made once.
class Generator {
 public:
  struct Options {
    std::filesystem::path output;
    std::filesystem::path emojiFont = kDefaultEmojiFont;
    std::filesystem::path textFont = kDefaultTextFont;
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
  struct Glyph {
    Image image;
    int size = 0;
    int padding = 0;
  };

  void Produce(size_t index);
  const Picture& Need(const std::string& path, const std::string& by);
  // The item at `size` pixels across: re-fitted from the glyph when it is an emoji, else resampled.
  Image ItemAt(const std::string& path, const Picture& picture, int width, int height);
  void EmitPicture(const std::string& path, Image image, Sidecar sidecar, bool dither);
  void EmitSound(const std::string& path, const Sound& sound);
  // A text file at a path relative to the output folder ("Scenes/harbor.json").
  void EmitText(const std::string& relative, std::string text);
  // The one "levelset" entry, which every location reads.
  const nlohmann::ordered_json& LevelSet(const std::string& by) const;
  void Emit(const std::string& relative);
  const EmojiFont& Font();
  // "brush" (the options' text font) or "sans".
  const TextFont& Text(const std::string& name);
  // The state outlines that the one "usstates" entry names, read once; none without that entry.
  const StateOutlines* Outlines(const std::string& by);

  class Kinds;
  friend class Kinds;

  Options options_;
  std::vector<Entry> entries_;
  std::map<std::string, size_t> owners_;  // output path -> entry
  std::map<std::string, Picture> pictures_;
  std::map<std::string, Glyph> glyphs_;  // by emoji path
  std::set<std::string> referenced_;  // pictures some entry draws from; only these are kept
  std::unique_ptr<EmojiFont> font_;
  std::map<std::string, std::unique_ptr<TextFont>> textFonts_;
  std::unique_ptr<StateOutlines> outlines_;
  bool outlinesRead_ = false;
  FileWriter* writer_ = nullptr;  // during Run
  std::vector<std::string> written_;
};

// A resource path: segments of letters, digits, '_', '-', '.', joined by '/', never "." or "..".
bool GetIsResourcePath(const std::string& path);

}  // namespace ContentGen
