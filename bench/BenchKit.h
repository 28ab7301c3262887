#pragma once
// What several benchmarks set up alike: a content pack of their own in a temporary folder, and
// the SDL backend drawing offscreen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"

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

// The offscreen SDL backend, or none with the benchmark skipped and the reason given.
inline Engine::SdlBackends OffscreenBackends(benchmark::State& state) {
  Engine::SdlBackendConfig config;
  config.offscreen = true;
  Engine::SdlBackends made = Engine::CreateSdlBackends(config);
  if (!made.backend) state.SkipWithError(made.error.c_str());
  return made;
}

}  // namespace BenchKit
