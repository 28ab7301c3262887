#include "Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace App {

namespace {
// A frame step outside these makes a run that never ends (a step too small to move the clock) or
// skips whole seconds of game time per frame.
constexpr double kMinFixedDt = 1e-4;
constexpr double kMaxFixedDt = 1;

// A finite number, all of `s` ("nan" and "inf" are not).
bool ToDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}
bool ToLong(const std::string& s, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtol(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}
}  // namespace

const char* Usage() {
  return "usage: seekscape [options] [game arguments]\n"
         "With neither --headless nor --offscreen it opens a window and plays in real time.\n"
         "  --data-dir DIR       persistent-data folder (default: the XDG data folder)\n"
         "  --content DIR        content pack (default: 'content' beside the binary)\n"
         "  --headless           no window, no sound\n"
         "  --offscreen          render without a window (no display needed)\n"
         "  --mobile             the phone and tablet variants, with touch input\n"
         "  --fixed-dt S         advance the clock by S seconds each frame (0.0001 to 1)\n"
         "  --frames N           quit after N frames\n"
         "  --seconds S          quit after S seconds of the clock (finite, 0 or more)\n"
         "  --screenshot PATH    write a PNG of the last frame at quit\n"
         "  --input-script FILE  play timed pointer and key events\n"
         "  --seed N             seed the random sources (0 to 4294967295): a level's choices repeat\n"
         "  --scene NAME         open this scene first\n"
         "game arguments: --log-level LEVEL, -screen-width N, -screen-height N (also the first\n"
         "  window size; else the window's last size, else 1280 x 800)\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  auto need = [&](std::size_t& i, const std::string& name) -> const std::string* {
    if (i + 1 >= args.size()) {
      r.error = name + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  for (std::size_t i = 1; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offscreen") {
      o.offscreen = true;
    } else if (a == "--mobile") {
      o.mobile = true;
    } else if (a == "--data-dir" || a == "--content" || a == "--screenshot" || a == "--input-script" || a == "--scene") {
      const std::string* v = need(i, a);
      if (!v) break;
      if (v->empty()) {
        r.error = a + " needs a value";
        break;
      }
      if (a == "--data-dir") o.dataDir = *v;
      if (a == "--content") o.contentDir = *v;
      if (a == "--screenshot") o.screenshot = *v;
      if (a == "--input-script") o.inputScript = *v;
      if (a == "--scene") o.scene = *v;
    } else if (a == "--fixed-dt" || a == "--seconds") {
      const std::string* v = need(i, a);
      double d = 0;
      if (!v) break;
      if (a == "--fixed-dt" && !(ToDouble(*v, d) && d >= kMinFixedDt && d <= kMaxFixedDt)) {
        r.error = a + ": '" + *v + "' is not a number of seconds from 0.0001 to 1";
        break;
      }
      if (a == "--seconds" && !(ToDouble(*v, d) && d >= 0)) {
        r.error = a + ": '" + *v + "' is not a finite number of seconds, 0 or more";
        break;
      }
      if (a == "--fixed-dt") o.fixedDt = d;
      if (a == "--seconds") o.seconds = d;
    } else if (a == "--frames" || a == "--seed") {
      const std::string* v = need(i, a);
      long n = 0;
      if (!v) break;
      if (!ToLong(*v, n) || n < 0 || (a == "--seed" && n > 0xFFFFFFFFL)) {
        r.error = a + ": '" + *v + "' is not a valid whole number";
        break;
      }
      if (a == "--frames") o.frames = n;
      if (a == "--seed") o.seed = static_cast<unsigned>(n);
    } else if (a == "-screen-width" || a == "-screen-height") {
      // The game reads these itself; the first window takes its size from them too.
      long n = 0;
      if (i + 1 < args.size() && ToLong(args[i + 1], n) && n > 0 && n < 100000) {
        (a == "-screen-width" ? o.width : o.height) = static_cast<int>(n);
        ++i;
      }
    }
    // Anything else belongs to the game.
  }
  return r;
}

}  // namespace App
