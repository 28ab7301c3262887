#include "tools/contentgen/core/Emoji.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "tools/contentgen/core/Error.h"

namespace ContentGen {
namespace {

// The variation selector asks for emoji presentation; the font already draws that, and
// rendering it separately only widens the surface.
std::string WithoutVariationSelectors(const std::string& text) {
  static const std::string kSelector = "\xEF\xB8\x8F";
  std::string out = text;
  for (size_t at = out.find(kSelector); at != std::string::npos; at = out.find(kSelector)) out.erase(at, 3);
  return out;
}

// Opens a font of SDL_ttf at `size`; `what` names it in the error.
_TTF_Font* OpenFont(const std::filesystem::path& path, int size, const std::string& what) {
  if (TTF_Init() != 0) throw Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  _TTF_Font* font = TTF_OpenFont(path.string().c_str(), size);
  if (font == nullptr) {
    const std::string reason = TTF_GetError();
    TTF_Quit();
    throw Error("cannot open the " + what + " " + path.string() + ": " + reason);
  }
  return font;
}

void CloseFont(_TTF_Font* font) {
  TTF_CloseFont(font);
  TTF_Quit();
}

// The text drawn by the font, trimmed to its visible pixels, each pixel made by `pixel` from the
// drawn RGBA bytes; `missing` is the error when nothing shows.
template <class PixelOf>
Image RenderTrimmed(_TTF_Font* font, const std::string& text, const std::string& utf8, PixelOf pixel, const std::string& missing) {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) throw Error("cannot render \"" + utf8 + "\": " + TTF_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) throw Error(std::string("cannot convert a glyph: ") + SDL_GetError());
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) image.At(x, y) = pixel(row + x * 4);
  }
  SDL_FreeSurface(rgba);
  Image trimmed = Trim(image, 0.0f);
  if (trimmed.GetIsEmpty()) throw Error(missing + " \"" + utf8 + "\"");
  return trimmed;
}

}  // namespace

EmojiFont::EmojiFont(const std::filesystem::path& path) : font_(OpenFont(path, kStrikeSize, "emoji font")) {}

EmojiFont::~EmojiFont() { CloseFont(font_); }

Image EmojiFont::Render(const std::string& utf8) const {
  const std::string text = WithoutVariationSelectors(utf8);
  if (text.empty()) throw Error("an emoji needs a character");
  return RenderTrimmed(
      font_, text, utf8, [](const uint8_t* p) { return Premultiply(Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}); },
      "the emoji font has no picture for");
}

TextFont::TextFont(const std::filesystem::path& path) : font_(OpenFont(path, kPointSize, "text font (scripts/setup installs it)")) {}

TextFont::~TextFont() { CloseFont(font_); }

Image TextFont::Render(const std::string& utf8, Color color) const {
  if (utf8.empty()) throw Error("a glyph needs a character");
  // Drawn in white; the colour is applied to the coverage, so the edges keep its hue.
  return RenderTrimmed(
      font_, utf8, utf8, [color](const uint8_t* p) { return Premultiply(Color{color.r, color.g, color.b, color.a * (p[3] / 255.0f)}); },
      "the text font has no glyph for");
}

Image FitSquare(const Image& source, int size, int padding) {
  Image out(size, size);
  const int room = std::max(1, size - 2 * padding);
  const double scale = static_cast<double>(room) / std::max(source.Width(), source.Height());
  const int w = std::max(1, static_cast<int>(std::lround(source.Width() * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(source.Height() * scale)));
  DrawAt(out, Resample(source, w, h), (size - w) / 2, (size - h) / 2);
  return out;
}

}  // namespace ContentGen
