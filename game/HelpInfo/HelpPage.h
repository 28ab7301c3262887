#pragma once
// Marks one page of a help panel; the panel lists its pages in order.
#include "game/Panekit/UIBehaviour.h"

namespace HelpInfo {

class HelpPage : public Panekit::UIBehaviour {
 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace HelpInfo
