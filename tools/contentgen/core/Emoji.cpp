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

}  // namespace

EmojiFont::EmojiFont(const std::filesystem::path& path) {
  if (TTF_Init() != 0) throw Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  font_ = TTF_OpenFont(path.string().c_str(), kStrikeSize);
  if (font_ == nullptr) {
    const std::string reason = TTF_GetError();
    TTF_Quit();
    throw Error("cannot open the emoji font " + path.string() + ": " + reason);
  }
}

EmojiFont::~EmojiFont() {
  TTF_CloseFont(font_);
  TTF_Quit();
}

Image EmojiFont::Render(const std::string& utf8) const {
  const std::string text = WithoutVariationSelectors(utf8);
  if (text.empty()) throw Error("an emoji needs a character");
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) throw Error("cannot render \"" + utf8 + "\": " + TTF_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) throw Error(std::string("cannot convert a glyph: ") + SDL_GetError());
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* p = row + x * 4;
      image.At(x, y) = Premultiply(Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
    }
  }
  SDL_FreeSurface(rgba);
  Image trimmed = Trim(image, 0.0f);
  if (trimmed.GetIsEmpty()) throw Error("the emoji font has no picture for \"" + utf8 + "\"");
  return trimmed;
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
