#pragma once
// The desktop screen-mode policy: the target size for full screen and for a window, the player's
// full-screen size kept in the preferences, the start-up test of the full-screen aspect ratio
// against the supported ratios, and applying a size and mode with the frame waits the engine
// needs. Phones and tablets use none of this.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {

class ResolutionManager : public Engine::Component {
 public:
  class DesktopResolution {
   public:
    constexpr DesktopResolution(int width, int height) : width_(width), height_(height) {}
    constexpr int Width() const { return width_; }
    constexpr int Height() const { return height_; }
    float AspectRatio() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // "{0} x {1} {2}": width, height, ratio.
    std::string ToString() const;
    constexpr bool operator==(const DesktopResolution&) const = default;

   private:
    int width_;
    int height_;
  };

  // Preference keys of the player's full-screen size.
  static constexpr const char* FullScreenWidthKey = "fullscreen.width";
  static constexpr const char* FullScreenHeightKey = "fullscreen.height";

  // The size to use for full screen (the stored one) or for a window (the table's best fit for
  // this monitor); "-screen-width" / "-screen-height" on the command line keep the current
  // screen's width / height.
  static DesktopResolution GetResolution(bool isFullScreen);
  // Switches the mode, then asks for the size, each followed by two end-of-frame waits. A
  // cancelled token ends it, checked before the mode change and before the size request.
  Engine::Task<void> SetResolution(int width, int height, bool isFullScreen, Engine::CancellationToken cancellation);
  // The engine's default window size, in full screen.
  Engine::Task<void> SetDefaultResolution(Engine::CancellationToken cancellation);
  // In full screen, stores the current size as the player's full-screen size; in a window nothing.
  static void SetFullScreenResolution();
  // True when the screen's ratio is none of the supported ones; hands back the ratio.
  bool GetIsNotSupportedRatio(float& currentRatio) const;

  // The windowed-size table, in its order.
  static const std::vector<DesktopResolution>& Resolutions();

  const std::vector<Engine::Vector2>& SupportedAspectRatios() const { return supportedAspectRatios_; }
  void SetSupportedAspectRatios(std::vector<Engine::Vector2> value) { supportedAspectRatios_ = std::move(value); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  static DesktopResolution GetFullScreenResolution();
  static DesktopResolution GetResolution4Windowed(const DesktopResolution& currentResolution);
  // None when the monitor lists no modes.
  static bool GetMaxWindowSize(const std::vector<DesktopResolution>& monitorModes, DesktopResolution& maxWindowSize);
  static DesktopResolution GetDefaultResolution();
  bool GetIsSupportedRatio(float currentRatio) const;

  static const std::shared_ptr<Loomlog::ILog> log;
  // Each entry is a ratio x:y (16:9, 16:10); scene data.
  std::vector<Engine::Vector2> supportedAspectRatios_;
};

}  // namespace Core
