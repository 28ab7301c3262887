#pragma once

#include <string_view>

namespace ContentGen {

// A straight (not premultiplied) colour, channels 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// "#rgb", "#rrggbb" or "#rrggbbaa"; throws ContentGen::Error on anything else.
Color ParseColor(std::string_view text);

Color Mix(const Color& from, const Color& to, float t);
// Multiplies the colour channels (not alpha): below 1 darkens, above 1 lightens towards white.
Color Shade(const Color& color, float factor);
// Keeps the brightness, drops the hue by `amount` (1 = grey).
Color Desaturate(const Color& color, float amount);
Color WithAlpha(const Color& color, float alpha);

}  // namespace ContentGen
