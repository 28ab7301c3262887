#pragma once

#include <array>
#include <functional>

#include "tools/contentgen/core/Color.h"
#include "tools/contentgen/core/Image.h"

namespace ContentGen {

// Signed distance to a shape's edge in pixels, negative inside; the painters anti-alias from it.
using DistanceFn = std::function<float(float x, float y)>;

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

float RoundRectDistance(float x, float y, const Rect& rect, float radius);
float CircleDistance(float x, float y, float cx, float cy, float radius);
// A line segment with round ends, `width` across.
float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float width);

struct Stroke {
  float width = 0.0f;
  Color color;
};

struct Shadow {
  float dx = 0.0f;
  float dy = 0.0f;  // positive is down on screen
  float blur = 0.0f;
  Color color{0.0f, 0.0f, 0.0f, 0.0f};

  bool GetIsVisible() const { return color.a > 0.0f; }
  // How far past the shape the soft edge reaches.
  float Reach() const { return GetIsVisible() ? blur * 1.5f : 0.0f; }
};

// A vertical gradient from `top` at y0 to `bottom` at y1.
struct Paint {
  Color top;
  Color bottom;
  float y0 = 0.0f;
  float y1 = 1.0f;

  Color At(float y) const;
};

void FillShape(Image& target, const DistanceFn& distance, const Paint& paint, const Stroke& stroke);
// The shape's soft shadow: a gaussian-like falloff of its distance, moved by the offset.
void DrawShadow(Image& target, const DistanceFn& distance, const Shadow& shadow);

// How a UI shape is dressed.
struct ShapeStyle {
  Color fill{1.0f, 1.0f, 1.0f, 1.0f};
  Color fillBottom{1.0f, 1.0f, 1.0f, 1.0f};
  float gloss = 0.0f;  // lightens the top and darkens the bottom by this much
  float radius = 0.0f;
  Stroke border;
  Shadow shadow;
};

// A picture with its 9-slice border: left, bottom, right, top in pixels.
struct SlicedPicture {
  Image image;
  std::array<int, 4> border{0, 0, 0, 0};
};

SlicedPicture MakePanel(int width, int height, const ShapeStyle& style);
// Normal, pressed (darker, pushed towards its shadow) and disabled (grey, faded).
std::array<SlicedPicture, 3> MakeButton(int width, int height, const ShapeStyle& style);
// Background and fill of a progress bar, the fill inset so the two overlay exactly.
std::array<SlicedPicture, 2> MakeBar(int width, int height, const ShapeStyle& background, const ShapeStyle& fill,
                                     float inset);
// Off and on: a pill track with a round knob at the left or the right.
std::array<Image, 2> MakeToggle(int width, int height, const ShapeStyle& off, const ShapeStyle& on, const Color& knob);
SlicedPicture MakeCircle(int size, const ShapeStyle& style);
// A busy indicator to spin: `count` dots fading round the circle, or one arc with a fading tail.
Image MakeSpinnerDots(int size, const Color& color, int count);
Image MakeSpinnerArc(int size, const Color& color, float thickness, float sweepDegrees);
// A round face with `ticks` marks around its rim.
Image MakeDial(int size, const ShapeStyle& style, const Color& tickColor, int ticks);

}  // namespace ContentGen
