/*
 * Carries a showcase from timed script to checked pictures. The folder ShotsFolder makes has to go
 * to both the DialogScript and CheckShots, since the script writes full paths into it and the
 * check looks there by file name.
 */
#include "DialogRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iomanip>
#include <system_error>

namespace E2e {

std::string SizeName(int scale) { return std::to_string(1280 * scale) + "x" + std::to_string(800 * scale); }

// Delays add up: a click after 2.0 and another after 1.5 print 2.00 and 3.50. Only the printed
// text is rounded, so rounding errors don't build up in the clock.
std::ostringstream& DialogScript::At(double after) {
  time_ += after;
  text_ << std::fixed << std::setprecision(2) << time_ << ' ';
  return text_;
}

std::filesystem::path ShotsFolder(const std::filesystem::path& data) {
  const auto shots = data / "shots";
  std::filesystem::create_directories(shots);
  return shots;
}

RunResult RunShowcase(const ShowcaseRun& run, const std::filesystem::path& data, const std::string& script) {
  std::ostringstream dt;
  dt << run.fixedDt;
  RunOptions o;
  // A width or height set alone is ignored, and the scaled size is used.
  const bool ownSize = run.width > 0 && run.height > 0;
  o.args = {"--offscreen", "--fixed-dt", dt.str(), "--scene", run.scene, "-screen-width",
            std::to_string(ownSize ? run.width : 1280 * run.scale), "-screen-height",
            std::to_string(ownSize ? run.height : 800 * run.scale)};
  o.args.insert(o.args.end(), run.gameArgs.begin(), run.gameArgs.end());
  o.dataDir = data;
  o.inputScript = script;
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  o.timeoutSeconds = run.timeoutSeconds;
  return Run(o);
}

void CheckShots(const std::filesystem::path& shots, const std::vector<std::string>& files, const std::string& area,
                const std::string& sub) {
  std::error_code ec;
  std::filesystem::path keep;
  if (const char* dir = std::getenv("SEEKSCAPE_SHOTS_DIR"); dir && *dir) {
    keep = std::filesystem::path(dir) / area / sub;
    std::filesystem::create_directories(keep, ec);
    // A keep folder that can't be made only turns copying off; the checks still run.
    if (ec) keep.clear();
  }
  for (const std::string& name : files) {
    const auto file = shots / name;
    // Ends this function at the first missing file, before file_size could throw on it; the
    // calling test carries on.
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
    if (!keep.empty())
      std::filesystem::copy_file(file, keep / file.filename(), std::filesystem::copy_options::overwrite_existing, ec);
  }
}

}  // namespace E2e
