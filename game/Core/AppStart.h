#pragma once
// Lets a scene be opened on its own, without the start-up road: when it starts it waits for the
// App's one-time start-up (at once on the normal road, where it has finished already).
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace Core {

class App;

class AppStart : public Engine::Component {
 public:
  void Inject(Engine::Di::Container& container) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  static Engine::Task<void> Run(App* app);
  App* app_ = nullptr;
};

}  // namespace Core
