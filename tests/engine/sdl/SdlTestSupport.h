#pragma once
// An offscreen SDL backend for tests, and pixel reads in the draw list's coordinates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace SdlTest {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline bool Near(Rgba x, Rgba y, int tolerance) {
  return std::abs(x.r - y.r) <= tolerance && std::abs(x.g - y.g) <= tolerance && std::abs(x.b - y.b) <= tolerance &&
         std::abs(x.a - y.a) <= tolerance;
}

class Offscreen {
 public:
  explicit Offscreen(int width = 64, int height = 48, bool mobile = false, std::filesystem::path content = {}) {
    Engine::SdlBackendConfig c;
    c.offscreen = true;
    c.width = width;
    c.height = height;
    c.mobile = mobile;
    c.contentDir = std::move(content);
    made_ = Engine::CreateSdlBackends(c);
    if (!made_.backend) ADD_FAILURE() << "no offscreen backend: " << made_.error;
  }
  Engine::SdlBackend& Backend() { return *made_.backend; }
  Engine::SdlPlatformBackend& Platform() { return *made_.platform; }
  Engine::SdlBackends& Made() { return made_; }

  // Draws `list` as one frame and keeps its pixels.
  void Draw(const Engine::Render::DrawList& list) {
    ASSERT_TRUE(Backend().DrawFrame(list));
    ASSERT_TRUE(Backend().ReadFrame(pixels_, width_, height_));
  }
  // The pixel whose bottom-left corner is (x, y), y up as in the draw list.
  Rgba At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels with any colour at all (not the black the frame is cleared to), within x0..x1, y0..y1.
  int CountLit(int x0, int y0, int x1, int y1, int threshold = 40) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
        const Rgba c = At(x, y);
        if (c.r + c.g + c.b > threshold) ++n;
      }
    return n;
  }

 private:
  Engine::SdlBackends made_;
  std::vector<std::uint8_t> pixels_;
  int width_ = 0, height_ = 0;
};

// A quad from (x0, y0) to (x1, y1) with uvs over the whole picture.
inline void AddRect(Engine::Render::DrawList& list, const Engine::Sprite* sprite, float x0, float y0, float x1, float y1,
                    Engine::Color color) {
  const Engine::Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  const Engine::Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  list.AddQuad(sprite, corners, uvs, color);
}

inline std::filesystem::path TempFolder(const std::string& name) {
  static int counter = 0;
  auto dir = std::filesystem::path(::testing::TempDir()) /
             ("seekscape-sdl-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace SdlTest
