#pragma once
// Runs installer data assets from a context's object: authored with the assets' resource paths in
// order ("installers"), it installs each of them where it stands among the object's installers.
#include <vector>

#include "engine/di/AssetInstaller.h"
#include "engine/di/Installer.h"

namespace Engine::Di {

class AssetInstallers final : public Installer {
 public:
  static constexpr const char* TypeNameText = "AssetInstallers";

  // Authored; a missing asset is none (reported by the resources) and skipped.
  std::vector<AssetInstaller*> installers;

  void InstallBindings(Container& container) override;
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;
};

}  // namespace Engine::Di
