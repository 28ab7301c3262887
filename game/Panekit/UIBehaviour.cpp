#include "game/Panekit/UIBehaviour.h"

namespace Panekit {

Engine::LayoutRect* UIBehaviour::RectTransform() {
  if (!rectTransform_) rectTransform_ = GetLayoutRect();
  return rectTransform_.Get();
}

}  // namespace Panekit
