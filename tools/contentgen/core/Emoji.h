#pragma once

#include <filesystem>
#include <string>

#include "tools/contentgen/core/Image.h"

struct _TTF_Font;

namespace ContentGen {

// The colour emoji font, opened at its one bitmap strike so glyphs come out unscaled.
class EmojiFont {
 public:
  static constexpr int kStrikeSize = 109;

  // Throws ContentGen::Error when the font cannot be opened.
  explicit EmojiFont(const std::filesystem::path& path);
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  // The glyph trimmed to its visible pixels; throws when the font has no such glyph.
  Image Render(const std::string& utf8) const;

 private:
  _TTF_Font* font_ = nullptr;
};

// A text font (a Debian font file) for single characters in one colour, rendered large so a
// picture of any size can be fitted from it.
class TextFont {
 public:
  static constexpr int kPointSize = 256;

  // Throws ContentGen::Error when the font cannot be opened.
  explicit TextFont(const std::filesystem::path& path);
  ~TextFont();
  TextFont(const TextFont&) = delete;
  TextFont& operator=(const TextFont&) = delete;

  // The character in `color`, trimmed to its visible pixels; throws when the font lacks it.
  Image Render(const std::string& utf8, Color color) const;

 private:
  _TTF_Font* font_ = nullptr;
};

// Fits a picture into a square of `size` pixels with `padding` free on every side, centred.
Image FitSquare(const Image& source, int size, int padding);

}  // namespace ContentGen
