// The pack's locations hide their objects fairly. Each findable object (listed items, the
// drag-to-target pair, shields, robots, hidden characters), as its layout places its sprite over
// the location's background, is big enough to be seen, hidden by the covers drawn over it by at
// most about a third, apart from every other findable one, and it stands out from what
// surrounds it. Measured here from the pictures and the layout alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/contentgen/core/Image.h"

namespace {

using Json = nlohmann::json;
using ContentGen::Image;

// On a 1280 x 800 screen the picture shows at half size: 60 pixels are 30 on the screen.
constexpr int kMinSide = 60;
constexpr int kMinArea = 700;
constexpr double kMaxCover = 1.0 / 3.0;
// The mean RGB distance (0..1 a channel) between an object's edge and its surroundings.
constexpr double kMinContrast = 0.12;

const std::filesystem::path kResources = std::filesystem::path(SEEKSCAPE_CONTENT_DIR) / "Resources";

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return Json::parse(in);
}

struct Sprite {
  std::string name;
  bool findable = false;
  Image image;
  float cx = 0, cy = 0;  // picture pixels from the top left
  float degrees = 0;
  int order = 0;
  struct At {
    int x, y;
    const ContentGen::Pixel* pixel;
  };
  std::vector<At> pixels;  // where it covers the picture (alpha >= 0.5) with its pixel there
};

constexpr int kWidth = 2560, kHeight = 1600;

// The sprite's pixels where it covers the picture, by nearest sample: a turn counter-clockwise
// on the screen about its centre, 100 picture pixels a world unit, the picture's middle at 0.
void Rasterise(Sprite& s) {
  const float a = s.degrees * 3.14159265f / 180.0f, c = std::cos(a), sn = std::sin(a);
  const float half = std::hypot(static_cast<float>(s.image.Width()), static_cast<float>(s.image.Height())) / 2 + 2;
  for (int py = static_cast<int>(s.cy - half); py <= static_cast<int>(s.cy + half); ++py)
    for (int px = static_cast<int>(s.cx - half); px <= static_cast<int>(s.cx + half); ++px) {
      const float dx = px + 0.5f - s.cx, dy = py + 0.5f - s.cy;
      const int u = static_cast<int>(std::floor(dx * c - dy * sn + s.image.Width() / 2.0f));
      const int v = static_cast<int>(std::floor(dx * sn + dy * c + s.image.Height() / 2.0f));
      if (u < 0 || v < 0 || u >= s.image.Width() || v >= s.image.Height()) continue;
      const ContentGen::Pixel& p = s.image.At(u, v);
      if (p.a >= 0.5f && px >= 0 && py >= 0 && px < kWidth && py < kHeight) s.pixels.push_back({px, py, &p});
    }
}

std::vector<Sprite> SpritesOf(const std::string& location) {
  std::vector<Sprite> out;
  const Json layout = ReadJson(kResources / "Scenes" / (location + ".json"));
  std::function<void(const Json&, bool)> walk = [&](const Json& node, bool cover) {
    for (const Json& child : node.value("children", Json::array())) {
      const std::string name = child.value("name", "");
      Sprite s;
      s.name = name;
      std::string sprite;
      for (const Json& c : child.value("components", Json::array())) {
        const std::string type = c.value("type", "");
        if (type == "Transform" && c.contains("position")) {
          s.cx = 1280 + c["position"][0].get<float>() * 100;
          s.cy = 800 - c["position"][1].get<float>() * 100;
          s.degrees = c.value("rotation", 0.0f);
        }
        if (type == "SpriteRenderer") {
          sprite = c.value("sprite", "");
          s.order = c.value("sortingOrder", 0);
        }
        if (type.rfind("Game.", 0) == 0 && type.find("Item") != std::string::npos && type != "Game.ItemBase") s.findable = true;
      }
      if ((s.findable || cover) && !sprite.empty()) {
        s.image = ContentGen::LoadPng(kResources / (sprite + ".png"));
        out.push_back(std::move(s));
      }
      if (name != "Outline") walk(child, cover || name == "Covers");
    }
  };
  walk(layout.at("$template"), false);
  for (Sprite& s : out) Rasterise(s);
  return out;
}

// Over the object's pixels within two of its edge: the distance between its colour there and the
// mean colour of the background around it (the 7 x 7 pixels, its own left out). `mine` marks its
// pixels in the picture.
double EdgeContrast(const Sprite& s, const std::vector<uint8_t>& mine, const Image& background) {
  const auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight && mine[static_cast<size_t>(y) * kWidth + x]; };
  double sum = 0;
  int edges = 0;
  for (const Sprite::At& at : s.pixels) {
    bool edge = false;
    for (int dy = -2; dy <= 2 && !edge; ++dy)
      for (int dx = -2; dx <= 2 && !edge; ++dx) edge = !in(at.x + dx, at.y + dy);
    if (!edge) continue;
    double r = 0, g = 0, b = 0;
    int around = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const int x = at.x + dx, y = at.y + dy;
        if (in(x, y) || x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        const ContentGen::Pixel& q = background.At(x, y);
        r += q.r, g += q.g, b += q.b;  // the background is opaque
        ++around;
      }
    if (!around) continue;
    const ContentGen::Pixel& p = *at.pixel;
    const double dr = p.r / p.a - r / around, dg = p.g / p.a - g / around, db = p.b / p.a - b / around;
    sum += std::sqrt(dr * dr + dg * dg + db * db);
    ++edges;
  }
  return edges ? sum / edges : 0;
}

class LocationPictures : public ::testing::TestWithParam<std::string> {};

TEST_P(LocationPictures, EveryFindableIsBigEnoughLittleCoveredApartAndStandsOut) {
  const std::string location = GetParam();
  const Image background = ContentGen::LoadPng(kResources / "Locations" / location / "background.png");
  ASSERT_EQ(background.Width(), 2560);
  const std::vector<Sprite> sprites = SpritesOf(location);
  int findables = 0, covers = 0;
  for (const Sprite& s : sprites) (s.findable ? findables : covers) += 1;
  ASSERT_GT(findables, 0);
  ASSERT_GT(covers, 0) << "some items are partly hidden";
  // The highest drawing order of a cover over each pixel, and which findable object is there.
  std::vector<int> coverOrder(static_cast<size_t>(kWidth) * kHeight, -1000000);
  std::vector<int> owner(coverOrder.size(), -1);
  for (const Sprite& s : sprites)
    if (!s.findable)
      for (const Sprite::At& at : s.pixels) {
        int& top = coverOrder[static_cast<size_t>(at.y) * kWidth + at.x];
        top = std::max(top, s.order);
      }
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& s = sprites[i];
    if (!s.findable) continue;
    SCOPED_TRACE(location + " " + s.name);
    // Its own opaque part, unturned.
    int left = s.image.Width(), right = -1, top = s.image.Height(), bottom = -1, area = 0;
    for (int y = 0; y < s.image.Height(); ++y)
      for (int x = 0; x < s.image.Width(); ++x)
        if (s.image.At(x, y).a >= 0.5f) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y), ++area;
    EXPECT_GE(std::max(right - left, bottom - top) + 1, kMinSide);
    EXPECT_GE(area, kMinArea);

    int hidden = 0;
    std::string overlapped;
    std::vector<uint8_t> mine(coverOrder.size(), 0);
    for (const Sprite::At& at : s.pixels) {
      const size_t k = static_cast<size_t>(at.y) * kWidth + at.x;
      hidden += coverOrder[k] > s.order ? 1 : 0;
      mine[k] = 1;
      if (owner[k] >= 0) overlapped = sprites[static_cast<size_t>(owner[k])].name;
      owner[k] = static_cast<int>(i);
    }
    EXPECT_EQ(overlapped, "") << "no two findable objects overlap";
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_LE(static_cast<double>(hidden) / static_cast<double>(s.pixels.size()), kMaxCover);
    EXPECT_GE(EdgeContrast(s, mine, background), kMinContrast);
  }
}

std::vector<std::string> Locations() {
  std::vector<std::string> names;
  const Json infos = ReadJson(kResources / "Levels.SE/Scenes/scene_infos.json");
  for (const Json& info : infos.at("sceneInfos")) names.push_back(info.at("name"));
  return names;
}

INSTANTIATE_TEST_SUITE_P(Pack, LocationPictures, ::testing::ValuesIn(Locations()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
