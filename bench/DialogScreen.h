#pragma once
// The showcase scene "dialogs_menu" of the built content pack, run as the binary runs it: headless,
// offscreen SDL drawing every frame at a given size, or in a window. Benchmarks open its pause menu
// (key 3) and measure the frames of a screen with a dialog over the blurred backdrop.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "BenchKit.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"

namespace Bench {

// SDL in a window rather than offscreen, with or without the backend's leaving out of unchanged
// frames; no vsync, so a frame costs what it draws.
struct WindowOptions {
  bool window = false;
  bool skipUnchangedFrames = false;
};

class DialogScreen {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;

  DialogScreen(bool sdl, int width, int height, WindowOptions options = {}) : data_(BenchKit::TempFolder("dialog")) {
    Engine::HostConfig config = BenchKit::PackHost(data_);
    if (sdl) {
      Engine::SdlBackendConfig sc;
      sc.offscreen = !options.window;
      sc.skipUnchangedFrames = options.skipUnchangedFrames;
      sc.vsync = false;
      sc.width = width;
      sc.height = height;
      sdl_ = BenchKit::UseSdl(config, sc, error_);
      if (!sdl_) return;
    } else {
      BenchKit::UseHeadless(config, width, height);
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
  std::filesystem::path data_;
  std::string error_;
  Engine::SdlBackend* sdl_ = nullptr;
  std::unique_ptr<Engine::Host> host_;
};

}  // namespace Bench
