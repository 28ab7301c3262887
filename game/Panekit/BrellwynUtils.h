#pragma once
// The Android utility the view library asks for the navigation bar's height, reached through the
// platform's Android bridge: that one static call. There is no Android bridge on the desktop
// build: the answer there is 0 (no navigation bar) unless a bridge was installed.
#include <functional>

namespace Panekit {

class BrellwynUtils {
 public:
  using Bridge = std::function<int()>;

  // The width in pixels of the navigation bar in landscape orientation. A failing bridge call
  // passes its exception on.
  static int GetNavigationBarLandscapeSize();

  // The platform's bridge to the Android class; empty restores the desktop answer.
  static void SetBridge(Bridge bridge);

 private:
  static Bridge& CurrentBridge();
};

}  // namespace Panekit
