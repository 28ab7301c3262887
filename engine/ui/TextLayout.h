#pragma once
// Lays parsed rich text out in a rect with font metrics: lines broken at spaces (a word wider than
// the rect breaks between characters), aligned nine ways, cut by the overflow mode. Pure: the
// label caches the result and draws it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"

namespace Engine::UI::TextLayout {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Middle = 1, Bottom = 2 };
// Ellipsis and Truncate keep the lines that fit the rect's height (at least one); Ellipsis also
// ends a cut line, or a line wider than the rect, with "…".
enum class Overflow { Overflow = 0, Ellipsis = 1, Truncate = 2 };

struct Settings {
  std::string font;
  float size = 36;
  std::uint8_t style = 0;  // FontFaceStyle bits for the whole text
  HAlign horizontal = HAlign::Left;
  VAlign vertical = VAlign::Top;
  bool wrap = true;
  Overflow overflow = Overflow::Overflow;
  float lineSpacing = 0;  // added between lines, in hundredths of an em
  Rect rect;
};

struct Glyph {
  int charIndex = -1;  // into the parsed characters; -1 for the ellipsis
  char32_t code = 0;
  int line = -1;       // -1: cut by the overflow
  float x = 0;         // left of the cell, local units
  float advance = 0;   // width of the cell
  float inkOffset = 0; // where the glyph starts in its cell (fixed-width cells centre it)
  float baseline = 0;
  std::uint8_t style = 0;
  bool visible = false;  // laid out and not white space
};

struct Line {
  int first = 0;  // glyph range
  int count = 0;
  float x = 0;  // left of the line after alignment
  float width = 0;  // without trailing spaces
  float baseline = 0;
};

struct Result {
  std::vector<Glyph> glyphs;  // glyphs[i] is parsed character i
  std::vector<Line> lines;
  bool hasEllipsis = false;
  Glyph ellipsis;
  float size = 0;
  float ascent = 0, descent = 0, lineAdvance = 0;
  float maxLineWidth = 0;  // before any cut
  float height = 0;        // of all lines, before any cut
  bool fits = true;        // no word broke and the lines stay within the rect
  Rect bounds;             // around the lines that show, local units
};

Result Layout(const RichText::Parsed& text, const Settings& settings, IFontMetrics& metrics);

// The largest size in [minSize, maxSize] (to 0.01) at which the text fits the rect; minSize when
// none does.
float FitSize(const RichText::Parsed& text, Settings settings, float minSize, float maxSize, IFontMetrics& metrics);

}  // namespace Engine::UI::TextLayout
