#include "tools/contentgen/core/Color.h"

#include <algorithm>
#include <string>

#include "tools/contentgen/core/Error.h"

namespace ContentGen {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color ParseColor(std::string_view text) {
  const auto fail = [&] { throw Error("bad colour \"" + std::string(text) + "\" (want #rrggbb or #rrggbbaa)"); };
  if (text.empty() || text[0] != '#') fail();
  const std::string_view hex = text.substr(1);
  for (char c : hex) {
    if (HexDigit(c) < 0) fail();
  }
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (hex.size() == 3) {
    for (int i = 0; i < 3; ++i) channels[i] = static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f;
  } else if (hex.size() == 6 || hex.size() == 8) {
    for (size_t i = 0; i < hex.size() / 2; ++i) {
      channels[i] = static_cast<float>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1])) / 255.0f;
    }
  } else {
    fail();
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Color Shade(const Color& color, float factor) {
  if (factor <= 1.0f) return {color.r * factor, color.g * factor, color.b * factor, color.a};
  const float toWhite = std::min(factor - 1.0f, 1.0f);
  return Mix(color, Color{1.0f, 1.0f, 1.0f, color.a}, toWhite);
}

Color Desaturate(const Color& color, float amount) {
  const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return Mix(color, Color{luma, luma, luma, color.a}, amount);
}

Color WithAlpha(const Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace ContentGen
