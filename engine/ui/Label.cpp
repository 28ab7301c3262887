#include "engine/ui/Label.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/render/DrawList.h"
#include "engine/text/Unicode.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

namespace {

char32_t MapCase(char32_t c, bool upper) {
  if (c < 0x80) {
    if (upper && c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (!upper && c >= 'A' && c <= 'Z') return c - 'A' + 'a';
    return c;
  }
  std::string s;
  Text::AppendUtf8(s, c);
  const std::u32string mapped = Text::Utf8ToUtf32(upper ? Text::ToUpperInvariant(s) : Text::ToLowerInvariant(s));
  return mapped.size() == 1 ? mapped[0] : c;  // a mapping to several characters keeps the original
}

TextLayout::HAlign HorizontalOf(TextAlignment a) { return static_cast<TextLayout::HAlign>(static_cast<int>(a) % 3); }
TextLayout::VAlign VerticalOf(TextAlignment a) { return static_cast<TextLayout::VAlign>(static_cast<int>(a) / 3); }

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  parsedDirty_ = true;
  MarkDirty();
}

void Label::SetFont(std::string path) {
  if (path == font_) return;
  font_ = std::move(path);
  MarkDirty();
}

void Label::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  MarkDirty();
}

void Label::SetFontStyle(std::uint8_t styles) {
  if (styles == fontStyle_) return;
  const bool caseChanged = (styles & (UpperCase | LowerCase)) != (fontStyle_ & (UpperCase | LowerCase));
  fontStyle_ = styles;
  if (caseChanged) parsedDirty_ = true;
  MarkDirty();
}

void Label::SetAlignment(TextAlignment a) {
  alignment_ = a;
  MarkDirty();
}
void Label::SetEnableWordWrapping(bool v) {
  wrap_ = v;
  MarkDirty();
}
void Label::SetOverflow(OverflowMode m) {
  overflow_ = m;
  MarkDirty();
}
void Label::SetEnableAutoSizing(bool v) {
  autoSize_ = v;
  MarkDirty();
}
void Label::SetFontSizeMin(float v) {
  fontSizeMin_ = v;
  MarkDirty();
}
void Label::SetFontSizeMax(float v) {
  fontSizeMax_ = v;
  MarkDirty();
}
void Label::SetLineSpacing(float v) {
  lineSpacing_ = v;
  MarkDirty();
}
void Label::SetRichText(bool v) {
  if (rich_ == v) return;
  rich_ = v;
  parsedDirty_ = true;
  MarkDirty();
}

std::uint8_t Label::FaceStyle() const {
  return static_cast<std::uint8_t>((fontStyle_ & (Bold | Italic | Underline)) |
                                   ((fontStyle_ & Strikethrough) ? FaceStrikethrough : 0));
}

void Label::EnsureParsed() {
  if (!parsedDirty_) return;
  parsed_ = RichText::Parse(text_, rich_);
  if (fontStyle_ & (UpperCase | LowerCase))
    for (auto& c : parsed_.chars) c.code = MapCase(c.code, (fontStyle_ & UpperCase) != 0);
  effects_.clear();
  parsedDirty_ = false;
  layoutDirty_ = true;
}

TextLayout::Settings Label::MakeSettings(const Rect& rect, float size) const {
  TextLayout::Settings s;
  s.font = font_;
  s.size = size;
  s.style = FaceStyle();
  s.horizontal = HorizontalOf(alignment_);
  s.vertical = VerticalOf(alignment_);
  s.wrap = wrap_;
  s.overflow = overflow_;
  s.lineSpacing = lineSpacing_;
  s.rect = rect;
  return s;
}

float Label::SizeFor(const Rect& rect) {
  if (!autoSize_) return fontSize_;
  EnsureParsed();
  return TextLayout::FitSize(parsed_, MakeSettings(rect, fontSizeMax_), fontSizeMin_, fontSizeMax_, FontMetrics());
}

const TextLayout::Result& Label::EnsureLayout() {
  EnsureParsed();
  const LayoutRect* lr = GetLayoutRect();
  const Rect rect = lr ? lr->GetRect() : Rect{};
  if (layoutDirty_ || !(rect == layoutRect_) || metricsGeneration_ != FontMetricsGeneration()) {
    metricsGeneration_ = FontMetricsGeneration();
    layoutRect_ = rect;
    layout_ = TextLayout::Layout(parsed_, MakeSettings(rect, SizeFor(rect)), FontMetrics());
    layoutDirty_ = false;
  }
  return layout_;
}

float Label::FontSizeInUse() { return EnsureLayout().size; }

std::string Label::ParsedText() {
  EnsureParsed();
  return parsed_.PlainText();
}

void Label::ForceMeshUpdate() {
  MarkDirty();
  EnsureLayout();
}

Rect Label::TextBounds() { return EnsureLayout().bounds; }

int Label::LineCount() { return static_cast<int>(EnsureLayout().lines.size()); }

int Label::CharacterCount() {
  EnsureParsed();
  return static_cast<int>(parsed_.chars.size());
}

Label::CharacterInfo Label::GetCharacterInfo(int index) {
  const TextLayout::Result& L = EnsureLayout();
  CharacterInfo info;
  if (index < 0 || index >= static_cast<int>(L.glyphs.size())) return info;
  const TextLayout::Glyph& g = L.glyphs[static_cast<std::size_t>(index)];
  info.character = g.code;
  info.index = index;
  info.line = g.line;
  info.isVisible = g.visible;
  info.bottomLeft = {g.x, g.baseline - L.descent};
  info.topRight = {g.x + g.advance, g.baseline + L.ascent};
  info.baseline = g.baseline;
  info.style = g.style;
  info.link = parsed_.chars[static_cast<std::size_t>(index)].link;
  return info;
}

float Label::CharacterAlpha(int i) const {
  return i >= 0 && i < static_cast<int>(effects_.size()) ? effects_[static_cast<std::size_t>(i)].alpha : 1.0f;
}
float Label::CharacterScale(int i) const {
  return i >= 0 && i < static_cast<int>(effects_.size()) ? effects_[static_cast<std::size_t>(i)].scale : 1.0f;
}
Vector2 Label::CharacterOffset(int i) const {
  return i >= 0 && i < static_cast<int>(effects_.size()) ? effects_[static_cast<std::size_t>(i)].offset : Vector2{};
}

void Label::SetCharacterAlpha(int i, float alpha) {
  EnsureParsed();
  if (i < 0 || i >= static_cast<int>(parsed_.chars.size())) return;
  if (effects_.size() < parsed_.chars.size()) effects_.resize(parsed_.chars.size());
  effects_[static_cast<std::size_t>(i)].alpha = Mathf::Clamp01(alpha);
}

void Label::SetCharacterScale(int i, float scale) {
  EnsureParsed();
  if (i < 0 || i >= static_cast<int>(parsed_.chars.size())) return;
  if (effects_.size() < parsed_.chars.size()) effects_.resize(parsed_.chars.size());
  effects_[static_cast<std::size_t>(i)].scale = scale;
}

void Label::SetCharacterOffset(int i, Vector2 offset) {
  EnsureParsed();
  if (i < 0 || i >= static_cast<int>(parsed_.chars.size())) return;
  if (effects_.size() < parsed_.chars.size()) effects_.resize(parsed_.chars.size());
  effects_[static_cast<std::size_t>(i)].offset = offset;
}

void Label::ResetCharacterEffects() { effects_.clear(); }

Vector2 Label::CaretPoint(int index) {
  const TextLayout::Result& L = EnsureLayout();
  const int n = static_cast<int>(L.glyphs.size());
  if (index >= 0 && index < n && L.glyphs[static_cast<std::size_t>(index)].line >= 0) {
    const TextLayout::Glyph& g = L.glyphs[static_cast<std::size_t>(index)];
    return {g.x, g.baseline};
  }
  for (int i = std::min(index, n) - 1; i >= 0; --i) {
    const TextLayout::Glyph& g = L.glyphs[static_cast<std::size_t>(i)];
    if (g.line >= 0) return {g.x + g.advance, g.baseline};
  }
  if (!L.lines.empty()) return {L.lines.front().x, L.lines.front().baseline};
  return {};
}

float Label::Ascent() { return EnsureLayout().ascent; }
float Label::Descent() { return EnsureLayout().descent; }

const std::vector<RichText::Link>& Label::Links() {
  EnsureParsed();
  return parsed_.links;
}

int Label::FindIntersectingLink(Vector2 screenPoint) {
  const TextLayout::Result& L = EnsureLayout();
  const LayoutRect* lr = GetLayoutRect();
  if (!lr || parsed_.links.empty()) return -1;
  const Affine2D m = lr->LocalToWorld();
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return -1;
  const Vector2 p = m.Inverse().Apply(Vector3(screenPoint)).XY();
  for (const TextLayout::Glyph& g : L.glyphs) {
    if (g.line < 0 || g.charIndex < 0) continue;
    const int link = parsed_.chars[static_cast<std::size_t>(g.charIndex)].link;
    if (link < 0) continue;
    if (p.x >= g.x && p.x <= g.x + g.advance && p.y >= g.baseline - L.descent && p.y <= g.baseline + L.ascent)
      return link;
  }
  return -1;
}

std::string Label::LinkId(int index) {
  const auto& links = Links();
  return index >= 0 && index < static_cast<int>(links.size()) ? links[static_cast<std::size_t>(index)].id : std::string();
}

float Label::PreferredWidth() const {
  auto* self = const_cast<Label*>(this);
  self->EnsureParsed();
  if (preferredWidth_ >= 0 && preferredGeneration_ == FontMetricsGeneration()) return preferredWidth_;
  TextLayout::Settings s = MakeSettings(Rect{}, autoSize_ ? fontSizeMax_ : fontSize_);
  s.wrap = false;
  s.overflow = TextLayout::Overflow::Overflow;
  preferredWidth_ = TextLayout::Layout(parsed_, s, FontMetrics()).maxLineWidth;
  preferredGeneration_ = FontMetricsGeneration();
  return preferredWidth_;
}

float Label::PreferredHeight() const {
  auto* self = const_cast<Label*>(this);
  const TextLayout::Result& L = self->EnsureLayout();
  return L.height;
}

Vector2 Label::GetPreferredValues(float width, float height) {
  EnsureParsed();
  TextLayout::Settings s = MakeSettings(Rect{0, 0, width > 0 ? width : 1e9f, height > 0 ? height : 1e9f},
                                        autoSize_ ? fontSizeMax_ : fontSize_);
  s.wrap = wrap_ && width > 0;
  s.overflow = TextLayout::Overflow::Overflow;
  const TextLayout::Result r = TextLayout::Layout(parsed_, s, FontMetrics());
  return {r.maxLineWidth, r.height};
}

void Label::Draw(DrawContext& ctx, const Detail::WalkNode& node) {
  const TextLayout::Result& L = EnsureLayout();
  if (L.lines.empty()) return;
  const Color tint = Tint();
  const float alphaMul = tint.a * node.alpha;
  if (alphaMul <= 0 || color_.a <= 0) return;
  const Affine2D& m = node.toScreen;
  const float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
  const float rotation = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
  // Rasterised at the canvas scale; a scale of its own (a tween) applies when drawing, so a
  // scaling label keeps one picture of its text.
  const float canvasScale = ctx.canvasScale > 0 ? ctx.canvasScale : 1;
  const float pixelSize = L.size * canvasScale;
  float ownScale = scaleY / canvasScale;
  if (std::fabs(ownScale - 1) < 1e-4f) ownScale = 1;
  const float midHeight = (L.ascent - L.descent) / 2;

  auto colorOf = [&](int charIndex) {
    Color c = color_;
    if (charIndex >= 0) {
      const RichText::Char& ch = parsed_.chars[static_cast<std::size_t>(charIndex)];
      if (ch.hasColor) c = Color(ch.color.r, ch.color.g, ch.color.b, color_.a * ch.color.a);
    }
    return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * alphaMul);
  };
  auto emit = [&](std::string_view utf8, Vector2 localOrigin, std::uint8_t style, Color color, float scale) {
    if (color.a <= 0 || utf8.empty()) return;
    Render::TextRun& run = ctx.list.AddText();
    run.font = font_;
    run.pixelSize = pixelSize;
    run.style = style;
    run.color = color;
    run.utf8 = utf8;
    run.origin = m.Apply(Vector3(localOrigin)).XY();
    run.scale = scale * ownScale;
    run.rotation = rotation;
  };

  // Kept between frames, so steady frames make no strings.
  thread_local std::string runText, pendingSpaces, one;
  for (const TextLayout::Line& line : L.lines) {
    runText.clear();
    pendingSpaces.clear();
    Vector2 runOrigin;
    std::uint8_t runStyle = 0;
    Color runColor;
    bool open = false;
    auto flush = [&] {
      if (open) emit(runText, runOrigin, runStyle, runColor, 1);
      runText.clear();
      pendingSpaces.clear();
      open = false;
    };
    for (int k = line.first; k < line.first + line.count; ++k) {
      const TextLayout::Glyph& g = L.glyphs[static_cast<std::size_t>(k)];
      const RichText::Char& ch = parsed_.chars[static_cast<std::size_t>(g.charIndex)];
      if (!g.visible) {
        // Spaces join the run they sit inside; at a run's end they are dropped.
        if (open && (g.code == ' ' || g.code == '\t')) Text::AppendUtf8(pendingSpaces, g.code);
        continue;
      }
      const Color color = colorOf(g.charIndex);
      const std::size_t ci = static_cast<std::size_t>(g.charIndex);
      const bool hasEffect = ci < effects_.size() &&
                             (effects_[ci].alpha != 1 || effects_[ci].scale != 1 || !(effects_[ci].offset == Vector2{}));
      if (hasEffect || ch.mspace > 0) {
        flush();
        const Effect e = ci < effects_.size() ? effects_[ci] : Effect{};
        const float natural = g.advance - 2 * g.inkOffset;
        Vector2 o{g.x + g.inkOffset + e.offset.x, g.baseline + e.offset.y};
        if (e.scale != 1) {
          const Vector2 centre = o + Vector2{natural / 2, midHeight};
          o = centre - Vector2{natural / 2, midHeight} * e.scale;
        }
        one.clear();
        Text::AppendUtf8(one, g.code);
        emit(one, o, g.style, color.WithAlpha(color.a * e.alpha), e.scale);
        continue;
      }
      if (open && (g.style != runStyle || !(color == runColor))) flush();
      if (!open) {
        open = true;
        runOrigin = {g.x, g.baseline};
        runStyle = g.style;
        runColor = color;
      }
      runText += pendingSpaces;
      pendingSpaces.clear();
      Text::AppendUtf8(runText, g.code);
    }
    flush();
  }
  if (L.hasEllipsis) {
    one.clear();
    Text::AppendUtf8(one, L.ellipsis.code);
    emit(one, {L.ellipsis.x, L.ellipsis.baseline}, L.ellipsis.style, colorOf(-1), 1);
  }
}

void Label::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Graphic::Deserialize(data, ctx);
  static const char* const alignments[] = {"TopLeft", "Top", "TopRight", "Left", "Center",
                                           "Right", "BottomLeft", "Bottom", "BottomRight"};
  static const char* const overflows[] = {"Overflow", "Ellipsis", "Truncate"};
  ctx.Read(data, "text", text_);
  Detail::ReadFontPath(data, "font", font_);
  ctx.Read(data, "fontSize", fontSize_);
  if (auto it = data.find("fontStyle"); it != data.end()) {
    if (it->is_array()) {
      static const struct {
        const char* name;
        std::uint8_t bit;
      } bits[] = {{"Bold", Bold}, {"Italic", Italic}, {"Underline", Underline}, {"LowerCase", LowerCase},
                  {"UpperCase", UpperCase}, {"Strikethrough", Strikethrough}};
      std::uint8_t v = 0;
      for (auto& e : *it) {
        bool known = false;
        if (e.is_string())
          for (auto& b : bits)
            if (e.get<std::string>() == b.name) {
              v = static_cast<std::uint8_t>(v | b.bit);
              known = true;
            }
        if (!known) ctx.Warning(data, "fontStyle", "unknown style " + e.dump());
      }
      fontStyle_ = v;
    } else {
      int v = fontStyle_;
      if (ctx.Read(data, "fontStyle", v)) fontStyle_ = static_cast<std::uint8_t>(v);
    }
  }
  Detail::ReadEnum(ctx, data, "alignment", alignment_, alignments);
  ctx.Read(data, "enableWordWrapping", wrap_);
  Detail::ReadEnum(ctx, data, "overflowMode", overflow_, overflows);
  ctx.Read(data, "enableAutoSizing", autoSize_);
  ctx.Read(data, "fontSizeMin", fontSizeMin_);
  ctx.Read(data, "fontSizeMax", fontSizeMax_);
  ctx.Read(data, "lineSpacing", lineSpacing_);
  ctx.Read(data, "richText", rich_);
  parsedDirty_ = true;
  MarkDirty();
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::Label, "Label");
