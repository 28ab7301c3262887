#pragma once
// How big text is: the measurements labels lay their text out with. A backend that draws text
// installs metrics that match its rasterizer (the SDL backend: SDL_ttf); until then, and in
// headless runs and tests, the fixed-advance metrics below answer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::UI {

// The font a label names when it names none; the content pack holds it (the SDL backend falls
// back to the system's DejaVu Sans).
inline constexpr const char* DefaultFontPath = "Fonts/DejaVuSans";

// Style bits as the draw list's text runs carry them (Render::TextStyle).
enum FontFaceStyle : std::uint8_t { FaceBold = 1, FaceItalic = 2, FaceUnderline = 4, FaceStrikethrough = 8 };

// All distances are in the units of `size`: asked at size 32 they are pixels of 32-pixel text.
// `font` is a resource path ("Fonts/DejaVuSans"); empty means the default font.
class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;
  // Baseline to baseline of two lines.
  virtual float LineHeight(const std::string& font, float size, std::uint8_t style) = 0;
  // Above the baseline (positive).
  virtual float Ascent(const std::string& font, float size, std::uint8_t style) = 0;
  // Below the baseline (positive).
  virtual float Descent(const std::string& font, float size, std::uint8_t style) = 0;
  // How far the pen moves over the whole UTF-8 text.
  virtual float Advance(const std::string& font, float size, std::uint8_t style, std::string_view utf8) = 0;
  // Extra pen movement between two neighbouring code points (usually negative); 0 when unknown.
  virtual float Kerning(const std::string& /*font*/, float /*size*/, std::uint8_t /*style*/, char32_t /*left*/,
                        char32_t /*right*/) {
    return 0;
  }
};

// Fixed advances, the same for every font and style: 0.5 em per code point (spaces included),
// ascent 0.8 em, descent 0.2 em, line height 1.2 em, no kerning.
class HeadlessFontMetrics final : public IFontMetrics {
 public:
  static constexpr float AdvanceEm = 0.5f;
  static constexpr float AscentEm = 0.8f;
  static constexpr float DescentEm = 0.2f;
  static constexpr float LineHeightEm = 1.2f;

  float LineHeight(const std::string&, float size, std::uint8_t) override { return LineHeightEm * size; }
  float Ascent(const std::string&, float size, std::uint8_t) override { return AscentEm * size; }
  float Descent(const std::string&, float size, std::uint8_t) override { return DescentEm * size; }
  float Advance(const std::string&, float size, std::uint8_t, std::string_view utf8) override;
};

// The process-wide metrics. Installing none puts the headless metrics back. Main thread only.
void SetFontMetrics(std::shared_ptr<IFontMetrics> metrics);
IFontMetrics& FontMetrics();
// Bumped by every SetFontMetrics: labels measured with the old metrics lay out again.
std::uint32_t FontMetricsGeneration();

}  // namespace Engine::UI
