#include "game/Panekit/BrellwynUtils.h"

#include <utility>

namespace Panekit {

BrellwynUtils::Bridge& BrellwynUtils::CurrentBridge() {
  static Bridge bridge;
  return bridge;
}

void BrellwynUtils::SetBridge(Bridge bridge) { CurrentBridge() = std::move(bridge); }

int BrellwynUtils::GetNavigationBarLandscapeSize() {
  const Bridge& bridge = CurrentBridge();
  return bridge ? bridge() : 0;
}

}  // namespace Panekit
