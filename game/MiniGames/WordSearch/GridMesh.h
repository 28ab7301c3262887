#pragma once
// The capsule drawn over a selection and over each found word: from the first end's centre at
// the origin to the second's at (0, -length); the screen turns it so that local -y runs along the
// line. Filled in the graphic's colour, outlined in the stroke colour, or both.
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mesh.h"

namespace MiniGames::WordSearch {

class GridMesh : public Engine::UI::MaskableGraphic {
 public:
  float Length() const { return length_; }
  void SetLength(float length);
  float Outer() const { return outer_; }
  void SetOuter(float outer);

  // The capsule's triangles: per end cap `numSteps` segments (a whole disc of them at length 0).
  static void BuildCapsule(Engine::UI::Mesh& mesh, float length, float outer, bool fill, Engine::Color fillColor, bool stroke,
                           Engine::Color strokeColor, float strokeThickness, int numSteps);

  bool fill = true;
  bool stroke = false;
  float strokeThickness = 4;
  int numSteps = 25;
  Engine::Color strokeColor = Engine::Color::White();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnPopulateMesh(Engine::UI::Mesh& mesh, const Engine::Rect& rect) override;

 private:
  float length_ = 0;
  float outer_ = 40;
};

}  // namespace MiniGames::WordSearch
