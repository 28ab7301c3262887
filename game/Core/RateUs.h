#pragma once
// Asks the store's review service for its rating prompt once the player has completed the
// remotely configured first number of levels, and again at every multiple of the configured
// interval. The map screen calls AskForReview each time it shows after a level.
#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/Core/IPlayedLevelsCounter.h"
#include "game/Core/StoreReview.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/IMonetizationCore.h"

namespace Core {

class RateUs : public Engine::Component {
 public:
  static constexpr const char* StartLevelKey = "game_rateus_start_level";
  static constexpr const char* EveryXLevelKey = "game_rateus_every_x_level";

  void Inject(Engine::Di::Container& container) override;

  // Nothing at start-up or before the first completed level (no remote value is read then). A
  // remote value that can't be read ends the task with that error.
  Engine::Task<void> AskForReview(bool isFromLaunch);
  // Starts the review flow as a frame-stepped routine of this component; does not wait for it.
  void PromptForReview();

  // The store's client; made from the build's store when the component starts unless set before.
  void SetReviewManager(std::unique_ptr<StoreReview> reviewManager) { reviewManager_ = std::move(reviewManager); }

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Routine RequestReviewFlow();

  static const std::shared_ptr<Loomlog::ILog> log;
  std::unique_ptr<StoreReview> reviewManager_;
  IPlayedLevelsCounter* gameManager_ = nullptr;
  Monetization::IMonetizationCore* monetizationCore_ = nullptr;
};

}  // namespace Core
