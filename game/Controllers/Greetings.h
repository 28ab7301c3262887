#pragma once
// The loading card before every level: the state's greeting over the map, then the map and the
// background map unloaded, the level loaded under a progress bar, the card faded away over the
// level, the level's intro started and the card removed.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Loomlog/ILogFwd.h"

namespace UI {
class BusyIndicator;
class LoadingProgressManager;
}  // namespace UI
namespace Views {
class Greetings;
}

namespace Controllers {

class Greetings : public UI::ControllerBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  UI::LoadingProgressManager* loadingProgressManager = nullptr;
  UI::BusyIndicator* busyIndicator = nullptr;
  Engine::Ref<Views::Greetings> greetingsView;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnLoading(float progress);

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Task<void> Sequence();
};

}  // namespace Controllers
