/*
 * Walks the scene tree directly, so an absent manager object simply gives an empty list.
 */
#include "testkit/ScoreFloats.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Game/ScoreFloat.h"

namespace Testkit {

std::vector<std::string> FloatTexts(const Engine::Scene& scene) {
  std::vector<std::string> texts;
  const Engine::SceneObject* floats = scene.Find("Canvas/ScoreFloats");
  if (!floats) return texts;
  for (int i = 0; i < floats->ChildCount(); ++i) {
    const auto* view = floats->GetChild(i)->GetComponent<Views::ScoreFloat>();
    // Children without the component or its body are skipped, so indices need not match
    // ChildCount.
    if (view && view->Body()) texts.push_back(view->Body()->ParsedText());
  }
  return texts;
}

}  // namespace Testkit
