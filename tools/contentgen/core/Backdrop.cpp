#include "tools/contentgen/core/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ContentGen {
namespace {

uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h ^ (h >> 13)) * 0xC2B2AE35u;
  h ^= static_cast<uint32_t>(y) * 0x27D4EB2Fu;
  h = (h ^ (h >> 16)) * 0x85EBCA6Bu;
  return h ^ (h >> 15);
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Coverage of the first half of each period along one axis, anti-aliased at both edges.
float Band(float v, float period) {
  const float local = v - std::floor(v / period) * period;
  const float quarter = period * 0.25f;
  return Coverage(std::abs(local - quarter) - quarter);
}

float PatternCoverage(const BackdropRecipe& recipe, float x, float y) {
  const float p = std::max(recipe.patternScale, 2.0f);
  switch (recipe.pattern) {
    case PatternKind::None:
      return 0.0f;
    case PatternKind::Stripes:
      return Band(x, p);
    case PatternKind::Dots: {
      // Every other row shifted by half a period, as on printed paper.
      const float row = std::floor(y / p);
      const float shift = std::fmod(row, 2.0f) != 0.0f ? p * 0.5f : 0.0f;
      const float lx = x + shift - std::floor((x + shift) / p) * p - p * 0.5f;
      const float ly = y - row * p - p * 0.5f;
      return Coverage(std::hypot(lx, ly) - p * 0.18f);
    }
    case PatternKind::Checker: {
      const float bx = Band(x, p);
      const float by = Band(y, p);
      return bx * by + (1.0f - bx) * (1.0f - by);
    }
    case PatternKind::Grid: {
      const float half = std::max(0.5f, p * 0.03f);
      const float lx = x - std::round(x / p) * p;
      const float ly = y - std::round(y / p) * p;
      return std::max(Coverage(std::abs(lx) - half), Coverage(std::abs(ly) - half));
    }
  }
  return 0.0f;
}

// A ridge's line, worked out once per column.
struct RidgeLine {
  std::vector<float> height;
  std::vector<float> slope;  // dy/dx, y down
};

float ShapeDistance(const BackdropShape& shape, float x, float y, const RidgeLine* ridge) {
  if (shape.kind == BackdropShapeKind::Ridge && ridge) {
    const size_t column = static_cast<size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(ridge->height.size()) - 1));
    const float s = ridge->slope[column];
    return (ridge->height[column] - y) / std::sqrt(1.0f + s * s);
  }
  if (shape.kind == BackdropShapeKind::Wave) {
    // Height above the curve over the curve's slope: the distance to it for gentle waves.
    const float k = 2.0f * std::numbers::pi_v<float> / std::max(shape.width, 1.0f);
    const float angle = x * k + shape.x * std::numbers::pi_v<float> / 180.0f;
    const float curve = shape.y + shape.height * std::sin(angle);
    const float slope = shape.height * k * std::cos(angle);
    return (curve - y) / std::sqrt(1.0f + slope * slope);
  }
  if (shape.kind == BackdropShapeKind::Rect) {
    const float r = std::clamp(shape.radius, 0.0f, std::min(shape.width, shape.height) * 0.5f);
    const float hw = shape.width * 0.5f;
    const float hh = shape.height * 0.5f;
    const float qx = std::abs(x - (shape.x + hw)) - (hw - r);
    const float qy = std::abs(y - (shape.y + hh)) - (hh - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  }
  // Scaled circle distance: exact for circles, close enough at an ellipse's edge for shading.
  const float rx = std::max(shape.width, 0.5f);
  const float ry = std::max(shape.height, 0.5f);
  return (std::hypot((x - shape.x) / rx, (y - shape.y) / ry) - 1.0f) * std::min(rx, ry);
}

Color ShapeOver(const BackdropShape& shape, const Color& under, float x, float y, float pictureHeight,
                const RidgeLine* ridge) {
  const float d = ShapeDistance(shape, x, y, ridge);
  const float soft = std::max(shape.soft, 1.0f);
  const float cover = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
  if (cover <= 0.0f) return under;
  float top = shape.y - shape.height;  // the gradient runs across the shape's height
  float span = 2.0f * shape.height;
  if (shape.kind == BackdropShapeKind::Rect) {
    top = shape.y;
    span = shape.height;
  } else if (shape.kind == BackdropShapeKind::Wave || shape.kind == BackdropShapeKind::Ridge) {
    span = pictureHeight - top;
  }
  Color c = Mix(shape.top, shape.bottom, std::clamp((y - top) / std::max(span, 1.0f), 0.0f, 1.0f));
  if (ridge && shape.rim > 0.0f && d < 0.0f) {
    // Under the crest: lit where the slope turns toward the light, in shade where it turns away.
    const size_t column = static_cast<size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(ridge->height.size()) - 1));
    // y runs down: a slope rising to the right (negative) faces the left.
    const float facing = std::clamp(-ridge->slope[column] * (shape.rimFromLeft ? 1.0f : -1.0f) * 2.0f, -1.0f, 1.0f);
    const float depth = std::clamp(1.0f + d / shape.rim, 0.0f, 1.0f);
    const float k = 1.0f + shape.rimLight * facing * depth;
    c = {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
  }
  return Mix(under, WithAlpha(c, under.a), cover * c.a);
}

}  // namespace

Color GradientAt(const std::vector<GradientStop>& stops, float t) {
  if (stops.empty()) return Color{};
  if (t <= stops.front().at) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float span = stops[i].at - stops[i - 1].at;
      const float f = span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f;
      return Mix(stops[i - 1].color, stops[i].color, f);
    }
  }
  return stops.back().color;
}

float ValueNoise(float x, float y, uint32_t seed) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const float tx = Smooth(x - fx);
  const float ty = Smooth(y - fy);
  const auto corner = [&](int dx, int dy) {
    return static_cast<float>(Hash(ix + dx, iy + dy, seed) & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
  };
  const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
  const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

float RidgeHeight(const BackdropShape& ridge, float x) {
  const uint32_t seed = static_cast<uint32_t>(std::max(ridge.x, 0.0f));
  float n = 0.0f;
  float amplitude = 1.0f;
  float total = 0.0f;
  float span = std::max(ridge.width, 4.0f);
  for (int octave = 0; octave < 4; ++octave) {
    n += amplitude * (ValueNoise(x / span, 0.5f + static_cast<float>(octave) * 7.0f, seed + static_cast<uint32_t>(octave)) - 0.5f);
    total += amplitude;
    amplitude *= 0.5f;
    span *= 0.5f;
  }
  return ridge.y + ridge.height * 2.0f * n / total;
}

Image MakeBackdrop(const BackdropRecipe& recipe) {
  Image image(recipe.width, recipe.height);
  std::vector<RidgeLine> ridges(recipe.shapes.size());
  for (size_t i = 0; i < recipe.shapes.size(); ++i) {
    if (recipe.shapes[i].kind != BackdropShapeKind::Ridge) continue;
    RidgeLine& line = ridges[i];
    line.height.resize(static_cast<size_t>(std::max(recipe.width, 1)));
    line.slope.resize(line.height.size());
    for (size_t x = 0; x < line.height.size(); ++x) line.height[x] = RidgeHeight(recipe.shapes[i], static_cast<float>(x) + 0.5f);
    for (size_t x = 0; x < line.height.size(); ++x) {
      const size_t a = x > 0 ? x - 1 : x, b = x + 1 < line.height.size() ? x + 1 : x;
      line.slope[x] = (line.height[b] - line.height[a]) / static_cast<float>(std::max<size_t>(b - a, 1));
    }
  }
  const float w = static_cast<float>(recipe.width);
  const float h = static_cast<float>(recipe.height);
  const float cx = recipe.centreX * w;
  const float cy = recipe.centreY * h;
  const float farthest = std::max({std::hypot(cx, cy), std::hypot(w - cx, cy), std::hypot(cx, h - cy), std::hypot(w - cx, h - cy)});
  for (int y = 0; y < recipe.height; ++y) {
    for (int x = 0; x < recipe.width; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      float t = 0.0f;
      switch (recipe.gradient) {
        case GradientKind::Vertical: t = py / h; break;
        case GradientKind::Horizontal: t = px / w; break;
        case GradientKind::Radial: t = std::hypot(px - cx, py - cy) / std::max(farthest, 1.0f); break;
      }
      Color color = GradientAt(recipe.stops, t);
      const float cover = PatternCoverage(recipe, px, py) * recipe.patternColor.a;
      if (cover > 0.0f) color = Mix(color, WithAlpha(recipe.patternColor, color.a), cover);
      for (size_t i = 0; i < recipe.shapes.size(); ++i) {
        const BackdropShape& shape = recipe.shapes[i];
        color = ShapeOver(shape, color, px, py, h, shape.kind == BackdropShapeKind::Ridge ? &ridges[i] : nullptr);
      }
      float light = 1.0f;
      if (recipe.noise > 0.0f) {
        // Three octaves, coarse to fine, centred on 0.
        float n = 0.0f;
        float amplitude = 0.5f;
        float scale = std::max(recipe.noiseScale, 1.0f);
        for (int octave = 0; octave < 3; ++octave) {
          n += amplitude * (ValueNoise(px / scale, py / scale, recipe.seed + static_cast<uint32_t>(octave)) - 0.5f);
          amplitude *= 0.5f;
          scale *= 0.5f;
        }
        light += recipe.noise * n * 2.0f;
      }
      if (recipe.vignette > 0.0f) {
        const float r = std::hypot(px / w - 0.5f, py / h - 0.5f) / 0.7071f;
        light *= 1.0f - recipe.vignette * r * r;
      }
      color = {color.r * light, color.g * light, color.b * light, color.a};
      image.At(x, y) = Premultiply(Color{std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                                         std::clamp(color.b, 0.0f, 1.0f), color.a});
    }
  }
  return image;
}

}  // namespace ContentGen
