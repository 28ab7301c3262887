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

void DrawList::Clear() {
  vertices.clear();
  commands.clear();
  for (TextRun& t : texts) spareTexts_.push_back(std::move(t));
  texts.clear();
}

void DrawList::AddText(TextRun run) { AddText() = std::move(run); }

TextRun& DrawList::AddText() {
  DrawCommand c;
  c.type = CommandType::Text;
  c.textIndex = static_cast<std::uint32_t>(texts.size());
  commands.push_back(c);
  if (spareTexts_.empty()) return texts.emplace_back();
  TextRun& run = texts.emplace_back(std::move(spareTexts_.back()));
  spareTexts_.pop_back();
  // Everything but the strings' storage starts afresh.
  run.font.clear();
  run.utf8.clear();
  run.pixelSize = TextRun{}.pixelSize;
  run.style = 0;
  run.color = Color();
  run.origin = Vector2();
  run.scale = 1;
  run.rotation = 0;
  return run;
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

void DrawList::BlurBackdrop(Rect area, float amount, float scale, std::uint64_t backdrop) {
  DrawCommand c;
  c.type = CommandType::BlurBackdrop;
  c.clip = area;
  c.amount = amount;
  c.scale = scale;
  c.backdrop = backdrop;
  commands.push_back(c);
}

}  // namespace Engine::Render
