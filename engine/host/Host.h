#pragma once
// One run of the engine as the binary and end-to-end flows make it: folders, preferences, the
// platform model, a backend, the runtime with its systems, the content pack and the first scene.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"

namespace Engine {

class Platform;
class Preferences;
namespace Text {
class Localization;
}

struct HostConfig {
  std::vector<std::string> args;         // the whole command line, program first
  std::filesystem::path contentDir;      // the content pack
  std::filesystem::path dataDir;         // persistent data; empty: the platform default
  bool mobile = false;
  bool sound = false;                    // open the sound device (windowed runs)
  bool decodeAhead = false;              // loads decode pictures on workers while frames go on (windowed runs)
  bool saveWritesInStep = false;         // each frame waits for the saves asked before it (a virtual clock)
  std::unique_ptr<IBackend> backend;     // none: headless
  std::unique_ptr<IPlatformBackend> platformBackend;  // none: the headless platform
  std::optional<unsigned> seed;
};

class Host {
 public:
  explicit Host(HostConfig config);
  ~Host();

  Runtime& GetRuntime() { return *runtime_; }
  IBackend& Backend() { return *backend_; }
  // Loads the first scene alone. False when the content pack is missing.
  void Start(const std::string& firstScene);
  // Saves what must survive the run (preferences) and tells the components.
  void Quit();

 private:
  std::unique_ptr<IBackend> backend_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<Text::Localization> localization_;
  std::unique_ptr<Runtime> runtime_;
  bool quit_ = false;
};

}  // namespace Engine
