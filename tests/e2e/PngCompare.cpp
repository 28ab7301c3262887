#include "PngCompare.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace E2e {

Image Image::Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  Image img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = r;
    img.rgba[i + 1] = g;
    img.rgba[i + 2] = b;
    img.rgba[i + 3] = a;
  }
  return img;
}

bool LoadPng(const std::filesystem::path& path, Image& out, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    if (error) *error = "'" + path.string() + "': " + IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = "'" + path.string() + "': " + SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(out.width) * 4);
  SDL_FreeSurface(rgba);
  return true;
}

bool SavePng(const std::filesystem::path& path, const Image& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

Comparison ComparePng(const Image& actual, const Image& expected, Tolerance tolerance) {
  Comparison c;
  if (actual.width != expected.width || actual.height != expected.height) {
    c.why = "size " + std::to_string(actual.width) + " x " + std::to_string(actual.height) + ", expected " +
            std::to_string(expected.width) + " x " + std::to_string(expected.height);
    return c;
  }
  const std::size_t pixels = static_cast<std::size_t>(actual.width) * actual.height;
  for (std::size_t i = 0; i < pixels; ++i) {
    int worst = 0;
    for (int ch = 0; ch < 4; ++ch) worst = std::max(worst, std::abs(actual.rgba[i * 4 + ch] - expected.rgba[i * 4 + ch]));
    c.maxDelta = std::max(c.maxDelta, worst);
    if (worst > tolerance.channel) ++c.differing;
  }
  c.fraction = pixels ? static_cast<double>(c.differing) / static_cast<double>(pixels) : 0.0;
  c.match = c.fraction <= tolerance.maxFraction;
  if (!c.match)
    c.why = std::to_string(c.differing) + " pixels (" + std::to_string(c.fraction * 100) + "%) differ by more than " +
            std::to_string(tolerance.channel) + " (largest difference " + std::to_string(c.maxDelta) + ")";
  return c;
}

Comparison CompareToGolden(const std::filesystem::path& screenshot, const std::string& name, Tolerance tolerance) {
  Comparison c;
  Image actual;
  if (!LoadPng(screenshot, actual, &c.why)) return c;
  const auto golden = std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "tests" / "e2e" / "golden" / (name + ".png");
  const char* update = std::getenv("SEEKSCAPE_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    c.match = SavePng(golden, actual);
    if (!c.match) c.why = "could not write '" + golden.string() + "'";
    return c;
  }
  Image expected;
  if (!LoadPng(golden, expected, &c.why)) {
    c.why += " (run with SEEKSCAPE_UPDATE_GOLDEN=1 to make it)";
    return c;
  }
  c = ComparePng(actual, expected, tolerance);
  if (!c.match && actual.width == expected.width && actual.height == expected.height) {
    // Differing pixels in red over a faded copy of the golden picture.
    Image diff = expected;
    for (int y = 0; y < diff.height; ++y)
      for (int x = 0; x < diff.width; ++x) {
        std::uint8_t* d = diff.At(x, y);
        const std::uint8_t* a = actual.At(x, y);
        int worst = 0;
        for (int ch = 0; ch < 4; ++ch) worst = std::max(worst, std::abs(a[ch] - d[ch]));
        for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<std::uint8_t>(d[ch] / 4);
        if (worst > tolerance.channel) {
          d[0] = 255;
          d[1] = d[2] = 0;
        }
        d[3] = 255;
      }
    const auto diffPath = screenshot.parent_path() / (screenshot.stem().string() + "-diff.png");
    if (SavePng(diffPath, diff)) c.why += "; differences in '" + diffPath.string() + "'";
  }
  return c;
}

}  // namespace E2e
