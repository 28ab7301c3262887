#include "engine/log/StackTrace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>

#include "engine/log/LogEvent.h"

namespace Engine::Debug {

std::string CaptureStackTrace(int skipFrames) {
  std::array<void*, 64> frames{};
  const int count = ::backtrace(frames.data(), static_cast<int>(frames.size()));
  char** symbols = ::backtrace_symbols(frames.data(), count);
  std::string text;
  const int first = 1 + (skipFrames > 0 ? skipFrames : 0);
  for (int i = first; i < count; ++i) {
    text += "  at ";
    text += symbols != nullptr ? FormatStackFrame(symbols[i]) : std::string("?");
    text += '\n';
  }
  std::free(symbols);  // NOLINT: backtrace_symbols returns one malloc'ed block
  return text;
}

std::string FormatStackFrame(std::string_view line) {
  const std::size_t open = line.find('(');
  const std::size_t close = line.find(')', open == std::string_view::npos ? 0 : open);
  if (open == std::string_view::npos || close == std::string_view::npos) return std::string(line);
  const std::string_view module = line.substr(0, open);
  const std::string_view inside = line.substr(open + 1, close - open - 1);
  std::string_view address = line.substr(close + 1);
  while (!address.empty() && address.front() == ' ') address.remove_prefix(1);
  const std::size_t plus = inside.rfind('+');
  const std::string_view symbol = inside.substr(0, plus);
  const std::string_view offset = plus == std::string_view::npos ? std::string_view() : inside.substr(plus);
  std::string text;
  if (!symbol.empty()) {
    text = ::Engine::Log::Demangle(std::string(symbol).c_str());
    if (!offset.empty()) {
      text += ' ';
      text += offset;
    }
    text += " in ";
  } else if (!offset.empty()) {
    text = std::string(offset) + " in ";
  }
  text += module;
  if (!address.empty()) {
    text += ' ';
    text += address;
  }
  return text;
}

}  // namespace Engine::Debug
