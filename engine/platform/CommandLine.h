#pragma once
// The process's command line as the system reads it: the program first, then each argument.
// Until the app hands over main's arguments it is read from the kernel (/proc/self/cmdline).
// The game reads "--log-level NAME", "-screen-width N" and "-screen-height N" from it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CommandLine {
 public:
  static void Set(int argc, const char* const* argv);
  static void Set(std::vector<std::string> args);
  static std::vector<std::string> GetArgs();

  // True when an argument equals `name` exactly (not as part of a longer argument).
  static bool GetHasArg(std::string_view name);
  // The argument after the last `name`; none when `name` is absent or is the last argument.
  static std::optional<std::string> GetValue(std::string_view name);
  // The value as a whole decimal number; none when absent or not a number in int's range.
  static std::optional<int> GetIntValue(std::string_view name);

  // The same look-ups on a list of arguments whose first entry is the program.
  static bool GetHasArg(const std::vector<std::string>& args, std::string_view name);
  static std::optional<std::string> GetValue(const std::vector<std::string>& args, std::string_view name);
  static std::optional<int> GetIntValue(const std::vector<std::string>& args, std::string_view name);
};

}  // namespace Engine
