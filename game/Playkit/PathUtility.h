#pragma once
// Authored asset paths to resource paths.
#include <string>
#include <string_view>

namespace Playkit {

class PathUtility {
 public:
  // "Assets/Resources/Levels/SE/Scene1.asset" -> "Levels/SE/Scene1": a leading resources-folder
  // part and a trailing ".asset" extension go; the rest stays exactly as it is (a location named
  // "Bassett" keeps its name). Paths without them come back unchanged.
  static std::string GetResourcesRelativePath(std::string_view fullPath);
};

}  // namespace Playkit
