#pragma once
// The automation options of `seekscape`. Everything else on the command line is the game's.
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
  std::string dataDir;
  std::string contentDir;
  bool headless = false;
  bool offscreen = false;
  bool mobile = false;
  std::optional<double> fixedDt;
  std::optional<long> frames;
  std::optional<double> seconds;
  std::string screenshot;
  std::string inputScript;
  std::optional<unsigned> seed;
  std::string scene;
  int width = 0;  // -screen-width / -screen-height, read here for the first window size only
  int height = 0;
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // a bad value of an automation option
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace App
