#include "game/Panekit/Util.h"

#include "game/Panekit/BrellwynUtils.h"

namespace Panekit {

int Util::GetCachedNavigationBarLandscapeSize() {
  if (cachedNavigationBarLandscapeSize == -1) cachedNavigationBarLandscapeSize = GetNavigationBarLandscapeSize();
  return cachedNavigationBarLandscapeSize;
}

int Util::GetNavigationBarLandscapeSize() {
  // The bridge object is scoped to the call, so it is released whether the call succeeds or throws.
  return BrellwynUtils::GetNavigationBarLandscapeSize();
}

}  // namespace Panekit
