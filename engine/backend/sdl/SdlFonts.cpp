#include "engine/backend/sdl/SdlFonts.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "engine/log/EngineLog.h"
#include "engine/ui/FontMetrics.h"

namespace Engine {

namespace {

struct CodePoint {
  char32_t value = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Lenient decoding: a broken byte stands for itself, so odd text still measures and draws.
std::vector<CodePoint> Decode(std::string_view s) {
  std::vector<CodePoint> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        n = 1;
        v = c;
        break;
      }
      v = (v << 6) | (cc & 0x3F);
    }
    out.push_back({v, i, i + n});
    i += n;
  }
  return out;
}

// Marks that belong to the character before them (sequences, variation selectors, skin tones).
bool GetIsJoiner(char32_t c) {
  return c == 0x200D || c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         (c >= 0xE0020 && c <= 0xE007F);
}

// A resource path that stays inside the content root.
bool GetIsSafeResourcePath(const std::string& path) {
  if (path.empty() || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
  const std::filesystem::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p) {
    const std::string s = part.string();
    if (s.empty() || s == "." || s == "..") return false;
  }
  return true;
}

bool FileExists(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

SdlFonts::SdlFonts(Paths paths) : paths_(std::move(paths)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Debug::LogError(std::string("SDL_ttf did not start: ") + TTF_GetError());
  for (auto* face : {&paths_.regular, &paths_.bold, &paths_.italic, &paths_.boldItalic, &paths_.emoji})
    if (!FileExists(*face)) face->clear();
}

SdlFonts::~SdlFonts() {
  for (auto& [key, face] : open_) TTF_CloseFont(face.font);
  if (emoji_) TTF_CloseFont(emoji_);
  if (ttfReady_) TTF_Quit();
}

const std::filesystem::path& SdlFonts::ResolveFile(const std::string& font, std::uint8_t style) {
  const std::string_view name = font.empty() ? std::string_view(UI::DefaultFontPath) : std::string_view(font);
  auto known = packFiles_.find(name);
  if (known == packFiles_.end()) {
    std::filesystem::path found;
    const std::string n(name);
    if (!paths_.contentDir.empty() && GetIsSafeResourcePath(n)) {
      for (const char* ext : {".ttf", ".otf"}) {
        auto file = paths_.contentDir / "Resources" / (n + ext);
        if (FileExists(file)) {
          found = std::move(file);
          break;
        }
      }
    }
    if (found.empty() && name != UI::DefaultFontPath)
      Debug::LogWarning("font '" + n + "' is not in the content pack; the default font stands in");
    known = packFiles_.emplace(n, std::move(found)).first;
  }
  if (!known->second.empty()) return known->second;
  const bool bold = style & UI::FaceBold;
  const bool italic = style & UI::FaceItalic;
  const std::filesystem::path* pick = bold && italic ? &paths_.boldItalic : bold ? &paths_.bold : italic ? &paths_.italic : &paths_.regular;
  if (pick->empty() && bold) pick = &paths_.bold;
  if (pick->empty()) pick = &paths_.regular;
  return *pick;
}

SdlFonts::Face SdlFonts::MainFace(const std::string& font, float pixelSize, std::uint8_t style) {
  const std::filesystem::path& file = ResolveFile(font, style);
  if (file.empty()) return {};
  const int quarter = std::max(1, static_cast<int>(std::lround(pixelSize * 4)));
  int ttf = 0;
  // The default family has its own bold and oblique faces; anything else is styled by SDL_ttf.
  const bool ownBold = &file == &paths_.bold || &file == &paths_.boldItalic;
  const bool ownItalic = &file == &paths_.italic || &file == &paths_.boldItalic;
  if ((style & UI::FaceBold) && !ownBold) ttf |= TTF_STYLE_BOLD;
  if ((style & UI::FaceItalic) && !ownItalic) ttf |= TTF_STYLE_ITALIC;
  if (style & UI::FaceUnderline) ttf |= TTF_STYLE_UNDERLINE;
  if (style & UI::FaceStrikethrough) ttf |= TTF_STYLE_STRIKETHROUGH;
  return {Open(file, quarter, ttf), ttf};
}

TTF_Font* SdlFonts::Open(const std::filesystem::path& file, int quarterPixels, int ttfStyle) {
  if (!ttfReady_) return nullptr;
  const std::string_view name(file.native());
  if (auto it = open_.find(std::make_tuple(name, quarterPixels, ttfStyle)); it != open_.end()) {
    it->second.lastUsed = ++useClock_;
    return it->second.font;
  }
  if (failed_.find(name) != failed_.end()) return nullptr;
  // Callers hold a face only within one call, and one face at a time: the face closed here is
  // never the one a caller holds.
  if (open_.size() >= MaxOpenFaces) {
    auto oldest = std::min_element(open_.begin(), open_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
  TTF_Font* font = TTF_OpenFontDPI(file.c_str(), quarterPixels, 18, 18);
  ++faceOpens_;
  if (!font) {
    failed_.insert(file.string());
    Debug::LogWarning("font file '" + file.string() + "' did not open: " + TTF_GetError());
    return nullptr;
  }
  // One face per style: changing a face's style throws away its glyph cache.
  TTF_SetFontStyle(font, ttfStyle);
  open_.emplace(std::make_tuple(file.string(), quarterPixels, ttfStyle), OpenFace{font, ++useClock_});
  return font;
}

TTF_Font* SdlFonts::EmojiFont() {
  if (!emojiTried_) {
    emojiTried_ = true;
    if (ttfReady_ && !paths_.emoji.empty()) emoji_ = TTF_OpenFont(paths_.emoji.c_str(), EmojiStrike);
  }
  return emoji_;
}

std::vector<SdlFonts::Segment> SdlFonts::Split(const std::string& font, float pixelSize, std::uint8_t style,
                                               std::string_view utf8) {
  std::vector<Segment> out;
  const Face face = MainFace(font, pixelSize, style);
  TTF_Font* emoji = EmojiFont();
  const auto cps = Decode(utf8);
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char32_t c = cps[i].value;
    bool useEmoji = false;
    if (GetIsJoiner(c) && !out.empty()) {
      useEmoji = out.back().emoji;
    } else if (emoji && TTF_GlyphIsProvided32(emoji, c)) {
      const char32_t next = i + 1 < cps.size() ? cps[i + 1].value : 0;
      const bool mainHas = face.font && TTF_GlyphIsProvided32(face.font, c);
      // Emoji presentation is the default for pictographs and asked for by U+FE0F; U+FE0E asks
      // for text. Anything the main font lacks comes from the emoji font in any case.
      const bool wantsPicture =
          next == 0xFE0F || (next != 0xFE0E && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_PRESENTATION));
      useEmoji = wantsPicture || !mainHas;
    }
    if (out.empty() || out.back().emoji != useEmoji) out.push_back({{}, useEmoji});
    out.back().utf8.append(utf8.substr(cps[i].begin, cps[i].end - cps[i].begin));
  }
  return out;
}

SdlFonts::LineMetrics SdlFonts::Line(const std::string& font, float pixelSize, std::uint8_t style) {
  const Face face = MainFace(font, pixelSize, style);
  if (!face.font) {
    // No font at all: the headless proportions, so layout still works.
    return {UI::HeadlessFontMetrics::AscentEm * pixelSize, UI::HeadlessFontMetrics::DescentEm * pixelSize,
            UI::HeadlessFontMetrics::LineHeightEm * pixelSize};
  }
  return {static_cast<float>(TTF_FontAscent(face.font)), static_cast<float>(-TTF_FontDescent(face.font)),
          static_cast<float>(TTF_FontLineSkip(face.font))};
}

float SdlFonts::Advance(const std::string& font, float pixelSize, std::uint8_t style, std::string_view utf8) {
  float total = 0;
  for (const Segment& seg : Split(font, pixelSize, style, utf8)) {
    int w = 0, h = 0;
    if (seg.emoji) {
      if (TTF_SizeUTF8(EmojiFont(), seg.utf8.c_str(), &w, &h) == 0)
        total += static_cast<float>(std::max(1L, std::lround(static_cast<float>(w) * EmojiScale(pixelSize))));
      continue;
    }
    const Face face = MainFace(font, pixelSize, style);
    if (!face.font) return UI::HeadlessFontMetrics().Advance(font, pixelSize, style, utf8);
    if (TTF_SizeUTF8(face.font, seg.utf8.c_str(), &w, &h) == 0) total += static_cast<float>(w);
  }
  return total;
}

float SdlFonts::Kerning(const std::string& font, float pixelSize, std::uint8_t style, char32_t left, char32_t right) {
  const Face face = MainFace(font, pixelSize, style);
  if (!face.font) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face.font, left, right));
}

SdlFonts::Raster SdlFonts::Rasterise(const std::string& font, float pixelSize, std::uint8_t style, SDL_Color color,
                                     std::string_view utf8) {
  struct Piece {
    SDL_Surface* surface;
    int ascent;
  };
  std::vector<Piece> pieces;
  bool hasEmoji = false;
  for (const Segment& seg : Split(font, pixelSize, style, utf8)) {
    if (seg.emoji) {
      TTF_Font* emoji = EmojiFont();
      // Colour glyphs keep their own colours; only the run's alpha applies to them.
      SDL_Surface* big = TTF_RenderUTF8_Blended(emoji, seg.utf8.c_str(), SDL_Color{255, 255, 255, color.a});
      if (!big) continue;
      const float s = EmojiScale(pixelSize);
      const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(big->w) * s)));
      const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(big->h) * s)));
      SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, big->format->format);
      hasEmoji = true;
      if (small && SDL_SoftStretchLinear(big, nullptr, small, nullptr) == 0) {
        pieces.push_back({small, static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(emoji)) * s))});
      } else if (small) {
        SDL_FreeSurface(small);
      }
      SDL_FreeSurface(big);
      continue;
    }
    const Face face = MainFace(font, pixelSize, style);
    if (!face.font) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(face.font, seg.utf8.c_str(), color);
    if (s) pieces.push_back({s, TTF_FontAscent(face.font)});
  }
  if (pieces.empty()) return {};
  if (pieces.size() == 1) return {pieces[0].surface, pieces[0].ascent, hasEmoji};

  int width = 0, ascent = 0, below = 0;
  for (const Piece& p : pieces) {
    width += p.surface->w;
    ascent = std::max(ascent, p.ascent);
    below = std::max(below, p.surface->h - p.ascent);
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, ascent + below), 32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (const Piece& p : pieces) {
    if (out) {
      SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, ascent - p.ascent, p.surface->w, p.surface->h};
      SDL_BlitSurface(p.surface, nullptr, out, &at);
    }
    x += p.surface->w;
    SDL_FreeSurface(p.surface);
  }
  return {out, ascent, hasEmoji};
}

}  // namespace Engine
