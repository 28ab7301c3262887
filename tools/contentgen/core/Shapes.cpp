#include "tools/contentgen/core/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ContentGen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

struct Margins {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

// Room around the shape for its shadow, whole pixels so the shape's edges stay put.
Margins ShadowMargins(const Shadow& shadow) {
  const float reach = shadow.Reach();
  if (reach <= 0.0f && !shadow.GetIsVisible()) return {};
  return {std::ceil(std::max(0.0f, reach - shadow.dx)), std::ceil(std::max(0.0f, reach - shadow.dy)),
          std::ceil(std::max(0.0f, reach + shadow.dx)), std::ceil(std::max(0.0f, reach + shadow.dy))};
}

Rect Inside(int width, int height, const Margins& m) {
  return {m.left, m.top, static_cast<float>(width) - m.left - m.right, static_cast<float>(height) - m.top - m.bottom};
}

float Radius(const ShapeStyle& style, const Rect& rect) {
  return std::clamp(style.radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
}

// Past the rounded corners (of the shape and of its moved shadow) every row, and every column,
// is the same all along: that is the part a 9-slice may stretch. One pixel more keeps the
// filtered edge of a corner out of it.
std::array<int, 4> SliceBorder(int width, int height, const Margins& m, const ShapeStyle& style, float radius) {
  const float corner = std::max(radius, style.border.width);
  const Shadow& s = style.shadow;
  const bool shadow = s.GetIsVisible();
  const float left = std::max(m.left + corner, shadow ? m.left + s.dx + radius : 0.0f);
  const float right = std::max(m.right + corner, shadow ? m.right - s.dx + radius : 0.0f);
  const float top = std::max(m.top + corner, shadow ? m.top + s.dy + radius : 0.0f);
  const float bottom = std::max(m.bottom + corner, shadow ? m.bottom - s.dy + radius : 0.0f);
  const auto whole = [](float v, int limit) { return std::min(static_cast<int>(std::ceil(v)) + 1, limit); };
  return {whole(left, width / 2), whole(bottom, height / 2), whole(right, width / 2), whole(top, height / 2)};
}

Paint StylePaint(const ShapeStyle& style, const Rect& rect) {
  return {Shade(style.fill, 1.0f + style.gloss), Shade(style.fillBottom, 1.0f - style.gloss * 0.5f), rect.y,
          rect.y + rect.height};
}

void DrawStyled(Image& image, const Rect& rect, float radius, const ShapeStyle& style) {
  const DistanceFn shape = [rect, radius](float x, float y) { return RoundRectDistance(x, y, rect, radius); };
  DrawShadow(image, shape, style.shadow);
  FillShape(image, shape, StylePaint(style, rect), style.border);
}

ShapeStyle Pressed(const ShapeStyle& style, float push) {
  ShapeStyle out = style;
  out.fill = Shade(style.fill, 0.85f);
  out.fillBottom = Shade(style.fillBottom, 0.85f);
  out.gloss = style.gloss * 0.5f;
  out.border.color = Shade(style.border.color, 0.85f);
  out.shadow.dy = style.shadow.dy - push;
  out.shadow.blur = style.shadow.blur * 0.6f;
  return out;
}

ShapeStyle Disabled(const ShapeStyle& style) {
  ShapeStyle out = style;
  const auto grey = [](const Color& c) { return Shade(Desaturate(c, 0.85f), 1.25f); };
  out.fill = grey(style.fill);
  out.fillBottom = grey(style.fillBottom);
  out.border.color = grey(style.border.color);
  out.gloss = style.gloss * 0.5f;
  out.shadow.color.a = style.shadow.color.a * 0.5f;
  return out;
}

}  // namespace

float RoundRectDistance(float x, float y, const Rect& rect, float radius) {
  const float hw = rect.width * 0.5f;
  const float hh = rect.height * 0.5f;
  const float qx = std::abs(x - (rect.x + hw)) - (hw - radius);
  const float qy = std::abs(y - (rect.y + hh)) - (hh - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float CircleDistance(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float width) {
  const float px = x - ax;
  const float py = y - ay;
  const float dx = bx - ax;
  const float dy = by - ay;
  const float length2 = dx * dx + dy * dy;
  const float t = length2 > 0.0f ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - dx * t, py - dy * t) - width * 0.5f;
}

Color Paint::At(float y) const {
  if (y1 <= y0) return top;
  return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
}

void FillShape(Image& target, const DistanceFn& distance, const Paint& paint, const Stroke& stroke) {
  for (int y = 0; y < target.Height(); ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const Color base = paint.At(py);
    for (int x = 0; x < target.Width(); ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, py);
      const float cover = Coverage(d);
      if (cover <= 0.0f) continue;
      Color color = base;
      if (stroke.width > 0.0f) color = Mix(stroke.color, base, Coverage(d + stroke.width));
      target.At(x, y) = Over(target.At(x, y), Scale(Premultiply(color), cover));
    }
  }
}

void DrawShadow(Image& target, const DistanceFn& distance, const Shadow& shadow) {
  if (!shadow.GetIsVisible()) return;
  const Pixel solid = Premultiply(shadow.color);
  const float sigma = shadow.blur * 0.5f;
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f - shadow.dx, static_cast<float>(y) + 0.5f - shadow.dy);
      const float alpha =
          sigma > 0.0f ? 0.5f * static_cast<float>(std::erfc(d / (sigma * std::numbers::sqrt2_v<float>))) : Coverage(d);
      if (alpha <= 0.0f) continue;
      target.At(x, y) = Over(target.At(x, y), Scale(solid, alpha));
    }
  }
}

SlicedPicture MakePanel(int width, int height, const ShapeStyle& style) {
  const Margins m = ShadowMargins(style.shadow);
  const Rect rect = Inside(width, height, m);
  const float radius = Radius(style, rect);
  SlicedPicture out{Image(width, height), SliceBorder(width, height, m, style, radius)};
  DrawStyled(out.image, rect, radius, style);
  return out;
}

std::array<SlicedPicture, 3> MakeButton(int width, int height, const ShapeStyle& style) {
  const Margins m = ShadowMargins(style.shadow);
  const Rect rect = Inside(width, height, m);
  const float radius = Radius(style, rect);
  const std::array<int, 4> border = SliceBorder(width, height, m, style, radius);
  // Pressing moves the face down towards its shadow, never past the room kept for it.
  const float push = std::min(std::max(style.shadow.dy * 0.5f, 0.0f), m.bottom);
  std::array<SlicedPicture, 3> out{SlicedPicture{Image(width, height), border}, SlicedPicture{Image(width, height), border},
                                   SlicedPicture{Image(width, height), border}};
  DrawStyled(out[0].image, rect, radius, style);
  Rect pushed = rect;
  pushed.y += std::round(push);
  DrawStyled(out[1].image, pushed, radius, Pressed(style, std::round(push)));
  DrawStyled(out[2].image, rect, radius, Disabled(style));
  return out;
}

std::array<SlicedPicture, 2> MakeBar(int width, int height, const ShapeStyle& background, const ShapeStyle& fill,
                                     float inset) {
  const Margins m = ShadowMargins(background.shadow);
  const Rect rect = Inside(width, height, m);
  const float radius = Radius(background, rect);
  const std::array<int, 4> border = SliceBorder(width, height, m, background, radius);
  std::array<SlicedPicture, 2> out{SlicedPicture{Image(width, height), border}, SlicedPicture{Image(width, height), border}};
  DrawStyled(out[0].image, rect, radius, background);
  const Rect inner{rect.x + inset, rect.y + inset, rect.width - 2.0f * inset, rect.height - 2.0f * inset};
  DrawStyled(out[1].image, inner, std::max(0.0f, radius - inset), fill);
  return out;
}

std::array<Image, 2> MakeToggle(int width, int height, const ShapeStyle& off, const ShapeStyle& on, const Color& knob) {
  std::array<Image, 2> out{Image(width, height), Image(width, height)};
  const ShapeStyle* styles[2] = {&off, &on};
  for (int state = 0; state < 2; ++state) {
    const ShapeStyle& style = *styles[state];
    const Margins m = ShadowMargins(style.shadow);
    const Rect track = Inside(width, height, m);
    const float radius = track.height * 0.5f;
    DrawStyled(out[static_cast<size_t>(state)], track, radius, style);
    const float inset = std::max(2.0f, std::round(track.height * 0.1f)) + style.border.width * 0.5f;
    const float knobRadius = radius - inset;
    const float cx = state == 0 ? track.x + radius : track.x + track.width - radius;
    const float cy = track.y + radius;
    const DistanceFn circle = [cx, cy, knobRadius](float x, float y) { return CircleDistance(x, y, cx, cy, knobRadius); };
    DrawShadow(out[static_cast<size_t>(state)], circle, Shadow{0.0f, knobRadius * 0.08f, knobRadius * 0.25f,
                                                               Color{0.0f, 0.0f, 0.0f, 0.3f}});
    FillShape(out[static_cast<size_t>(state)], circle, Paint{knob, Shade(knob, 0.93f), cy - knobRadius, cy + knobRadius},
              Stroke{});
  }
  return out;
}

SlicedPicture MakeCircle(int size, const ShapeStyle& style) {
  ShapeStyle round = style;
  round.radius = static_cast<float>(size);  // clamped to half the side: a circle
  return MakePanel(size, size, round);
}

Image MakeSpinnerDots(int size, const Color& color, int count) {
  Image image(size, size);
  const float centre = static_cast<float>(size) * 0.5f;
  const float dotRadius = static_cast<float>(size) * 0.09f;
  const float ring = centre - dotRadius - 1.0f;
  count = std::max(count, 1);
  for (int i = 0; i < count; ++i) {
    // The head is at the top; the tail fades and shrinks behind it, counter-clockwise.
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const float angle = -t * 2.0f * kPi;
    const float cx = centre + ring * std::sin(angle);
    const float cy = centre - ring * std::cos(angle);
    const float r = dotRadius * (1.0f - 0.45f * t);
    const DistanceFn dot = [cx, cy, r](float x, float y) { return CircleDistance(x, y, cx, cy, r); };
    FillShape(image, dot, Paint{WithAlpha(color, color.a * (1.0f - 0.85f * t)), WithAlpha(color, color.a * (1.0f - 0.85f * t))},
              Stroke{});
  }
  return image;
}

Image MakeSpinnerArc(int size, const Color& color, float thickness, float sweepDegrees) {
  Image image(size, size);
  const float centre = static_cast<float>(size) * 0.5f;
  const float ring = centre - thickness * 0.5f - 1.0f;
  const float sweep = std::clamp(sweepDegrees, 1.0f, 359.0f) * kPi / 180.0f;
  // The arc runs clockwise from the top; its head (full colour) is at the end of the sweep.
  const float headX = centre + ring * std::sin(sweep);
  const float headY = centre - ring * std::cos(sweep);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f - centre;
      const float py = static_cast<float>(y) + 0.5f - centre;
      float angle = std::atan2(px, -py);
      if (angle < 0.0f) angle += 2.0f * kPi;
      float d = 0.0f;
      float along = 0.0f;
      if (angle <= sweep) {
        d = std::abs(std::hypot(px, py) - ring) - thickness * 0.5f;
        along = angle / sweep;
      } else {
        const float toTail = std::hypot(px, py + ring) - thickness * 0.5f;
        const float toHead = std::hypot(px + centre - headX, py + centre - headY) - thickness * 0.5f;
        d = std::min(toTail, toHead);
        along = toHead < toTail ? 1.0f : 0.0f;
      }
      const float cover = Coverage(d);
      if (cover <= 0.0f) continue;
      const float alpha = color.a * (0.08f + 0.92f * along * along);
      image.At(x, y) = Scale(Premultiply(WithAlpha(color, alpha)), cover);
    }
  }
  return image;
}

Image MakeDial(int size, const ShapeStyle& style, const Color& tickColor, int ticks) {
  SlicedPicture face = MakeCircle(size, style);
  const Margins m = ShadowMargins(style.shadow);
  const Rect rect = Inside(size, size, m);
  const float radius = std::min(rect.width, rect.height) * 0.5f;
  const float cx = rect.x + rect.width * 0.5f;
  const float cy = rect.y + rect.height * 0.5f;
  const float outer = radius - style.border.width - radius * 0.08f;
  const float width = std::max(1.5f, radius * 0.05f);
  for (int i = 0; i < ticks; ++i) {
    const float angle = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(ticks);
    // Every third mark is longer, like the hours on a clock face.
    const float inner = outer - radius * (i % 3 == 0 ? 0.2f : 0.1f);
    const float sx = std::sin(angle);
    const float sy = -std::cos(angle);
    const DistanceFn tick = [=](float x, float y) {
      return CapsuleDistance(x, y, cx + sx * inner, cy + sy * inner, cx + sx * outer, cy + sy * outer, width);
    };
    FillShape(face.image, tick, Paint{tickColor, tickColor}, Stroke{});
  }
  return face.image;
}

}  // namespace ContentGen
