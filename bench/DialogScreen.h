#pragma once
// The showcase scene "dialogs_menu" of the built content pack, run as the binary runs it: headless,
// or offscreen SDL drawing every frame at a given size. Benchmarks open its pause menu (key 3) and
// measure the frames of a screen with a dialog over the blurred backdrop.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "game/Loomlog/LogManager.h"

namespace Bench {

class DialogScreen {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;

  DialogScreen(bool sdl, int width, int height) : data_(TempFolder()) {
    static const bool quiet = [] {
      // Fatal entries only, as a release run with "--log-level Fatal".
      Loomlog::LogOptions options;
      options.commandLine = {"bench", "--log-level", "Fatal"};
      return Loomlog::LogManager::Initialize(std::move(options));
    }();
    (void)quiet;
    Engine::HostConfig config;
    config.args = {"bench"};
    config.contentDir = SEEKSCAPE_CONTENT_DIR;
    config.dataDir = data_;
    config.seed = 1;
    if (sdl) {
      Engine::SdlBackendConfig sc;
      sc.offscreen = true;
      sc.width = width;
      sc.height = height;
      sc.contentDir = config.contentDir;
      Engine::SdlBackends made = Engine::CreateSdlBackends(sc);
      if (!made.backend) {
        error_ = made.error;
        return;
      }
      sdl_ = made.backend.get();
      config.backend = std::move(made.backend);
      config.platformBackend = std::move(made.platform);
    } else {
      config.backend = std::make_unique<Engine::HeadlessBackend>(
          Engine::Vector2{static_cast<float>(width), static_cast<float>(height)});
    }
    host_ = std::make_unique<Engine::Host>(std::move(config));
    host_->Start("dialogs_menu");
    Seconds(1.0f);
  }
  ~DialogScreen() {
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }
  DialogScreen(const DialogScreen&) = delete;
  DialogScreen& operator=(const DialogScreen&) = delete;

  // Empty when the screen runs; else why it does not.
  const std::string& Error() const { return error_; }
  Engine::Runtime& Runtime() { return host_->GetRuntime(); }
  // The offscreen backend; none when headless.
  Engine::SdlBackend* Sdl() const { return sdl_; }

  void Frame() { Runtime().Step(FrameSeconds); }
  void Seconds(float s) { Runtime().StepSeconds(s, FrameSeconds); }
  // Down for one frame, up the next.
  void Key(Engine::KeyCode key) {
    Engine::InputEvent e;
    e.type = Engine::InputEvent::Type::KeyDown;
    e.key = key;
    Runtime().System<Engine::InputSystem>().Push(e);
    Frame();
    e.type = Engine::InputEvent::Type::KeyUp;
    Runtime().System<Engine::InputSystem>().Push(e);
    Frame();
  }
  // The pause menu over the backdrop, its transitions over; Escape closes it again.
  void OpenMenu() {
    Key(Engine::KeyCode::Alpha3);
    Seconds(1.5f);
  }
  void CloseMenu() {
    Key(Engine::KeyCode::Escape);
    Seconds(1.5f);
  }

 private:
  static std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seekscape-bench-dialog-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }

  std::filesystem::path data_;
  std::string error_;
  Engine::SdlBackend* sdl_ = nullptr;
  std::unique_ptr<Engine::Host> host_;
};

}  // namespace Bench
