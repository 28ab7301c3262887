#pragma once
// An installer that is a data asset: its references are authored in the asset itself. A context
// runs it through an AssetInstallers component on the context's object, which lists the assets'
// resource paths.
#include "engine/resources/DataAsset.h"

namespace Engine::Di {

class Container;

class AssetInstaller : public DataAsset {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine::Di
