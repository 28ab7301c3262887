#pragma once

#include <cstdint>
#include <vector>

#include "tools/contentgen/core/Color.h"
#include "tools/contentgen/core/Image.h"

namespace ContentGen {

struct GradientStop {
  float at = 0.0f;  // 0..1: top to bottom, left to right, or centre to the farthest corner
  Color color;
};

enum class GradientKind { Vertical, Horizontal, Radial };
enum class BackdropShapeKind { Ellipse, Rect, Wave, Ridge };

// Simple scenery painted over the gradient: hills, a sun, clouds, a window, a table top.
struct BackdropShape {
  BackdropShapeKind kind = BackdropShapeKind::Ellipse;
  // An ellipse: centre and radii. A rectangle: top-left corner and size. A wave (rolling
  // ground, filled down to the bottom): x is the phase in degrees, y the mean height, width the
  // period and height the amplitude. A ridge (hills, dunes, a skyline of rock, filled down to the
  // bottom): y the mean height, width the span of its broadest hump, height the amplitude and x
  // the seed of its rough line.
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float radius = 0.0f;  // a rectangle's corner radius
  float soft = 1.0f;    // pixels over which the edge fades; large values make glows and clouds
  Color top;            // a vertical gradient across the shape
  Color bottom;
  // A ridge's crest catches the light: a band this many pixels deep under it, lightened by
  // `rimLight` (0..1) where the slope faces the light's side (`rimFromLeft`) and darkened where not.
  float rim = 0.0f;
  float rimLight = 0.0f;
  bool rimFromLeft = true;
};
enum class PatternKind { None, Stripes, Dots, Checker, Grid };

struct BackdropRecipe {
  int width = 0;
  int height = 0;
  GradientKind gradient = GradientKind::Vertical;
  std::vector<GradientStop> stops;  // sorted by `at`
  float centreX = 0.5f;              // of a radial gradient, as fractions of the size
  float centreY = 0.5f;
  float noise = 0.0f;  // how much the brightness varies, 0..1
  float noiseScale = 64.0f;  // pixels across the coarsest blob
  uint32_t seed = 1;
  PatternKind pattern = PatternKind::None;
  Color patternColor{1.0f, 1.0f, 1.0f, 0.1f};
  float patternScale = 32.0f;  // pixels per repeat
  float vignette = 0.0f;       // darkening towards the corners, 0..1
  std::vector<BackdropShape> shapes;  // in order, under the noise and the vignette
};

Color GradientAt(const std::vector<GradientStop>& stops, float t);
// Smooth value noise in 0..1, the same for the same seed on every run and machine.
float ValueNoise(float x, float y, uint32_t seed);
// The height of a ridge's line at x: fractal noise of four octaves around its mean height.
float RidgeHeight(const BackdropShape& ridge, float x);
Image MakeBackdrop(const BackdropRecipe& recipe);

}  // namespace ContentGen
