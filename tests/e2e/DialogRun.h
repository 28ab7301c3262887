#pragma once
// The pieces the dialog showcase runs of the binary share: a timed input script with positions
// given for 1280 x 800 and scaled to the run's size, the offscreen run of a showcase scene with a
// fresh data folder, and the check of the screenshots it took.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RunBinary.h"

namespace E2e {

// "1280x800" at scale 1, "2560x1600" at 2.
std::string SizeName(int scale);

// An input script built in time order: each call moves the clock on by `after` seconds and
// writes one event there. Times print with two decimals.
class DialogScript {
 public:
  DialogScript(int scale, std::filesystem::path shots) : scale_(scale), shots_(std::move(shots)) {}

  // Starts a line `after` seconds on; the caller writes the event and its newline.
  std::ostringstream& At(double after);
  void Key(double after, const std::string& key) { At(after) << "key " << key << '\n'; }
  // A click at a 1280 x 800 position, scaled.
  void Click(double after, int x, int y) { At(after) << "click " << x * scale_ << ' ' << y * scale_ << '\n'; }
  // A screenshot into the shots folder; `file` names the picture with its extension.
  void Shot(double after, const std::string& file) { At(after) << "screenshot " << (shots_ / file).string() << '\n'; }
  void Quit(double after) { At(after) << "quit\n"; }
  // Lets time pass with no event.
  void Wait(double seconds) { time_ += seconds; }

  double Time() const { return time_; }
  std::string Text() const { return text_.str(); }

 private:
  int scale_;
  std::filesystem::path shots_;
  double time_ = 0;
  std::ostringstream text_;
};

struct ShowcaseRun {
  std::string scene;
  int scale = 1;
  // Ten frames a second by default: the blurred backdrop is dear to draw in software, and every
  // transition still spans a few frames.
  double fixedDt = 0.1;
  double timeoutSeconds = 120;
  // The game's own arguments, after the run's ("--tmsdk", "simulator").
  std::vector<std::string> gameArgs;
  // A window other than 1280 x 800 times the scale, when both are set.
  int width = 0;
  int height = 0;
};

// The screenshot folder of a run's data folder, made.
std::filesystem::path ShotsFolder(const std::filesystem::path& data);

// The binary on the showcase scene, offscreen with no display, at 1280 x 800 times the scale (or
// the run's own size).
RunResult RunShowcase(const ShowcaseRun& run, const std::filesystem::path& data, const std::string& script);

// Each of `files` (names in `shots`) was written and is a real picture. When the environment
// names a folder in SEEKSCAPE_SHOTS_DIR, copies go to <dir>/<area>/<sub> for people to look at
// (`sub` may be empty); the checks do not depend on them.
void CheckShots(const std::filesystem::path& shots, const std::vector<std::string>& files, const std::string& area,
                const std::string& sub);

}  // namespace E2e
