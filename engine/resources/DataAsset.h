#pragma once
// A data asset: a C++ class read from an authored JSON file {"$type": "Core.Config", ...fields}.
// The resources keep one object per path for the run; "a new copy" (Resources::NewCopy) is another
// object read from the same authored JSON, so the loaded asset itself never changes.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class ResourceSystem;
namespace Authoring {
class ReadContext;
class AssetRegistry;
namespace Detail {
struct AssetSource;
}
}  // namespace Authoring

class DataAsset : public Object {
 public:
  DataAsset() = default;

  // Reads the authored fields; "$type" is the format's own key.
  virtual void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx);

  // The registered type name ("Core.Config"); empty for an asset made in code.
  const char* AssetTypeName() const { return typeName_; }
  // The resource path it was read from; empty for an asset made in code.
  const std::string& ResourcePath() const { return resourcePath_; }
  bool GetIsCopy() const { return isCopy_; }

 protected:
  // The asset's enable hook: runs once, after its fields are read, when it is first loaded (a new
  // copy runs its own).
  virtual void OnAssetEnable() {}

 private:
  friend class ResourceSystem;
  friend class Authoring::AssetRegistry;
  void SetAssetTypeName(const char* name) { typeName_ = name; }

  const char* typeName_ = "";
  std::string resourcePath_;
  bool isCopy_ = false;
  // The authored JSON it was read from: new copies are read from it again.
  std::shared_ptr<const Authoring::Detail::AssetSource> source_;
};

}  // namespace Engine
