#include "tools/contentgen/core/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "tools/contentgen/core/Error.h"

namespace ContentGen {
namespace {

struct Tap {
  int index;
  float weight;
};

// For each target index, the source taps along one axis.
std::vector<std::vector<Tap>> AxisTaps(int sourceSize, int targetSize) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(targetSize));
  const double scale = static_cast<double>(sourceSize) / targetSize;
  for (int i = 0; i < targetSize; ++i) {
    auto& row = taps[static_cast<size_t>(i)];
    if (targetSize < sourceSize) {
      const double lo = i * scale;
      const double hi = (i + 1) * scale;
      for (int s = static_cast<int>(std::floor(lo)); s < static_cast<int>(std::ceil(hi)) && s < sourceSize; ++s) {
        const double overlap = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
        if (overlap > 0.0) row.push_back({s, static_cast<float>(overlap / scale)});
      }
    } else {
      const double centre = (i + 0.5) * scale - 0.5;
      const int s0 = static_cast<int>(std::floor(centre));
      const float t = static_cast<float>(centre - s0);
      row.push_back({std::clamp(s0, 0, sourceSize - 1), 1.0f - t});
      if (t > 0.0f) row.push_back({std::clamp(s0 + 1, 0, sourceSize - 1), t});
    }
  }
  return taps;
}

Pixel Add(const Pixel& a, const Pixel& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// One box pass of radius r along rows (horizontal) or columns, transparent outside.
Image BoxPass(const Image& source, int radius, bool horizontal) {
  Image out(source.Width(), source.Height());
  const int lines = horizontal ? source.Height() : source.Width();
  const int length = horizontal ? source.Width() : source.Height();
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    const auto at = [&](int i) -> Pixel {
      if (i < 0 || i >= length) return {};
      return horizontal ? source.At(i, line) : source.At(line, i);
    };
    Pixel sum;
    for (int i = -radius; i <= radius; ++i) sum = Add(sum, at(i));
    for (int i = 0; i < length; ++i) {
      Pixel& target = horizontal ? out.At(i, line) : out.At(line, i);
      target = Scale(sum, norm);
      const Pixel leaving = at(i - radius);
      const Pixel entering = at(i + radius + 1);
      sum = {sum.r - leaving.r + entering.r, sum.g - leaving.g + entering.g, sum.b - leaving.b + entering.b,
             sum.a - leaving.a + entering.a};
    }
  }
  return out;
}

uint8_t ToByte(float value, float dither) {
  const float scaled = std::round(value * 255.0f + dither);
  return static_cast<uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

Pixel Image::Sample(float x, float y) const {
  const float fx = x - 0.5f;
  const float fy = y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const Pixel top = Add(Scale(Get(x0, y0), 1.0f - tx), Scale(Get(x0 + 1, y0), tx));
  const Pixel bottom = Add(Scale(Get(x0, y0 + 1), 1.0f - tx), Scale(Get(x0 + 1, y0 + 1), tx));
  return Add(Scale(top, 1.0f - ty), Scale(bottom, ty));
}

Image Resample(const Image& source, int width, int height) {
  if (source.GetIsEmpty() || width <= 0 || height <= 0) return Image(std::max(width, 0), std::max(height, 0));
  const auto columns = AxisTaps(source.Width(), width);
  const auto rows = AxisTaps(source.Height(), height);
  Image wide(width, source.Height());
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel sum;
      for (const Tap& tap : columns[static_cast<size_t>(x)]) sum = Add(sum, Scale(source.At(tap.index, y), tap.weight));
      wide.At(x, y) = sum;
    }
  }
  Image out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel sum;
      for (const Tap& tap : rows[static_cast<size_t>(y)]) sum = Add(sum, Scale(wide.At(x, tap.index), tap.weight));
      out.At(x, y) = sum;
    }
  }
  return out;
}

Image Trim(const Image& source, float threshold) {
  int minX = source.Width(), minY = source.Height(), maxX = -1, maxY = -1;
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      if (source.At(x, y).a > threshold) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  if (maxX < 0) return {};
  return Crop(source, minX, minY, maxX - minX + 1, maxY - minY + 1);
}

Image Crop(const Image& source, int x, int y, int width, int height) {
  Image out(width, height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) out.At(col, row) = source.Get(x + col, y + row);
  }
  return out;
}

void DrawRotated(Image& target, const Image& source, float cx, float cy, float degrees, bool flipX) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  const float halfW = static_cast<float>(source.Width()) * 0.5f;
  const float halfH = static_cast<float>(source.Height()) * 0.5f;
  // Bounding box of the turned picture, one pixel wider for the filtered edge.
  const float extentX = std::abs(c) * halfW + std::abs(s) * halfH + 1.0f;
  const float extentY = std::abs(s) * halfW + std::abs(c) * halfH + 1.0f;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - extentX)));
  const int x1 = std::min(target.Width(), static_cast<int>(std::ceil(cx + extentX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - extentY)));
  const int y1 = std::min(target.Height(), static_cast<int>(std::ceil(cy + extentY)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx;
      const float dy = static_cast<float>(y) + 0.5f - cy;
      // Screen y points down, so a counter-clockwise turn maps back through the transpose.
      float u = dx * c - dy * s;
      const float v = dx * s + dy * c;
      if (flipX) u = -u;
      const Pixel p = source.Sample(u + halfW, v + halfH);
      if (p.a > 0.0f) target.At(x, y) = Over(target.At(x, y), p);
    }
  }
}

void DrawAt(Image& target, const Image& source, int x, int y) {
  for (int row = 0; row < source.Height(); ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= target.Height()) continue;
    for (int col = 0; col < source.Width(); ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= target.Width()) continue;
      target.At(tx, ty) = Over(target.At(tx, ty), source.At(col, row));
    }
  }
}

Image Blur(const Image& source, int radius) {
  if (radius <= 0) return source;
  Image out = source;
  for (int pass = 0; pass < 3; ++pass) {
    out = BoxPass(out, radius, true);
    out = BoxPass(out, radius, false);
  }
  return out;
}

std::vector<uint8_t> ToRgba8(const Image& image, bool dither) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int w = image.Width();
  const int h = image.Height();
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  std::vector<uint8_t> known(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Pixel& p = image.At(x, y);
      const size_t i = static_cast<size_t>(y) * w + x;
      const float d = dither ? (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f - 0.5f : 0.0f;
      const uint8_t alpha = ToByte(p.a, 0.0f);
      out[i * 4 + 3] = alpha;
      if (alpha == 0) continue;
      out[i * 4 + 0] = ToByte(p.r / p.a, d);
      out[i * 4 + 1] = ToByte(p.g / p.a, d);
      out[i * 4 + 2] = ToByte(p.b / p.a, d);
      known[i] = 1;
    }
  }
  // Grow the visible colours into the transparent area a few pixels, enough for any filter.
  for (int pass = 0; pass < 8; ++pass) {
    std::vector<uint8_t> next = known;
    bool changed = false;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        if (known[i]) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
          for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
            const size_t n = static_cast<size_t>(ny) * w + nx;
            if (!known[n]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += out[n * 4 + c];
            ++count;
          }
        }
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) out[i * 4 + c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
        next[i] = 1;
        changed = true;
      }
    }
    known.swap(next);
    if (!changed) break;
  }
  return out;
}

Image FromRgba8(const uint8_t* rgba, int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
      const Color color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
      image.At(x, y) = Premultiply(color);
    }
  }
  return image;
}

void SavePng(const Image& image, const std::filesystem::path& path, bool dither) {
  SaveRgba8Png(ToRgba8(image, dither), image.Width(), image.Height(), path);
}

namespace {

// Writes the rows with libpng; on a failure libpng jumps back here, so the function holds only
// plain values across the setjmp.
bool WritePngFile(const uint8_t* rgba, int width, int height, const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The pack's large pictures make most of the generator's time go into deflate: the one "sub"
  // filter and level 4 write them about four times faster than libpng's defaults (every filter
  // tried per row, level 6), for files a few per cent larger.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 4);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

void SaveRgba8Png(const std::vector<uint8_t>& rgba, int width, int height, const std::filesystem::path& path) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw Error("cannot write " + path.string() + ": no pixels");
  if (!WritePngFile(rgba.data(), width, height, path.string().c_str())) throw Error("cannot write " + path.string());
}

Image LoadPng(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (loaded == nullptr) throw Error("cannot read " + path.string() + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) throw Error("cannot convert " + path.string() + ": " + SDL_GetError());
  std::vector<uint8_t> packed(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, packed.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  Image image = FromRgba8(packed.data(), rgba->w, rgba->h);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace ContentGen
