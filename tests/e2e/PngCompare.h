#pragma once
// Screenshots against golden pictures: equal within a per-channel tolerance, with at most a small
// share of pixels allowed beyond it (anti-aliased edges move between renderer versions).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace E2e {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel

  static Image Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// False (and `error` set) when the file is missing or not a picture.
bool LoadPng(const std::filesystem::path& path, Image& out, std::string* error = nullptr);
bool SavePng(const std::filesystem::path& path, const Image& image);

struct Tolerance {
  int channel = 8;             // largest difference of one channel that still counts as equal
  double maxFraction = 0.002;  // share of pixels that may differ by more
};

struct Comparison {
  bool match = false;
  int differing = 0;       // pixels beyond the channel tolerance
  double fraction = 0;     // of all pixels
  int maxDelta = 0;        // largest channel difference seen
  std::string why;         // empty when they match
};

Comparison ComparePng(const Image& actual, const Image& expected, Tolerance tolerance = {});

// Compares a screenshot with tests/e2e/golden/<name>.png. With SEEKSCAPE_UPDATE_GOLDEN=1 in the
// environment the screenshot becomes the golden picture instead. On a mismatch a picture of the
// differing pixels is written beside the screenshot and named in `why`.
Comparison CompareToGolden(const std::filesystem::path& screenshot, const std::string& name, Tolerance tolerance = {});

}  // namespace E2e
