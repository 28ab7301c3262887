#pragma once
// The title screen, once per launch: the title fades in over the splash screen, the splash goes,
// the logo animates, the privacy consent and the publisher services' start are awaited, and the
// background map of the states is brought in under the title, which fades away and unloads.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {
class App;
}
namespace Monetization {
class IMonetizationStartup;
}
namespace Views {
class Title;
}

namespace Controllers {

class Title : public Engine::Component {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  Engine::Ref<Views::Title> titleView;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Task<void> Sequence();

  Engine::Ref<Core::App> app_;
  Monetization::IMonetizationStartup* monetizationStartup_ = nullptr;
  Engine::Di::Container* container_ = nullptr;
};

}  // namespace Controllers
