#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/contentgen/core/Color.h"

namespace ContentGen {

// Premultiplied RGBA, 0..1 per channel, so filtering and compositing need no special cases.
struct Pixel {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

// Inline: every drawing and sampling loop of the pack calls them per pixel.
inline Pixel Premultiply(const Color& color) { return {color.r * color.a, color.g * color.a, color.b * color.a, color.a}; }
// Source-over: `src` drawn on top of `dst`.
inline Pixel Over(const Pixel& dst, const Pixel& src) {
  const float keep = 1.0f - src.a;
  return {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
}
inline Pixel Scale(const Pixel& pixel, float factor) {
  return {pixel.r * factor, pixel.g * factor, pixel.b * factor, pixel.a * factor};
}

// Pixel rows run top to bottom, as in the PNG.
class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool GetIsEmpty() const { return width_ == 0 || height_ == 0; }

  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Transparent outside the picture.
  Pixel Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return At(x, y);
  }
  // Bilinear sample at a point in pixel space (pixel centres at +0.5).
  Pixel Sample(float x, float y) const;

  std::vector<Pixel>& Pixels() { return pixels_; }
  const std::vector<Pixel>& Pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

// Area-weighted (box) filter where a side shrinks, bilinear where it grows.
Image Resample(const Image& source, int width, int height);
// The smallest sub-picture holding every pixel with alpha above `threshold`; empty when none.
Image Trim(const Image& source, float threshold);
Image Crop(const Image& source, int x, int y, int width, int height);
// Draws `source` with its centre at (cx, cy), turned counter-clockwise on screen by `degrees`.
void DrawRotated(Image& target, const Image& source, float cx, float cy, float degrees, bool flipX);
// Source-over of `source` at an integer offset.
void DrawAt(Image& target, const Image& source, int x, int y);
// Three box passes, close to a gaussian of the same spread; only alpha and colour together.
Image Blur(const Image& source, int radius);

// Straight-alpha RGBA8 rows, top to bottom. Fully transparent pixels take the colour of their
// nearest visible neighbours so filtering in the renderer shows no dark fringes.
// `dither` adds an ordered dither before rounding, which hides banding in large gradients.
std::vector<uint8_t> ToRgba8(const Image& image, bool dither);
Image FromRgba8(const uint8_t* rgba, int width, int height);

// Written with libpng (read with SDL_image); throws ContentGen::Error when it fails.
void SavePng(const Image& image, const std::filesystem::path& path, bool dither);
void SaveRgba8Png(const std::vector<uint8_t>& rgba, int width, int height, const std::filesystem::path& path);
Image LoadPng(const std::filesystem::path& path);

}  // namespace ContentGen
