#pragma once
// The component of the first scene: on desktop it corrects an unsupported full-screen ratio,
// writes what the build and the device say of themselves, sets up the tweening library, waits for
// the App's one-time start-up and then replaces the first scene with "splash".
#include <memory>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"
#include "game/Loomlog/ILog.h"

namespace Core {

class App;
class BuildManifest;
class ResolutionManager;

class StartUp : public Engine::Component {
 public:
  static constexpr const char* NextScene = "splash";
  static constexpr int TweensCapacity = 500;
  static constexpr int SequencesCapacity = 125;

  void Inject(Engine::Di::Container& container) override;

  // The tweening library's own logging for a minimum log level of the game's log: verbose for
  // Verbose and Debug, default for Information and Warning, errors only for Error and Fatal.
  // Throws std::out_of_range for a value outside the six levels.
  static Engine::Tweening::LogBehaviour LogBehaviourFor(Loomlog::LogSeverity level);
  // The information block: build manifest, device, OS, processor, graphics, paths, application,
  // miscellany, display cutouts and the navigation bar.
  static void WriteInformation(const BuildManifest& manifest);

 protected:
  void Awake() override;
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  // Takes what it needs as arguments: the first scene, and this component with it, is gone
  // before the flow ends.
  static Engine::Task<void> Run(App* app, ResolutionManager* resolutionManager, Engine::CancellationToken destroyed);
  static Engine::Task<void> CorrectDesktopResolution(ResolutionManager* resolutionManager,
                                                     Engine::CancellationToken destroyed);

  static const std::shared_ptr<Loomlog::ILog> log;
  App* app_ = nullptr;
  ResolutionManager* resolutionManager_ = nullptr;
};

}  // namespace Core
