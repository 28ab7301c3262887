#include "engine/log/LogLevel.h"

#include <array>
#include <cctype>

namespace Engine::Log {

namespace {

constexpr std::array<std::string_view, 6> kNames = {"Verbose", "Debug", "Information", "Warning", "Error", "Fatal"};
// Abbreviations of width 1 to 4, upper case; other cases are derived from these.
constexpr std::array<std::array<std::string_view, 4>, 6> kShort = {{
    {"V", "VB", "VRB", "VERB"},
    {"D", "DE", "DBG", "DBUG"},
    {"I", "IN", "INF", "INFO"},
    {"W", "WN", "WRN", "WARN"},
    {"E", "ER", "ERR", "EROR"},
    {"F", "FA", "FTL", "FATL"},
}};

std::size_t IndexOf(LogLevel level) {
  const auto i = static_cast<std::size_t>(level);
  return i < kNames.size() ? i : 2;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  const auto i = static_cast<std::size_t>(level);
  return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

std::string FormatLevel(LogLevel level, std::string_view format) {
  const std::size_t i = IndexOf(level);
  if (format.empty()) return std::string(kNames[i]);
  const char style = format.front();
  if (style != 'u' && style != 'w' && style != 't') return std::string(kNames[i]);
  int width = 0;
  for (char c : format.substr(1)) {
    if (c < '0' || c > '9') return std::string(kNames[i]);
    width = width * 10 + (c - '0');
    if (width > 100) break;
  }
  std::string text = (width >= 1 && width <= 4) ? std::string(kShort[i][width - 1]) : std::string(kNames[i]);
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (style == 'u' || (style == 't' && k == 0))
      text[k] = static_cast<char>(std::toupper(c));
    else
      text[k] = static_cast<char>(std::tolower(c));
  }
  return text;
}

}  // namespace Engine::Log
