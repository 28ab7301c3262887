#pragma once
// What several benchmarks set up alike: a content pack of their own in a temporary folder, the SDL
// backend drawing offscreen, and a host's backend.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/host/Host.h"
#include "game/Loomlog/LogManager.h"

namespace BenchKit {

// A content root with its Scenes and Resources folders, removed with the object.
class TempContent {
 public:
  TempContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seekscape-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directories(root_ / "Scenes");
    std::filesystem::create_directories(root_ / "Resources");
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Resource(const std::string& file) const { return root_ / "Resources" / file; }
  void Scene(const std::string& name, const std::string& json) const {
    std::ofstream(root_ / "Scenes" / (name + ".json")) << json;
  }
  // A resource file with its folders.
  void WriteResource(const std::string& file, const std::string& text) const {
    const auto path = Resource(file);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

 private:
  std::filesystem::path root_;
};

// A new folder of the temporary folder's, "seekscape-bench-<name>-XXXXXX"; the caller removes it.
inline std::filesystem::path TempFolder(const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("seekscape-bench-" + name + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// A host over the built pack and the data folder `data`, seeded, with the game's log quiet but for
// fatal entries (as a release run with "--log-level Fatal"); headless until given a backend.
inline Engine::HostConfig PackHost(const std::filesystem::path& data, std::vector<std::string> args = {"bench"}) {
  static const bool quiet = [] {
    Loomlog::LogOptions options;
    options.commandLine = {"bench", "--log-level", "Fatal"};
    return Loomlog::LogManager::Initialize(std::move(options));
  }();
  (void)quiet;
  Engine::HostConfig config;
  config.args = std::move(args);
  config.contentDir = SEEKSCAPE_CONTENT_DIR;
  config.dataDir = data;
  config.seed = 1;
  return config;
}

// Gives a host's `config` the SDL backend `sc` describes (over the config's content folder) and its
// platform, and returns it; none when SDL did not start, with `error` saying why. Without SDL a
// host runs headless.
inline Engine::SdlBackend* UseSdl(Engine::HostConfig& config, Engine::SdlBackendConfig sc, std::string& error) {
  sc.contentDir = config.contentDir;
  Engine::SdlBackends made = Engine::CreateSdlBackends(sc);
  if (!made.backend) {
    error = made.error;
    return nullptr;
  }
  Engine::SdlBackend* sdl = made.backend.get();
  config.backend = std::move(made.backend);
  config.platformBackend = std::move(made.platform);
  return sdl;
}
inline void UseHeadless(Engine::HostConfig& config, int width, int height) {
  config.backend = std::make_unique<Engine::HeadlessBackend>(Engine::Vector2{static_cast<float>(width), static_cast<float>(height)});
}

// The offscreen SDL backend, or none with the benchmark skipped and the reason given.
inline Engine::SdlBackends OffscreenBackends(benchmark::State& state) {
  Engine::SdlBackendConfig config;
  config.offscreen = true;
  Engine::SdlBackends made = Engine::CreateSdlBackends(config);
  if (!made.backend) state.SkipWithError(made.error.c_str());
  return made;
}

}  // namespace BenchKit
