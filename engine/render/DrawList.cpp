#include "engine/render/DrawList.h"

namespace Engine::Render {

void DrawList::AddQuad(const Sprite* sprite, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
  const Vertex v[6] = {{corners[0], uvs[0], color}, {corners[1], uvs[1], color}, {corners[2], uvs[2], color},
                       {corners[0], uvs[0], color}, {corners[2], uvs[2], color}, {corners[3], uvs[3], color}};
  AddTriangles(sprite, v, 6);
}

void DrawList::AddTriangles(const Sprite* sprite, const Vertex* v, std::uint32_t count) {
  if (count == 0) return;
  // Consecutive triangles of one texture share a command, so the backend draws them at once.
  if (!commands.empty() && commands.back().type == CommandType::Triangles && commands.back().sprite == sprite &&
      commands.back().firstVertex + commands.back().vertexCount == vertices.size()) {
    commands.back().vertexCount += count;
  } else {
    DrawCommand c;
    c.type = CommandType::Triangles;
    c.sprite = sprite;
    c.firstVertex = static_cast<std::uint32_t>(vertices.size());
    c.vertexCount = count;
    commands.push_back(c);
  }
  vertices.insert(vertices.end(), v, v + count);
}

void DrawList::AddText(TextRun run) {
  DrawCommand c;
  c.type = CommandType::Text;
  c.textIndex = static_cast<std::uint32_t>(texts.size());
  texts.push_back(std::move(run));
  commands.push_back(c);
}

void DrawList::PushClip(Rect clip) {
  DrawCommand c;
  c.type = CommandType::PushClip;
  c.clip = clip;
  commands.push_back(c);
}

void DrawList::PopClip() {
  DrawCommand c;
  c.type = CommandType::PopClip;
  commands.push_back(c);
}

void DrawList::BlurBackdrop(Rect area, float amount) {
  DrawCommand c;
  c.type = CommandType::BlurBackdrop;
  c.clip = area;
  c.amount = amount;
  commands.push_back(c);
}

}  // namespace Engine::Render
