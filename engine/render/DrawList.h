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
};

enum class CommandType {
  Triangles,     // vertices [first, first + count) as a triangle list, textured by `sprite` (none: white)
  Text,          // one run of text drawn with its baseline starting at `origin`
  PushClip,      // intersect the clip with `clip` (masks, scroll viewports)
  PopClip,
  BlurBackdrop,  // blur what is drawn so far inside `clip` by `amount` (0..1); backdrops ask for it
};

enum TextStyle : std::uint8_t { Bold = 1, Italic = 2, Underline = 4, Strikethrough = 8 };

struct TextRun {
  std::string font;  // resource path of the font; empty: the default font
  float pixelSize = 16;
  std::uint8_t style = 0;
  Color color;
  std::string utf8;
  Vector2 origin;      // baseline start
  float scale = 1;     // per-character scale effects (1: none)
  float rotation = 0;  // degrees about the origin
};

struct DrawCommand {
  CommandType type = CommandType::Triangles;
  const Sprite* sprite = nullptr;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t textIndex = 0;
  Rect clip;
  float amount = 0;
};

class DrawList {
 public:
  void Clear() {
    vertices.clear();
    commands.clear();
    texts.clear();
  }
  // A quad from four corners (bottom-left, top-left, top-right, bottom-right) and their uvs.
  void AddQuad(const Sprite* sprite, const Vector2 corners[4], const Vector2 uvs[4], Color color);
  void AddTriangles(const Sprite* sprite, const Vertex* vertices, std::uint32_t count);
  void AddText(TextRun run);
  void PushClip(Rect clip);
  void PopClip();
  void BlurBackdrop(Rect area, float amount);

  std::vector<Vertex> vertices;
  std::vector<DrawCommand> commands;
  std::vector<TextRun> texts;
};

}  // namespace Render
}  // namespace Engine
