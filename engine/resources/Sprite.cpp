#include "engine/resources/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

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
  const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  if (!colorsDropped) return i * 4 + 3 < pixels.size() ? pixels[i * 4 + 3] : 0;
  if (alpha.empty()) return 255;
  return i < alpha.size() ? alpha[i] : 0;
}

void SpriteTexture::DropColors() {
  if (colorsDropped) return;
  const std::size_t count = pixels.size() / 4;
  bool opaque = true;
  for (std::size_t i = 0; i < count && opaque; ++i) opaque = pixels[i * 4 + 3] == 255;
  alpha.clear();
  if (!opaque) {
    alpha.resize(count);
    for (std::size_t i = 0; i < count; ++i) alpha[i] = pixels[i * 4 + 3];
  }
  std::vector<std::uint8_t>().swap(pixels);
  colorsDropped = true;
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
