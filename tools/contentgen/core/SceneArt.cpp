#include "tools/contentgen/core/SceneArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/contentgen/core/AlphaOps.h"
#include "tools/contentgen/core/Emoji.h"

namespace ContentGen {

void ApplyLight(Image& image, const SceneLight& light, float y, float degrees) {
  // The direction toward the light in the picture's own frame: turned back by its rotation.
  const double radians = degrees * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  const float lx = light.towardX * c - light.towardY * s;
  const float ly = light.towardX * s + light.towardY * c;
  const float half = std::max(image.Width(), image.Height()) * 0.5f;
  float haze = 0.0f;
  if (light.haze.a > 0.0f && light.hazeNear != light.hazeFar)
    haze = light.haze.a * std::clamp((light.hazeNear - y) / (light.hazeNear - light.hazeFar), 0.0f, 1.0f);
  const Color tint = Mix(Color{1, 1, 1, 1}, light.color, light.strength);
  for (int py = 0; py < image.Height(); ++py) {
    for (int px = 0; px < image.Width(); ++px) {
      Pixel& p = image.At(px, py);
      if (p.a <= 0.0f) continue;
      const float u = (static_cast<float>(px) + 0.5f - image.Width() * 0.5f) / half;
      const float v = (static_cast<float>(py) + 0.5f - image.Height() * 0.5f) / half;
      const float k = 1.0f + light.shade * 0.5f * std::clamp(u * lx + v * ly, -1.0f, 1.0f) - light.shade * 0.15f;
      float r = p.r * tint.r * k, g = p.g * tint.g * k, b = p.b * tint.b * k;
      r += (light.haze.r * p.a - r) * haze;
      g += (light.haze.g * p.a - g) * haze;
      b += (light.haze.b * p.a - b) * haze;
      p = {std::clamp(r, 0.0f, p.a), std::clamp(g, 0.0f, p.a), std::clamp(b, 0.0f, p.a), p.a};
    }
  }
}

Image Mirrored(const Image& image) {
  Image out(image.Width(), image.Height());
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) out.At(image.Width() - 1 - x, y) = image.At(x, y);
  return out;
}

Placed Place(const Image& sprite, float cx, float cy, float degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::abs(std::cos(radians)));
  const float s = static_cast<float>(std::abs(std::sin(radians)));
  const float extentX = c * sprite.Width() * 0.5f + s * sprite.Height() * 0.5f + 2.0f;
  const float extentY = s * sprite.Width() * 0.5f + c * sprite.Height() * 0.5f + 2.0f;
  Placed placed;
  placed.x = static_cast<int>(std::floor(cx - extentX));
  placed.y = static_cast<int>(std::floor(cy - extentY));
  placed.layer = Image(static_cast<int>(std::ceil(cx + extentX)) - placed.x, static_cast<int>(std::ceil(cy + extentY)) - placed.y);
  DrawRotated(placed.layer, sprite, cx - static_cast<float>(placed.x), cy - static_cast<float>(placed.y), degrees, false);
  return placed;
}

bool Mask::At(int px, int py) const {
  const int lx = px - x, ly = py - y;
  if (lx < 0 || ly < 0 || lx >= width || ly >= height) return false;
  return on[static_cast<size_t>(ly) * static_cast<size_t>(width) + static_cast<size_t>(lx)] != 0;
}

int Mask::Count() const { return static_cast<int>(std::count(on.begin(), on.end(), uint8_t{1})); }

Mask MaskOf(const Placed& placed) {
  Mask mask{placed.x, placed.y, placed.layer.Width(), placed.layer.Height(), {}};
  mask.on.resize(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height));
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      mask.on[static_cast<size_t>(y) * static_cast<size_t>(mask.width) + static_cast<size_t>(x)] = placed.layer.At(x, y).a >= 0.5f;
  return mask;
}

bool GetDoOverlap(const Mask& a, const Mask& b) {
  const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.width, b.x + b.width);
  const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.height, b.y + b.height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (a.At(x, y) && b.At(x, y)) return true;
  return false;
}

Mask Grown(const Mask& mask, int pixels) {
  Mask out{mask.x - pixels, mask.y - pixels, mask.width + 2 * pixels, mask.height + 2 * pixels, {}};
  out.on.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.on[static_cast<size_t>(y) * static_cast<size_t>(mask.width) + static_cast<size_t>(x)]) continue;
      for (int dy = 0; dy <= 2 * pixels; ++dy)
        for (int dx = 0; dx <= 2 * pixels; ++dx)
          out.on[static_cast<size_t>(y + dy) * static_cast<size_t>(out.width) + static_cast<size_t>(x + dx)] = 1;
    }
  return out;
}

float CoveredShare(const Mask& item, const std::vector<const Mask*>& covers) {
  int total = 0, hidden = 0;
  for (int y = 0; y < item.height; ++y)
    for (int x = 0; x < item.width; ++x) {
      if (!item.on[static_cast<size_t>(y) * static_cast<size_t>(item.width) + static_cast<size_t>(x)]) continue;
      ++total;
      const int px = item.x + x, py = item.y + y;
      if (std::any_of(covers.begin(), covers.end(), [&](const Mask* cover) { return cover->At(px, py); })) ++hidden;
    }
  return total ? static_cast<float>(hidden) / static_cast<float>(total) : 0.0f;
}

float EdgeContrast(const Placed& item, const Mask& mask, const Image& under) {
  const auto inside = [&](int px, int py) { return mask.At(px, py); };
  double sum = 0.0;
  int edges = 0;
  for (int ly = 0; ly < mask.height; ++ly) {
    for (int lx = 0; lx < mask.width; ++lx) {
      const int px = mask.x + lx, py = mask.y + ly;
      if (!inside(px, py)) continue;
      bool edge = false;
      for (int dy = -2; dy <= 2 && !edge; ++dy)
        for (int dx = -2; dx <= 2 && !edge; ++dx) edge = !inside(px + dx, py + dy);
      if (!edge) continue;
      float r = 0, g = 0, b = 0;
      int around = 0;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
          const int qx = px + dx, qy = py + dy;
          if (inside(qx, qy) || qx < 0 || qy < 0 || qx >= under.Width() || qy >= under.Height()) continue;
          const Pixel& q = under.At(qx, qy);
          if (q.a <= 0.0f) continue;
          r += q.r / q.a, g += q.g / q.a, b += q.b / q.a;
          ++around;
        }
      if (around == 0) continue;
      const Pixel& p = item.layer.At(lx, ly);
      const float dr = p.r / p.a - r / static_cast<float>(around);
      const float dg = p.g / p.a - g / static_cast<float>(around);
      const float db = p.b / p.a - b / static_cast<float>(around);
      sum += std::sqrt(dr * dr + dg * dg + db * db);
      ++edges;
    }
  }
  return edges ? static_cast<float>(sum / edges) : 0.0f;
}

Image PropPicture(const Image& glyph, int size, bool flip, const SceneLight& light, float y, float degrees) {
  Image image = FitSquare(glyph, size, std::max(2, size / 24));
  if (flip) image = Mirrored(image);
  ApplyLight(image, light, y, degrees);
  return image;
}

void PaintProps(Image& background, std::vector<Prop> props, const SceneLight& light,
                const std::function<const Image&(const std::string&)>& glyph) {
  // Painter's order: what stands higher up the ground is farther away. Ties keep their order.
  std::stable_sort(props.begin(), props.end(), [](const Prop& a, const Prop& b) { return a.y + a.size * 0.5f < b.y + b.size * 0.5f; });
  for (const Prop& prop : props) {
    const Image picture = PropPicture(glyph(prop.glyph), prop.size, prop.flip, light, prop.y, prop.rotation);
    Placed placed = Place(picture, prop.x, prop.y, prop.rotation);
    if (prop.shadow) {
      // Cast away from the light, soft, a little below: the prop stands on the ground.
      const int blur = std::max(1, prop.size / 28);
      const int dx = static_cast<int>(std::lround(-light.towardX * prop.size * 0.06f));
      const int dy = static_cast<int>(std::lround(std::max(0.2f, -light.towardY) * prop.size * 0.06f));
      const int margin = blur * 3 + 1;
      Image padded(placed.layer.Width() + 2 * margin, placed.layer.Height() + 2 * margin);
      DrawAt(padded, placed.layer, margin, margin);
      DrawAt(background, Blur(Silhouette(padded, Color{0.05f, 0.04f, 0.08f, 0.3f}), blur), placed.x - margin + dx,
             placed.y - margin + dy);
    }
    DrawAt(background, placed.layer, placed.x, placed.y);
  }
}

}  // namespace ContentGen
