#pragma once
// The geometry a graphic fills in its own rect's local space: vertices and triangles. Custom
// graphics (capsules, pills) override Graphic::OnPopulateMesh and write it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::UI {

struct UIVertex {
  Vector2 position;
  Color color;
  Vector2 uv;  // 0..1 over the sprite's whole texture, v up
};

class Mesh {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddVert(Vector2 position, Color color, Vector2 uv = {}) { vertices_.push_back({position, color, uv}); }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(static_cast<std::uint32_t>(a));
    indices_.push_back(static_cast<std::uint32_t>(b));
    indices_.push_back(static_cast<std::uint32_t>(c));
  }
  // Corners bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const UIVertex v[4]) {
    const int first = VertexCount();
    for (int i = 0; i < 4; ++i) vertices_.push_back(v[i]);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
  }
  void AddQuad(Rect r, Rect uv, Color color) {
    const UIVertex v[4] = {{{r.x, r.y}, color, {uv.x, uv.y}},
                           {{r.x, r.y + r.height}, color, {uv.x, uv.y + uv.height}},
                           {{r.x + r.width, r.y + r.height}, color, {uv.x + uv.width, uv.y + uv.height}},
                           {{r.x + r.width, r.y}, color, {uv.x + uv.width, uv.y}}};
    AddQuad(v);
  }
  UIVertex& VertexAt(int i) { return vertices_.at(static_cast<std::size_t>(i)); }
  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace Engine::UI
