#pragma once
// A pill-shaped background behind a word: two half-discs joined by a rectangle, in the graphic's
// colour, rebuilt whenever its rect changes size.
#include "engine/ui/Graphic.h"
#include "engine/ui/Mesh.h"

namespace UI {

class WordMesh : public Engine::UI::MaskableGraphic {
 public:
  int numSteps = 25;

  // The pill for a rect: `numSteps` triangles per half-disc, two for the middle.
  static void BuildPill(Engine::UI::Mesh& mesh, const Engine::Rect& rect, Engine::Color color, int numSteps);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnPopulateMesh(Engine::UI::Mesh& mesh, const Engine::Rect& rect) override;
};

}  // namespace UI
