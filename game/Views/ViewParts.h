#pragma once
// Small edits the scene dialogs and the progress meter make to the parts of their templates, each
// harmless on a part the template leaves out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

namespace Views {

class ViewParts {
 public:
  // The part's object active or not.
  static void SetShown(const Engine::Component* part, bool shown) {
    if (part && part->Owner()) part->Owner()->SetActive(shown);
  }
  static void SetText(Engine::UI::Label* label, const std::string& text) {
    if (label) label->SetText(text);
  }
  static Engine::Transform* TransformOf(const Engine::Component* part) {
    return part && part->Owner() ? part->Owner()->GetTransform() : nullptr;
  }
};

}  // namespace Views
