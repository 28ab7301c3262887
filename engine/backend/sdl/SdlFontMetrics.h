#pragma once
// The UI's font metrics from SDL_ttf: labels lay out with the same faces the renderer draws.
#include <memory>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/ui/FontMetrics.h"

namespace Engine {

class SdlFontMetrics final : public UI::IFontMetrics {
 public:
  explicit SdlFontMetrics(std::shared_ptr<SdlFonts> fonts) : fonts_(std::move(fonts)) {}

  float LineHeight(const std::string& font, float size, std::uint8_t style) override {
    return fonts_->Line(font, size, style).lineHeight;
  }
  float Ascent(const std::string& font, float size, std::uint8_t style) override {
    return fonts_->Line(font, size, style).ascent;
  }
  float Descent(const std::string& font, float size, std::uint8_t style) override {
    return fonts_->Line(font, size, style).descent;
  }
  float Advance(const std::string& font, float size, std::uint8_t style, std::string_view utf8) override {
    return fonts_->Advance(font, size, style, utf8);
  }
  float Kerning(const std::string& font, float size, std::uint8_t style, char32_t left, char32_t right) override {
    return fonts_->Kerning(font, size, style, left, right);
  }

 private:
  std::shared_ptr<SdlFonts> fonts_;
};

}  // namespace Engine
