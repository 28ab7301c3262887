#pragma once
// Severity of a log event, in rising order.
#include <string>
#include <string_view>

namespace Engine::Log {

enum class LogLevel { Verbose = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, Fatal = 5 };

// The full name ("Information"); found by argument-dependent lookup, so a level prints by name.
std::string_view ToString(LogLevel level);

// A level as an output template shows it: "u3" gives "INF", "w3" "inf", "t3" "Inf"; a width of 1
// to 4 picks the fixed abbreviation of that width, no width or a wider one the full name in that
// case; no format at all gives the full name as it is.
std::string FormatLevel(LogLevel level, std::string_view format);

}  // namespace Engine::Log
