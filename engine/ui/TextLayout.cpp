#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Unicode.h"

namespace Engine::UI::TextLayout {

namespace {

constexpr float Eps = 1e-3f;
constexpr char32_t EllipsisCode = 0x2026;

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }
bool IsBreak(char32_t c) { return c == '\n'; }

std::string Utf8(char32_t c) {
  std::string s;
  Text::AppendUtf8(s, c);
  return s;
}

float NaturalAdvance(IFontMetrics& m, const Settings& s, char32_t code, std::uint8_t style) {
  if (IsBreak(code) || code == '\r') return 0;
  return m.Advance(s.font, s.size, style, Utf8(code));
}

}  // namespace

Result Layout(const RichText::Parsed& text, const Settings& s, IFontMetrics& m) {
  Result r;
  r.size = s.size;
  r.ascent = m.Ascent(s.font, s.size, s.style);
  r.descent = m.Descent(s.font, s.size, s.style);
  r.lineAdvance = m.LineHeight(s.font, s.size, s.style) + s.lineSpacing * s.size / 100.0f;
  const std::size_t n = text.chars.size();
  r.glyphs.resize(n);

  // Cells.
  for (std::size_t i = 0; i < n; ++i) {
    const RichText::Char& c = text.chars[i];
    Glyph& g = r.glyphs[i];
    g.charIndex = static_cast<int>(i);
    g.code = c.code;
    g.style = static_cast<std::uint8_t>(s.style | c.style);
    const float natural = NaturalAdvance(m, s, c.code, g.style);
    if (c.mspace > 0 && !IsBreak(c.code)) {
      g.advance = c.mspaceEm ? c.mspace * s.size : c.mspace;
      g.inkOffset = (g.advance - natural) / 2;
    } else {
      g.advance = natural;
    }
    if (i > 0 && c.mspace <= 0 && text.chars[i - 1].mspace <= 0 && !IsBreak(text.chars[i - 1].code) &&
        r.glyphs[i - 1].style == g.style)
      r.glyphs[i - 1].advance += m.Kerning(s.font, s.size, g.style, text.chars[i - 1].code, c.code);
  }

  // Lines.
  const float width = s.rect.width;
  bool forcedBreak = false;
  std::vector<std::pair<int, int>> ranges;  // [first, end) per line
  auto place = [&](std::size_t i, float& x) {
    r.glyphs[i].x = x;
    x += r.glyphs[i].advance;
  };
  std::size_t p = 0;
  while (p <= n) {
    std::size_t end = p;
    while (end < n && !IsBreak(text.chars[end].code)) ++end;
    // The paragraph [p, end); the line break itself (if any) ends its last line.
    std::size_t lineStart = p;
    float x = 0;
    std::size_t i = p;
    while (i < end) {
      if (IsSpace(text.chars[i].code)) {
        place(i, x);
        ++i;
        continue;
      }
      std::size_t j = i;
      float w = 0;
      while (j < end && !IsSpace(text.chars[j].code)) w += r.glyphs[j++].advance;
      if (s.wrap && x + w > width + Eps && i > lineStart) {
        ranges.emplace_back(static_cast<int>(lineStart), static_cast<int>(i));
        lineStart = i;
        x = 0;
      }
      if (s.wrap && w > width + Eps) {
        for (std::size_t k = i; k < j; ++k) {
          if (x + r.glyphs[k].advance > width + Eps && k > lineStart) {
            ranges.emplace_back(static_cast<int>(lineStart), static_cast<int>(k));
            lineStart = k;
            x = 0;
            forcedBreak = true;
          }
          place(k, x);
        }
      } else {
        for (std::size_t k = i; k < j; ++k) place(k, x);
      }
      i = j;
    }
    const std::size_t lineEnd = end < n ? end + 1 : end;  // keep the '\n' on its line
    if (end < n) r.glyphs[end].x = x;
    ranges.emplace_back(static_cast<int>(lineStart), static_cast<int>(lineEnd));
    if (end >= n) break;
    p = end + 1;
    if (p == n) {
      ranges.emplace_back(static_cast<int>(n), static_cast<int>(n));  // a trailing break opens an empty line
      break;
    }
  }

  for (auto [first, endIdx] : ranges) {
    Line line;
    line.first = first;
    line.count = endIdx - first;
    float w = 0;
    for (int k = first; k < endIdx; ++k) {
      const Glyph& g = r.glyphs[static_cast<std::size_t>(k)];
      if (!IsSpace(g.code) && !IsBreak(g.code)) w = std::max(w, g.x + g.advance);
    }
    line.width = w;
    r.maxLineWidth = std::max(r.maxLineWidth, w);
    r.lines.push_back(line);
  }
  const int total = static_cast<int>(r.lines.size());
  r.height = r.ascent + r.descent + static_cast<float>(total - 1) * r.lineAdvance;
  r.fits = !forcedBreak && r.maxLineWidth <= width + Eps && r.height <= s.rect.height + Eps;

  // Overflow: keep the lines that fit the height.
  int keep = total;
  bool cut = false;
  if (s.overflow != Overflow::Overflow) {
    int fit = 1;
    const float free = s.rect.height - (r.ascent + r.descent);
    if (free > 0 && r.lineAdvance > 0) fit = 1 + static_cast<int>(std::floor((free + Eps) / r.lineAdvance));
    if (total > fit) {
      keep = fit;
      cut = true;
    }
  }
  if (keep < total) r.lines.resize(static_cast<std::size_t>(keep));

  if (s.overflow == Overflow::Ellipsis && !r.lines.empty()) {
    const float ellAdvance = m.Advance(s.font, s.size, s.style, Utf8(EllipsisCode));
    for (std::size_t li = 0; li < r.lines.size(); ++li) {
      Line& line = r.lines[li];
      const bool last = li + 1 == r.lines.size();
      if (!(last && cut) && line.width <= width + Eps) continue;
      // Drop characters from the end until the ellipsis fits after them.
      int count = line.count;
      float w = 0;
      std::uint8_t style = s.style;
      while (count > 0) {
        w = 0;
        for (int k = line.first; k < line.first + count; ++k) {
          const Glyph& g = r.glyphs[static_cast<std::size_t>(k)];
          if (!IsSpace(g.code) && !IsBreak(g.code)) w = std::max(w, g.x + g.advance);
        }
        const Glyph& lastGlyph = r.glyphs[static_cast<std::size_t>(line.first + count - 1)];
        const bool trailingBlank = IsSpace(lastGlyph.code) || IsBreak(lastGlyph.code);
        if (!trailingBlank && w + ellAdvance <= width + Eps) break;
        --count;
      }
      if (count > 0) style = r.glyphs[static_cast<std::size_t>(line.first + count - 1)].style;
      line.count = count;
      line.width = w + ellAdvance;
      r.hasEllipsis = true;
      r.ellipsis.code = EllipsisCode;
      r.ellipsis.charIndex = -1;
      r.ellipsis.x = w;
      r.ellipsis.advance = ellAdvance;
      r.ellipsis.style = style;
      r.ellipsis.line = static_cast<int>(li);
      r.lines.resize(li + 1);  // an ellipsis ends the text
      break;
    }
  }

  // Alignment.
  const int shown = static_cast<int>(r.lines.size());
  const float block = r.ascent + r.descent + static_cast<float>(std::max(shown, 1) - 1) * r.lineAdvance;
  float firstBaseline = 0;
  switch (s.vertical) {
    case VAlign::Top: firstBaseline = s.rect.y + s.rect.height - r.ascent; break;
    case VAlign::Middle: firstBaseline = s.rect.y + s.rect.height / 2 + block / 2 - r.ascent; break;
    case VAlign::Bottom: firstBaseline = s.rect.y + block - r.ascent; break;
  }
  float bx0 = 1e30f, bx1 = -1e30f;
  for (int li = 0; li < shown; ++li) {
    Line& line = r.lines[static_cast<std::size_t>(li)];
    line.baseline = firstBaseline - static_cast<float>(li) * r.lineAdvance;
    switch (s.horizontal) {
      case HAlign::Left: line.x = s.rect.x; break;
      case HAlign::Center: line.x = s.rect.x + (s.rect.width - line.width) / 2; break;
      case HAlign::Right: line.x = s.rect.x + s.rect.width - line.width; break;
    }
    for (int k = line.first; k < line.first + line.count; ++k) {
      Glyph& g = r.glyphs[static_cast<std::size_t>(k)];
      g.line = li;
      g.x += line.x;
      g.baseline = line.baseline;
      g.visible = !IsSpace(g.code) && !IsBreak(g.code) && g.code != '\r';
    }
    bx0 = std::min(bx0, line.x);
    bx1 = std::max(bx1, line.x + line.width);
  }
  if (r.hasEllipsis) {
    const Line& line = r.lines[static_cast<std::size_t>(r.ellipsis.line)];
    r.ellipsis.x += line.x;
    r.ellipsis.baseline = line.baseline;
    r.ellipsis.visible = true;
  }
  // Glyphs of cut lines keep line -1 and stay hidden; place them at the last baseline.
  for (Glyph& g : r.glyphs)
    if (g.line < 0) g.visible = false;
  if (shown > 0 && !text.chars.empty()) {
    const float top = firstBaseline + r.ascent;
    const float bottom = r.lines.back().baseline - r.descent;
    r.bounds = Rect::MinMax({bx0, bottom}, {std::max(bx0, bx1), top});
  } else {
    r.bounds = Rect{s.rect.x, s.rect.y, 0, 0};
  }
  return r;
}

float FitSize(const RichText::Parsed& text, Settings s, float minSize, float maxSize, IFontMetrics& m) {
  if (maxSize < minSize) maxSize = minSize;
  s.size = maxSize;
  if (Layout(text, s, m).fits) return maxSize;
  float lo = minSize, hi = maxSize;
  s.size = lo;
  if (!Layout(text, s, m).fits) return minSize;
  while (hi - lo > 0.01f) {
    const float mid = (lo + hi) / 2;
    s.size = mid;
    if (Layout(text, s, m).fits)
      lo = mid;
    else
      hi = mid;
  }
  return std::floor(lo * 100.0f) / 100.0f;
}

}  // namespace Engine::UI::TextLayout
