#pragma once
// How log values print: the conventions of the .NET runtime under the invariant culture, which the
// game's log lines follow (True/False, shortest round-trip doubles, "N0"-style number formats,
// "HH:mm:ss"-style time formats).
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Log {

class LogValue;

namespace Format {

// Shortest text that reads back as the same double, in the .NET-style round-trip layout: "0.1",
// "1E+15", "1E-05", "-0", "NaN", "Infinity".
void AppendDouble(double value, std::string& out);

// A standard numeric format (N, F, D, X, P, E, G, R with an optional precision, either case) or a
// custom one made of 0 # , . only. False when the format does not apply (D or X of a double, any
// other pattern); the caller then prints the value plainly. Midpoints round away from zero.
bool TryAppendInteger(std::int64_t value, std::string_view format, std::string& out);
bool TryAppendDouble(double value, std::string_view format, std::string& out);

// Text in double quotes, inner quotes escaped with a backslash.
void AppendQuoted(std::string_view text, std::string& out);

// A value as a message shows it. `literal` prints text without quotes; structured values print as
// compact JSON; `format` applies to numbers (and "l" to text).
void AppendValue(const LogValue& value, std::string_view format, bool literal, std::string& out);

// A point in time in local time, by a .NET date-time format: custom patterns (yyyy MM dd HH hh mm ss
// fff tt zzz, quoted literals, backslash escapes) or the standard letters o s T t d D G g. An empty
// format gives "yyyy-MM-dd HH:mm:ss.fff zzz".
void AppendTimestamp(std::chrono::system_clock::time_point time, std::string_view format, std::string& out);

}  // namespace Format
}  // namespace Engine::Log
