#pragma once
// What the build says of itself: version, build time and configuration, read once from the text
// resource "buildmanifest" that the build writes (Resources/buildmanifest.txt: {"version": ...,
// "buildTime": ..., "buildConfiguration": ...}). A missing resource, a missing key or a damaged file leaves the
// defaults; damage is logged.
#include <memory>
#include <string>
#include <string_view>

#include "game/Loomlog/ILogFwd.h"

namespace Core {

class BuildManifest {
 public:
  static constexpr const char* ResourcePath = "buildmanifest";
  static constexpr const char* DefaultVersion = "1.0e";
  static constexpr const char* DefaultConfiguration = "debug";

  // Reads the resource "buildmanifest" of the running content pack.
  BuildManifest();
  // Reads the given text as the resource's ("": no resource).
  static BuildManifest FromText(std::string_view text);

  const std::string& BuildVersion() const { return buildVersion_; }
  const std::string& BuildTime() const { return buildTime_; }
  const std::string& BuildConfiguration() const { return buildConfiguration_; }

  // "V <version> built <time> <engine label>"; the engine label alone when the version or the time
  // is empty.
  std::string GetInfo() const;
  // The engine's product name and version.
  static std::string EngineLabel();

 private:
  struct NoResource {};
  explicit BuildManifest(NoResource);
  void Read(std::string_view text);

  static const std::shared_ptr<Loomlog::ILog> log;
  std::string buildVersion_;
  std::string buildTime_;
  std::string buildConfiguration_;
};

}  // namespace Core
