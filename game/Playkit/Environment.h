#pragma once
// The process's command line as the game tests it.
#include <string>
#include <string_view>
#include <vector>

namespace Playkit {

class Environment {
 public:
  // True when one of the process's arguments equals `name` exactly (not inside a longer one).
  static bool GetHasArg(std::string_view name);
  // The same on a given command line, the program first.
  static bool GetHasArg(const std::vector<std::string>& commandLine, std::string_view name);
};

}  // namespace Playkit
