/*
 * Builds the triangles of a capsule lying along local y, with one round end centred on the origin
 * and the other at (0, -length). The length and outer radius change through setters that mark the
 * vertices dirty, and OnPopulateMesh then hands the current fields to the static BuildCapsule,
 * which clears the mesh and emits everything anew. Fill comes first and stroke after it, each made
 * of two caps joined by a straight body. At length 0 there is no body, and a single cap sweeps the
 * full circle.
 */
#include "game/MiniGames/WordSearch/GridMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::WordSearch::GridMesh, "MiniGames.WordSearch.GridMesh");

namespace MiniGames::WordSearch {

namespace {

// The point at an angle on a circle centred on (0, centreY), counted counter-clockwise from +x:
// radius 40 at 90 degrees with centreY -100 gives (0, -60).
Engine::Vector2 At(float radius, float degrees, float centreY) {
  const float r = degrees * Engine::Mathf::Deg2Rad;
  return {radius * std::cos(r), centreY + radius * std::sin(r)};
}

// A fan round one centre vertex. The first rim vertex goes in before the loop, so when turn i adds
// its own, both rim indices of the triangle, centre + i and centre + i + 1, already exist. A
// negative step sweeps below the centre instead of above it.
void FilledCap(Engine::UI::Mesh& mesh, float c, float outer, float step, int steps, Engine::Color color) {
  const int centre = mesh.VertexCount();
  mesh.AddVert({0, c}, color);
  mesh.AddVert(At(outer, 0, c), color);
  for (int i = 1; i <= steps; ++i) {
    mesh.AddVert(At(outer, step * static_cast<float>(i), c), color);
    mesh.AddTriangle(centre, centre + i, centre + i + 1);
  }
}

// The corners must be passed in order round the quad, since both triangles share the diagonal from
// innerA to outerB.
void Band(Engine::UI::Mesh& mesh, Engine::Vector2 innerA, Engine::Vector2 outerA, Engine::Vector2 outerB, Engine::Vector2 innerB,
          Engine::Color color) {
  const int first = mesh.VertexCount();
  mesh.AddVert(innerA, color);
  mesh.AddVert(outerA, color);
  mesh.AddVert(outerB, color);
  mesh.AddVert(innerB, color);
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first, first + 2, first + 3);
}

// Each segment gets four vertices of its own, so 25 steps add 100 vertices; neighbours meet
// because they compute the same edge angle.
void OutlineCap(Engine::UI::Mesh& mesh, float c, float inner, float outer, float step, int steps, Engine::Color color) {
  for (int i = 0; i < steps; ++i) {
    const float a = step * static_cast<float>(i);
    const float b = step * static_cast<float>(i + 1);
    Band(mesh, At(inner, a, c), At(outer, a, c), At(outer, b, c), At(inner, b, c), color);
  }
}

}  // namespace

void GridMesh::SetLength(float length) {
  // An unchanged value leaves the vertices alone, so setting the same length repeatedly costs no
  // rebuild.
  if (length == length_) return;
  length_ = length;
  SetVerticesDirty();
}

void GridMesh::SetOuter(float outer) {
  if (outer == outer_) return;
  outer_ = outer;
  SetVerticesDirty();
}

void GridMesh::BuildCapsule(Engine::UI::Mesh& mesh, float length, float outer, bool fill, Engine::Color fillColor, bool stroke,
                            Engine::Color strokeColor, float strokeThickness, int numSteps) {
  mesh.Clear();
  // The lower bound also keeps the division for the step away from zero.
  const int steps = std::clamp(numSteps, 2, 100);
  const float inner = outer - strokeThickness;
  const bool body = length > 0;
  // With 25 steps a half circle advances 7.2 degrees at a time and a full one 14.4.
  const float step = (body ? 180.0f : 360.0f) / static_cast<float>(steps);
  if (fill) {
    FilledCap(mesh, 0, outer, step, steps, fillColor);
    if (body) {
      const int first = mesh.VertexCount();
      mesh.AddVert({-outer, 0}, fillColor);
      mesh.AddVert({outer, 0}, fillColor);
      mesh.AddVert({outer, -length}, fillColor);
      mesh.AddVert({-outer, -length}, fillColor);
      mesh.AddTriangle(first, first + 1, first + 2);
      mesh.AddTriangle(first, first + 2, first + 3);
      // The negated step turns the half circle downwards, from (outer, -length) round to (-outer,
      // -length), closing the body's lower edge.
      FilledCap(mesh, -length, outer, -step, steps, fillColor);
    }
  }
  // The outline grows inwards from the outer radius: outer 40 and thickness 4 cover radii 36 to
  // 40, so the stroke never widens the capsule.
  if (stroke) {
    OutlineCap(mesh, 0, inner, outer, step, steps, strokeColor);
    if (body) {
      Band(mesh, {inner, 0}, {outer, 0}, {outer, -length}, {inner, -length}, strokeColor);
      Band(mesh, {-inner, 0}, {-outer, 0}, {-outer, -length}, {-inner, -length}, strokeColor);
      OutlineCap(mesh, -length, inner, outer, -step, steps, strokeColor);
    }
  }
}

void GridMesh::OnPopulateMesh(Engine::UI::Mesh& mesh, const Engine::Rect& /*rect*/) {
  // The layout rect plays no part; the shape depends on the fields alone.
  BuildCapsule(mesh, length_, outer_, fill, GetColor(), stroke, strokeColor, strokeThickness, numSteps);
}

void GridMesh::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Engine::UI::MaskableGraphic::Deserialize(data, ctx);
  ctx.Read(data, "fill", fill);
  ctx.Read(data, "stroke", stroke);
  ctx.Read(data, "strokeThickness", strokeThickness);
  ctx.Read(data, "numSteps", numSteps);
  ctx.Read(data, "strokeColor", strokeColor);
}

}  // namespace MiniGames::WordSearch
