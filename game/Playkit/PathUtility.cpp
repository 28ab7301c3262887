#include "game/Playkit/PathUtility.h"

namespace Playkit {

namespace {
constexpr std::string_view kResourcesFolder = "Assets/Resources/";
constexpr std::string_view kAssetExtension = ".asset";
}  // namespace

std::string PathUtility::GetResourcesRelativePath(std::string_view fullPath) {
  // Only the two ends are cut: removing "any character followed by asset" anywhere, as a loose
  // pattern would, mangles names that contain those letters.
  if (fullPath.starts_with(kResourcesFolder)) fullPath.remove_prefix(kResourcesFolder.size());
  if (fullPath.ends_with(kAssetExtension)) fullPath.remove_suffix(kAssetExtension.size());
  return std::string(fullPath);
}

}  // namespace Playkit
