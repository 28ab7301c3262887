#pragma once
// A text label: its text (with the rich-text subset of RichText.h unless richText is off), font,
// size, colour, style bits, nine-way alignment, wrapping, overflow, automatic sizing between a
// smallest and a largest size, and line spacing. It measures itself with the process's font
// metrics (preferred width and height for layout, the bounds of its text), knows where every
// character is, lets the game change single characters' alpha, scale and offset, and finds the
// link under a point. It draws one text run per line and style span, and one per character that
// has an effect or sits in a fixed-width cell.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {

// The style bits as authored (their numbers are the label renderer's).
enum FontStyles : std::uint8_t {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  Underline = 4,
  LowerCase = 8,
  UpperCase = 16,
  Strikethrough = 64,
};

enum class TextAlignment {
  TopLeft = 0, Top = 1, TopRight = 2,
  Left = 3, Center = 4, Right = 5,
  BottomLeft = 6, Bottom = 7, BottomRight = 8,
};

class Label : public Graphic, public ILayoutElement {
 public:
  using OverflowMode = TextLayout::Overflow;

  // Where a character is, in the label's local space.
  struct CharacterInfo {
    char32_t character = 0;
    int index = 0;        // among all characters of the parsed text
    int line = -1;        // -1: cut by the overflow
    bool isVisible = false;  // shows ink (white space and cut characters don't)
    Vector2 bottomLeft;   // the cell from the descent to the ascent
    Vector2 topRight;
    float baseline = 0;
    std::uint8_t style = 0;
    int link = -1;
  };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // The font's resource path; empty: the default font.
  const std::string& Font() const { return font_; }
  void SetFont(std::string path);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  // The size the text is laid out at: the font size, or the fitted size with auto-sizing on.
  float FontSizeInUse();
  std::uint8_t FontStyle() const { return fontStyle_; }
  void SetFontStyle(std::uint8_t styles);
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a);
  bool EnableWordWrapping() const { return wrap_; }
  void SetEnableWordWrapping(bool v);
  OverflowMode Overflow() const { return overflow_; }
  void SetOverflow(OverflowMode m);
  bool EnableAutoSizing() const { return autoSize_; }
  void SetEnableAutoSizing(bool v);
  float FontSizeMin() const { return fontSizeMin_; }
  void SetFontSizeMin(float v);
  float FontSizeMax() const { return fontSizeMax_; }
  void SetFontSizeMax(float v);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v);
  bool RichText() const { return rich_; }
  void SetRichText(bool v);

  // The text without its tags.
  std::string ParsedText();
  // Lays the text out now (it is otherwise laid out when first asked after a change).
  void ForceMeshUpdate();
  // Around the lines that show, in local units.
  Rect TextBounds();
  int LineCount();

  // Every character of the parsed text, in order.
  int CharacterCount();
  CharacterInfo GetCharacterInfo(int index);
  // Effects per character index; they last until the text changes.
  float CharacterAlpha(int index) const;
  void SetCharacterAlpha(int index, float alpha);
  float CharacterScale(int index) const;
  void SetCharacterScale(int index, float scale);
  Vector2 CharacterOffset(int index) const;
  void SetCharacterOffset(int index, Vector2 offset);
  void ResetCharacterEffects();

  // Where a caret before character `index` stands: on the baseline, in local units; `index` past
  // the end stands after the last character.
  Vector2 CaretPoint(int index);
  float Ascent();
  float Descent();

  const std::vector<RichText::Link>& Links();
  // The index of the link under a screen point, or -1.
  int FindIntersectingLink(Vector2 screenPoint);
  std::string LinkId(int index);

  // Layout: the text's size unwrapped (width) and wrapped at the rect's width (height).
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }
  // The size the text would take given a width and a height (0: unbounded).
  Vector2 GetPreferredValues(float width, float height);

  void Draw(DrawContext& ctx, const Detail::WalkNode& node) override;
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void OnPopulateMesh(Mesh& mesh, const Rect& rect) override { (void)mesh; (void)rect; }

 private:
  struct Effect {
    float alpha = 1;
    float scale = 1;
    Vector2 offset;
  };
  void MarkDirty() {
    layoutDirty_ = true;
    preferredWidth_ = -1;
  }
  void EnsureParsed();
  // Lays out for the current rect when anything changed.
  const TextLayout::Result& EnsureLayout();
  TextLayout::Settings MakeSettings(const Rect& rect, float size) const;
  float SizeFor(const Rect& rect);
  std::uint8_t FaceStyle() const;

  std::string text_;
  std::string font_;
  float fontSize_ = 36;
  std::uint8_t fontStyle_ = 0;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool wrap_ = true;
  OverflowMode overflow_ = OverflowMode::Overflow;
  bool autoSize_ = false;
  float fontSizeMin_ = 18;
  float fontSizeMax_ = 72;
  float lineSpacing_ = 0;
  bool rich_ = true;

  RichText::Parsed parsed_;
  bool parsedDirty_ = true;
  TextLayout::Result layout_;
  bool layoutDirty_ = true;
  Rect layoutRect_;
  std::uint32_t metricsGeneration_ = 0;
  std::vector<Effect> effects_;
  // The unwrapped width, kept until the text or its settings change (layout asks often).
  mutable float preferredWidth_ = -1;
  mutable std::uint32_t preferredGeneration_ = 0;
};

}  // namespace Engine::UI
