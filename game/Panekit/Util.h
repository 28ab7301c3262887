#pragma once
// The navigation-bar size, asked of the Android utility once per run.
namespace Panekit {

class Util {
 public:
  // The cached size; the first call (or the first after a failed one) asks the platform.
  static int GetCachedNavigationBarLandscapeSize();
  // One call of the platform's utility; its failure passes on and nothing is cached.
  static int GetNavigationBarLandscapeSize();
  // Back to "not fetched yet" (a new bridge, tests).
  static void ResetCache() { cachedNavigationBarLandscapeSize = -1; }

 private:
  static inline int cachedNavigationBarLandscapeSize = -1;
};

}  // namespace Panekit
