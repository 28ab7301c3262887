#pragma once
// The game's safe-area component: the game-wide mode from the configuration, unless the object
// forces its own. Applied when first enabled when asked to, and once to each new dialog view that
// carries one.
#include "engine/di/Container.h"
#include "game/Panekit/CanvasSafeAreaBase.h"

namespace Core {
class Config;
}

namespace UI {

class CanvasSafeArea : public Panekit::CanvasSafeAreaBase {
 public:
  void Inject(Engine::Di::Container& container) override;

  Mode GetMode() const;
  void Apply();

  Mode mode = Mode::None;
  bool forceModeOverride = false;
  bool applyOnStart = false;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;

 private:
  const Core::Config* config_ = nullptr;
};

}  // namespace UI
