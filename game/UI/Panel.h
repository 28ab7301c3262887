#pragma once
// A panel that slides in from its screen edge to where it stands, and out to the edge.
#include "game/UI/UIPanel.h"

namespace UI {

class Panel : public UIPanel {
 public:
  Engine::Tweening::Tween DoMoveIn();
  Engine::Tweening::Tween DoMoveOut();
};

}  // namespace UI
