#pragma once
// The postcard after every level: the state's card over the level, the level unloaded, the
// background map and then the map (or the main menu) loaded under it, the card faded away and
// removed.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Loomlog/ILogFwd.h"

namespace UI {
class BusyIndicator;
}
namespace Views {
class Postcard;
}

namespace Controllers {

class Postcard : public UI::ControllerBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  Engine::Ref<Views::Postcard> postcardView;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // The scene of the level just left, as the game state knows it: the location's scene for a
  // hidden-object level, the play mode's scene for a mini-game; else the previous active scene.
  // Never a screen ("main", "mapBack", ...): empty when there is no level to unload.
  std::string LevelScene() const;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Task<void> Sequence();

  UI::BusyIndicator* busyIndicator_ = nullptr;
};

}  // namespace Controllers
