#pragma once
// The background map of the states ("mapBack"): under the main menu, the maps and the finale,
// with the states the game visits standing out. Loaded by the title it makes its entrance and then
// brings up the main menu; loaded by the postcard after a level it shows its final picture at
// once. It starts without awaiting the App's start-up: it is only reached through other screens.
// Its pictures (the sea, each state's base, face and shadow) are read and uploaded once a run and
// kept while a level plays, so the way back to the map costs no decoding.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Loomlog/ILogFwd.h"

namespace Views {
class MapBack;
}

namespace Controllers {

class MapBack : public UI::ControllerBase {
 public:
  static constexpr const char* NextScene = "mainMenu";

  Engine::Ref<Views::MapBack> mapBackView;
  // The states to highlight, by their objects' names.
  std::vector<std::string> states;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // The map comes back after every level: its pictures stay loaded while a level plays.
  void Awake() override;
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  static Engine::Task<void> Run(Engine::Ref<MapBack> self, Engine::CancellationToken destroyed);

  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Controllers
