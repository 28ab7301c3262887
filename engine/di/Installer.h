#pragma once
// Installers declare what a context's container offers. An installer component is authored on a
// context's object (the project context template or a scene's context object); its references are
// authored there too. InstallBindings runs once per container, before anything of that container
// is injected.
#include "engine/core/Component.h"

namespace Engine::Di {

class Container;

class Installer : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace Engine::Di
