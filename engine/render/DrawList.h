#pragma once
// What a frame draws, independent of the backend: cameras and canvases fill one list in draw
// order, the backend turns it into pixels. Positions are screen pixels, origin bottom-left.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Sprite;

namespace Render {

struct Vertex {
  Vector2 position;
  Vector2 uv;  // 0..1 over the whole picture of the sprite's texture
  Color color;
  bool operator==(const Vertex&) const = default;
};

enum class CommandType {
  Triangles,     // vertices [first, first + count) as a triangle list, textured by `sprite` (none: white)
  Text,          // one run of text drawn with its baseline starting at `origin`
  PushClip,      // intersect the clip with `clip` (masks, scroll viewports)
  PopClip,
  BlurBackdrop,  // blur what is drawn so far inside `clip` by `amount` (0..1); backdrops ask for it
};

// How far a blur of full strength reaches, in canvas units: screen pixels at the reference
// resolution, so the blur looks the same at every screen size.
inline constexpr float FullBlurRadius = 16;

enum TextStyle : std::uint8_t { Bold = 1, Italic = 2, Underline = 4, Strikethrough = 8 };

struct TextRun {
  std::string font;  // resource path of the font; empty: the default font
  float pixelSize = 16;
  std::uint8_t style = 0;
  Color color;
  std::string utf8;
  Vector2 origin;      // baseline start
  // Applied when drawing, about the origin: transient scales of the label (a tween) and
  // per-character effects (1: none). `pixelSize` is the size the text is rasterised at.
  float scale = 1;
  float rotation = 0;  // degrees about the origin
  bool operator==(const TextRun&) const = default;
};

struct DrawCommand {
  CommandType type = CommandType::Triangles;
  const Sprite* sprite = nullptr;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t textIndex = 0;
  Rect clip;
  float amount = 0;
  // BlurBackdrop: screen pixels per canvas unit; the blur reaches amount * FullBlurRadius * scale
  // pixels.
  float scale = 1;
  // BlurBackdrop: while a backdrop keeps its key (and its area and the screen their sizes), what
  // is behind it counts as unchanged and the backend may reuse its blur. 0: blur afresh.
  std::uint64_t backdrop = 0;
  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  // Empties the list; the text runs' storage is kept for the next frame's runs.
  void Clear();
  // A quad from four corners (bottom-left, top-left, top-right, bottom-right) and their uvs.
  void AddQuad(const Sprite* sprite, const Vector2 corners[4], const Vector2 uvs[4], Color color);
  void AddTriangles(const Sprite* sprite, const Vertex* vertices, std::uint32_t count);
  void AddText(TextRun run);
  // A text run to fill in, drawn at this point of the list: its strings keep the capacity of a
  // run of an earlier frame, so a steady frame allocates nothing.
  TextRun& AddText();
  void PushClip(Rect clip);
  void PopClip();
  void BlurBackdrop(Rect area, float amount, float scale = 1, std::uint64_t backdrop = 0);

  // The same commands, vertices and texts (the frame count aside). Pictures compare by address:
  // whether one is still the same picture is the caller's to know.
  bool GetHasSameDrawing(const DrawList& other) const {
    return commands == other.commands && vertices == other.vertices && texts == other.texts;
  }

  // The render system's count of the frames it built, this one included (0: not built by it).
  std::uint64_t frame = 0;

  std::vector<Vertex> vertices;
  std::vector<DrawCommand> commands;
  std::vector<TextRun> texts;

 private:
  std::vector<TextRun> spareTexts_;
};

}  // namespace Render
}  // namespace Engine
