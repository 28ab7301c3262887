#pragma once
// The states of the background map, laid out on the 2560 x 1600 reference layout and scaled as a
// whole to the screen: once when the scene has loaded and again on each resolution change (the
// map's view subscribes it).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace Views {

class USState;

class USStates : public Panekit::CanvasGroupBehaviour {
 public:
  // In their authored order: the order of the entrance.
  const std::vector<Engine::Ref<USState>>& States() const { return states_; }
  void SetStates(std::vector<Engine::Ref<USState>> states) { states_ = std::move(states); }

  // Every state's rect, its shadow's and its label's at scale zero.
  void ScaleOut();
  // The container's scale: its rect measured against the reference layout.
  void AdjustScale();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  static const std::shared_ptr<Loomlog::ILog> log;

  std::vector<Engine::Ref<USState>> states_;
};

}  // namespace Views
