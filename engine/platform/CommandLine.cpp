#include "engine/platform/CommandLine.h"

#include <charconv>
#include <mutex>

#include "engine/platform/Files.h"

namespace Engine {

namespace {

struct Arguments {
  std::mutex mutex;
  bool set = false;
  std::vector<std::string> args;
};

Arguments& State() {
  static Arguments arguments;
  return arguments;
}

// Far above the kernel's own limit on the arguments.
constexpr std::size_t kMaxCommandLineBytes = std::size_t{4} << 20;

std::vector<std::string> ReadFromKernel() {
  std::vector<std::string> args;
  auto text = Files::ReadAllText("/proc/self/cmdline", kMaxCommandLineBytes);
  if (!text) return args;
  const std::string& bytes = text.Value();
  // Each argument ends with a NUL.
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') {
      args.emplace_back(bytes, start, i - start);
      start = i + 1;
    }
  }
  if (start < bytes.size()) args.emplace_back(bytes, start);
  return args;
}

}  // namespace

void CommandLine::Set(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  Set(std::move(args));
}

void CommandLine::Set(std::vector<std::string> args) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.args = std::move(args);
  s.set = true;
}

std::vector<std::string> CommandLine::GetArgs() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.set) {
    s.args = ReadFromKernel();
    s.set = true;
  }
  return s.args;
}

bool CommandLine::GetHasArg(std::string_view name) { return GetHasArg(GetArgs(), name); }
std::optional<std::string> CommandLine::GetValue(std::string_view name) { return GetValue(GetArgs(), name); }
std::optional<int> CommandLine::GetIntValue(std::string_view name) { return GetIntValue(GetArgs(), name); }

bool CommandLine::GetHasArg(const std::vector<std::string>& args, std::string_view name) {
  for (std::size_t i = 1; i < args.size(); ++i)
    if (args[i] == name) return true;
  return false;
}

std::optional<std::string> CommandLine::GetValue(const std::vector<std::string>& args, std::string_view name) {
  // The last one wins, as a later option overrides an earlier one in a script.
  for (std::size_t i = args.size(); i-- > 1;)
    if (args[i] == name) return i + 1 < args.size() ? std::optional<std::string>(args[i + 1]) : std::nullopt;
  return std::nullopt;
}

std::optional<int> CommandLine::GetIntValue(const std::vector<std::string>& args, std::string_view name) {
  auto text = GetValue(args, name);
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace Engine
