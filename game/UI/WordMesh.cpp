#include "game/UI/WordMesh.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::WordMesh, "UI.WordMesh");

namespace UI {

namespace {

Engine::Vector2 Turn(Engine::Vector2 p, Engine::Vector2 centre, float degrees) {
  const float r = degrees * Engine::Mathf::Deg2Rad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  const Engine::Vector2 d = p - centre;
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// A half-disc of `steps` triangles from the top point (centre.x, r) round to the bottom one,
// counter-clockwise (the left end) or clockwise (the right end).
void HalfDisc(Engine::UI::Mesh& mesh, Engine::Vector2 centre, float r, int steps, float stepDegrees,
              Engine::Color color) {
  const int c = mesh.VertexCount();
  mesh.AddVert(centre, color);
  Engine::Vector2 point{centre.x, r};
  mesh.AddVert(point, color);
  for (int i = 0; i < steps; ++i) {
    point = Turn(point, centre, stepDegrees);
    mesh.AddVert(point, color);
    mesh.AddTriangle(c, c + 1 + i, c + 2 + i);
  }
}

}  // namespace

void WordMesh::BuildPill(Engine::UI::Mesh& mesh, const Engine::Rect& rect, Engine::Color color, int steps) {
  mesh.Clear();
  if (steps < 1) steps = 1;
  const float r = rect.height / 2;
  const float xMin = rect.x;
  const float xMax = rect.x + rect.width;
  const float step = 180.0f / static_cast<float>(steps);
  HalfDisc(mesh, {xMin + r, 0}, r, steps, step, color);
  const int m = mesh.VertexCount();
  mesh.AddVert({xMin + r, rect.y}, color);
  mesh.AddVert({xMin + r, rect.y + rect.height}, color);
  mesh.AddVert({xMax - r, rect.y + rect.height}, color);
  mesh.AddVert({xMax - r, rect.y}, color);
  mesh.AddTriangle(m, m + 1, m + 2);
  mesh.AddTriangle(m + 2, m + 3, m);
  HalfDisc(mesh, {xMax - r, 0}, r, steps, -step, color);
}

void WordMesh::OnPopulateMesh(Engine::UI::Mesh& mesh, const Engine::Rect& rect) {
  BuildPill(mesh, rect, GetColor(), numSteps);
}

void WordMesh::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Engine::UI::MaskableGraphic::Deserialize(data, ctx);
  ctx.Read(data, "numSteps", numSteps);
}

}  // namespace UI
