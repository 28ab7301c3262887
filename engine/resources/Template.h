#pragma once
// An authored object tree ({"$template": object} in the resources), compiled once with its nested
// templates expanded. Its root's name is the file's name. Instantiate it with Engine::Instantiate
// (engine/authoring/Instantiate.h).
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

namespace Authoring::Detail {
struct TreeBlueprint;
}

class Template final : public Object {
 public:
  Template(std::string path, std::shared_ptr<const Authoring::Detail::TreeBlueprint> blueprint);
  ~Template() override;

  // The resource path ("UI/Button").
  const std::string& Path() const { return path_; }
  const std::shared_ptr<const Authoring::Detail::TreeBlueprint>& Blueprint() const { return blueprint_; }

 private:
  std::string path_;
  std::shared_ptr<const Authoring::Detail::TreeBlueprint> blueprint_;
};

}  // namespace Engine
