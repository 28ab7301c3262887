/*
 * Scans JSON text before it is parsed and words the messages about it. CheckJsonText walks the raw
 * bytes once, stopping at nesting that is too deep and blanking numbers too large for a double,
 * which Overflows tells from those too small. The parser then reads the patched copy, or the text
 * itself when nothing was patched. If it throws, DescribeJsonError turns the exception into a file
 * position through PositionOf.
 */
#include "engine/authoring/JsonText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine::Authoring {

TextPosition PositionOf(std::string_view text, std::size_t byteOffset) {
  TextPosition p;
  const std::size_t end = std::min(byteOffset, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

std::string JsonFieldError::ToString() const { return fmt::format("{}:{}:{}: {}", file, at.line, at.column, what); }

namespace Detail {

namespace {

// Field errors kept in full; a text with more gets one line for the rest.
constexpr std::size_t kFieldErrorsKept = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number token that a double cannot hold is too large (not merely too small, which reads
// as zero): its decimal exponent, counted from the first significant digit, is positive.
bool Overflows(std::string_view token) {
  std::size_t i = token.empty() || token[0] != '-' ? 0 : 1;
  // Ends as the place of the decimal point relative to the first significant digit: 123.4 gives 3,
  // 0.00123 gives -2, and 0.00123e5 gives -2 + 5 = 3.
  long long magnitude = 0;
  bool significant = false;
  for (; i < token.size() && IsDigit(token[i]); ++i) {
    if (token[i] != '0') significant = true;
    if (significant) ++magnitude;
  }
  if (i < token.size() && token[i] == '.') {
    for (++i; i < token.size() && IsDigit(token[i]); ++i) {
      if (significant) continue;
      if (token[i] != '0') significant = true;
      else --magnitude;
    }
  }
  if (!significant) return false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    const bool negative = i < token.size() && token[i] == '-';
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
    long long exponent = 0;
    // The cap keeps an exponent of very many digits from overflowing the sum.
    for (; i < token.size() && IsDigit(token[i]); ++i) exponent = std::min(exponent * 10 + (token[i] - '0'), 1000000LL);
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude > 0;
}

}  // namespace

// True means the nesting is within the limit, not that the text is valid JSON: mismatched brackets
// are left for the parser.
bool CheckJsonText(std::string_view text, std::string_view fileName, std::string& patched, std::string& error,
                   std::vector<JsonFieldError>& fieldErrors) {
  // Line and column are counted as the scan goes, so many messages cost no rescans.
  int line = 1;
  std::size_t lineStart = 0;
  const auto where = [&](std::size_t at) {
    return fmt::format("{}:{}:{}", fileName, line, at - lineStart + 1);
  };
  std::size_t outOfRange = 0;
  int depth = 0;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      lineStart = ++i;
    } else if (c == '"') {
      // Brackets and digits inside a string must not count. The character after a backslash is
      // skipped, so an escaped quote does not end the string. An unclosed string stops at the
      // newline, which the main loop then counts.
      for (++i; i < n && text[i] != '"' && text[i] != '\n'; ++i)
        if (text[i] == '\\') ++i;
      if (i < n && text[i] == '"') ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      for (i += 2; i < n && !(text[i] == '*' && i + 1 < n && text[i + 1] == '/'); ++i)
        if (text[i] == '\n') {
          ++line;
          lineStart = i + 1;
        }
      i = std::min(i + 2, n);
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) {
        error = fmt::format("{}: nested deeper than {} levels", where(i), kMaxJsonDepth);
        return false;
      }
      ++i;
    } else if (c == '}' || c == ']') {
      // A surplus closer must not take the depth below zero, or later brackets could nest past the
      // limit unnoticed.
      if (depth > 0) --depth;
      ++i;
    } else if (c == '-' || IsDigit(c)) {
      const std::size_t start = i;
      while (i < n && (IsDigit(text[i]) || text[i] == '.' || text[i] == 'e' || text[i] == 'E' || text[i] == '+' ||
                       text[i] == '-'))
        ++i;
      const std::string_view token = text.substr(start, i - start);
      double value = 0;
      const auto parsed = std::from_chars(token.data(), token.data() + token.size(), value);
      // Every token past a double's range is longer than "null", so blanking keeps offsets.
      if (parsed.ec == std::errc::result_out_of_range && Overflows(token) && token.size() >= 4) {
        // The copy is made at the first bad number and shared by later ones. 1e400 becomes null
        // and one space, so `start` fits both texts.
        if (patched.empty()) patched.assign(text);
        patched.replace(start, token.size(), "null" + std::string(token.size() - 4, ' '));
        if (++outOfRange <= kFieldErrorsKept) {
          const std::string shown = token.size() > 40 ? std::string(token.substr(0, 40)) + "..." : std::string(token);
          fieldErrors.push_back({std::string(fileName), {line, static_cast<int>(start - lineStart) + 1},
                                 "the number " + shown + " is out of range; the field keeps its default"});
        }
      }
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      while (i < n && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z') || IsDigit(text[i])))
        ++i;
    } else {
      ++i;
    }
  }
  // With 13 such numbers the list holds ten full entries and one for the other 3, placed at the
  // end of the text; all 13 are blanked.
  if (outOfRange > kFieldErrorsKept)
    fieldErrors.push_back({std::string(fileName), {line, static_cast<int>(n - lineStart) + 1},
                           fmt::format("and {} more numbers out of range", outOfRange - kFieldErrorsKept)});
  return true;
}

std::string DescribeJsonError(std::string_view text, std::string_view fileName, const std::exception& e) {
  std::size_t byte = 0;
  // Other exceptions carry no byte and are reported at 1:1.
  if (const auto* p = dynamic_cast<const nlohmann::json::parse_error*>(&e)) byte = p->byte;
  // The parser's byte is one past the offending character.
  const auto pos = PositionOf(text, byte > 0 ? byte - 1 : 0);
  std::string what = e.what();
  if (auto k = what.find("parse error"); k != std::string::npos) what = what.substr(k);
  return fmt::format("{}:{}:{}: {}", fileName, pos.line, pos.column, what);
}

}  // namespace Detail

}  // namespace Engine::Authoring
