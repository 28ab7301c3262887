#pragma once
// Fonts through SDL_ttf: resource paths to font files (each looked up once), one open face per
// file, size and style (the MaxOpenFaces used last stay open), text measured and rasterised with
// the colour-emoji font standing in for what the main font lacks. Shared by the renderer and the
// font metrics the UI lays out with, so both agree to the pixel.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {

class SdlFonts {
 public:
  struct Paths {
    std::filesystem::path contentDir;  // fonts by resource path under <content>/Resources
    // The default family's faces when the pack has no default font (empty: none installed).
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path italic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    std::filesystem::path boldItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    std::filesystem::path emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  };
  // The colour-emoji font is a bitmap font with one strike; it is opened at that size and scaled.
  static constexpr int EmojiStrike = 109;
  // Open faces kept; past this the one used longest ago is closed.
  static constexpr std::size_t MaxOpenFaces = 64;

  explicit SdlFonts(Paths paths);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // False when SDL_ttf could not start or no default font exists: nothing can be drawn.
  bool GetIsUsable() const { return ttfReady_ && !paths_.regular.empty(); }

  // Vertical metrics of the main face in pixels (ascent and descent positive).
  struct LineMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
  };
  LineMetrics Line(const std::string& font, float pixelSize, std::uint8_t style);
  float Advance(const std::string& font, float pixelSize, std::uint8_t style, std::string_view utf8);
  float Kerning(const std::string& font, float pixelSize, std::uint8_t style, char32_t left, char32_t right);

  // The text in one colour on a transparent ARGB surface; `ascent` is the baseline's distance from
  // its top. Null for text that draws nothing (empty, or no font).
  struct Raster {
    SDL_Surface* surface = nullptr;  // owned by the caller
    int ascent = 0;
    bool hasEmoji = false;  // pieces in the emoji font's own colours
  };
  Raster Rasterise(const std::string& font, float pixelSize, std::uint8_t style, SDL_Color color, std::string_view utf8);

  // The file a font resource path resolves to (the default family's when the pack lacks it);
  // valid while these fonts live.
  const std::filesystem::path& ResolveFile(const std::string& font, std::uint8_t style);

  // A stretch of text drawn with one face: the main font, or the emoji font for what it lacks.
  struct Segment {
    std::string utf8;
    bool emoji = false;
  };
  std::vector<Segment> Split(const std::string& font, float pixelSize, std::uint8_t style, std::string_view utf8);

  // Font faces opened since these fonts were made, and open now.
  std::uint64_t FaceOpenCount() const { return faceOpens_; }
  std::size_t OpenFaceCount() const { return open_.size(); }

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int ttfStyle = 0;  // styles SDL_ttf adds, those the face file does not carry itself
  };
  Face MainFace(const std::string& font, float pixelSize, std::uint8_t style);
  TTF_Font* Open(const std::filesystem::path& file, int quarterPixels, int ttfStyle);
  struct OpenFace {
    TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
  };
  // Orders the open faces' keys, and finds one by a view of its file name without a copy: through
  // views on both sides, as a tuple of a string and one of a view do not compare everywhere.
  struct FaceKeyLess {
    using is_transparent = void;
    using View = std::tuple<std::string_view, int, int>;
    static View AsView(const std::tuple<std::string, int, int>& key) {
      return {std::get<0>(key), std::get<1>(key), std::get<2>(key)};
    }
    static const View& AsView(const View& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return AsView(a) < AsView(b);
    }
  };
  TTF_Font* EmojiFont();
  float EmojiScale(float pixelSize) const { return pixelSize / static_cast<float>(EmojiStrike); }

  Paths paths_;
  bool ttfReady_ = false;
  // Keyed by file, size in quarter pixels (SDL_ttf sizes are whole points; at 18 dpi a point is a
  // quarter pixel) and SDL_ttf style.
  std::map<std::tuple<std::string, int, int>, OpenFace, FaceKeyLess> open_;
  std::uint64_t useClock_ = 0;
  // The pack's file of each resource path asked for; empty: not in the pack.
  std::map<std::string, std::filesystem::path, std::less<>> packFiles_;
  std::set<std::string, std::less<>> failed_;
  TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
  std::uint64_t faceOpens_ = 0;
};

}  // namespace Engine
