#include "engine/resources/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Report.h"
#include "engine/resources/Resources.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<SpriteTexture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               SpriteBorder border, std::vector<Vector2> outline)
    : texture_(texture ? std::move(texture) : std::make_shared<SpriteTexture>()),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border),
      outline_(std::move(outline)) {}

std::uint8_t SpriteTexture::AlphaAt(int x, int row) const {
  if (x < 0 || row < 0 || x >= width || row >= height) return 0;
  Decode();
  const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  if (!colorsDropped) return i * 4 + 3 < pixels.size() ? pixels[i * 4 + 3] : 0;
  if (opaque) return 255;
  if (alpha.empty()) {
    // The first hit test since the upload: the alpha of the file, kept from now on.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::shared_ptr<SpriteTexture> again = file.empty() ? nullptr : ReadFile();
    alpha.assign(count, 0);
    if (again)
      for (std::size_t k = 0; k < count; ++k) alpha[k] = again->pixels[k * 4 + 3];
  }
  return i < alpha.size() ? alpha[i] : 0;
}

void SpriteTexture::DropColors() {
  if (colorsDropped) return;
  Decode();  // the alpha is in the colours
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  alpha.clear();
  if (pixels.size() < count * 4) {
    // A file that could not be decoded: nothing of it is there to hit.
    alpha.assign(count, 0);
  } else {
    opaque = true;
    for (std::size_t i = 0; i < count && opaque; ++i) opaque = pixels[i * 4 + 3] == 255;
    // Made in memory, the alpha has nowhere to be read again from.
    if (!opaque && file.empty()) {
      alpha.resize(count);
      for (std::size_t i = 0; i < count; ++i) alpha[i] = pixels[i * 4 + 3];
    }
  }
  std::vector<std::uint8_t>().swap(pixels);
  colorsDropped = true;
}

std::shared_ptr<SpriteTexture> SpriteTexture::ReadFile() const {
  std::string why;
  std::shared_ptr<SpriteTexture> read = DecodePicture(file, why);
  if (read && (read->width != width || read->height != height)) {
    read = nullptr;
    why = "changed its size since it was loaded";
  }
  if (!read) Report::Error(file.string() + " " + why);
  return read;
}

void SpriteTexture::Decode() const {
  if (decoded) return;
  decoded = true;
  if (std::shared_ptr<SpriteTexture> read = ReadFile()) pixels = std::move(read->pixels);
}

float Sprite::TexelAlpha(int x, int y) const {
  const SpriteTexture& t = *texture_;
  if (t.width <= 0 || t.height <= 0) return 0;
  x = std::clamp(x, 0, t.width - 1);
  y = std::clamp(y, 0, t.height - 1);
  return t.AlphaAt(x, t.height - 1 - y) / 255.0f;
}

float Sprite::GetAlphaAt(float u, float v) const {
  if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return 0;
  // Texel centres sit at half pixels; neighbours beyond the texture's edge repeat the edge.
  const float fx = rect_.x + u * rect_.width - 0.5f;
  const float fy = rect_.y + v * rect_.height - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const float bottom = TexelAlpha(x0, y0) * (1 - tx) + TexelAlpha(x0 + 1, y0) * tx;
  const float top = TexelAlpha(x0, y0 + 1) * (1 - tx) + TexelAlpha(x0 + 1, y0 + 1) * tx;
  return bottom * (1 - ty) + top * ty;
}

Color Sprite::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= static_cast<int>(rect_.width) || y >= static_cast<int>(rect_.height)) return Color::Clear();
  texture_->Decode();
  const SpriteTexture& t = *texture_;
  const int tx = static_cast<int>(rect_.x) + x;
  const int ty = static_cast<int>(rect_.y) + y;
  if (tx < 0 || ty < 0 || tx >= t.width || ty >= t.height) return Color::Clear();
  if (t.colorsDropped) return {1, 1, 1, t.AlphaAt(tx, t.height - 1 - ty) / 255.0f};
  const std::size_t i =
      (static_cast<std::size_t>(t.height - 1 - ty) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(tx)) * 4;
  if (i + 3 >= t.pixels.size()) return Color::Clear();
  return {t.pixels[i] / 255.0f, t.pixels[i + 1] / 255.0f, t.pixels[i + 2] / 255.0f, t.pixels[i + 3] / 255.0f};
}

Sprite* Sprite::GetSubSprite(std::string_view name) const {
  for (auto& s : subSprites_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

void Sprite::AddSubSprite(std::unique_ptr<Sprite> sprite) { subSprites_.push_back(std::move(sprite)); }

std::shared_ptr<SpriteTexture> PictureInFile(const std::filesystem::path& file) {
  // The signature, then the first chunk, which must be the header: its length (13), "IHDR", the
  // width and the height, big-endian.
  static constexpr unsigned char Start[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  unsigned char head[24] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, Start, sizeof Start) != 0) return nullptr;
  const auto word = [&](int at) {
    return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
           static_cast<std::uint32_t>(head[at + 2]) << 8 | static_cast<std::uint32_t>(head[at + 3]);
  };
  const std::uint32_t w = word(16), h = word(20);
  // Past these sides no renderer takes it: the decoder is left to say what is wrong.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return nullptr;
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = static_cast<int>(w);
  tex->height = static_cast<int>(h);
  tex->file = file;
  tex->decoded = false;
  return tex;
}

std::shared_ptr<SpriteTexture> DecodePicture(const std::filesystem::path& file, std::string& why) {
  SDL_Surface* decoded = IMG_Load(file.string().c_str());
  if (!decoded) {
    why = std::string("can't be read as a picture: ") + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    why = std::string("can't be converted to RGBA: ") + SDL_GetError();
    return nullptr;
  }
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = rgba->w;
  tex->height = rgba->h;
  tex->pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(tex->pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), rowBytes);
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

}  // namespace Engine
