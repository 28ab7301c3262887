#include "engine/text/Format.h"

#include "engine/text/Unicode.h"
#include "engine/text/detail/Formatting.h"

namespace Engine::Text {
namespace {

// Limits on an item's index and alignment, so a malformed format cannot ask for a huge pad.
constexpr int kIndexLimit = 1'000'000;
constexpr int kWidthLimit = 1'000'000;

Detail::IntegerValue SignedValue(std::int64_t v, bool narrow) {
  Detail::IntegerValue out;
  out.negative = v < 0;
  out.magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  out.bits = static_cast<std::uint64_t>(v);
  out.narrow = narrow;
  return out;
}

void AppendValue(std::string& out, const FormatArg& arg, std::string_view format, const NumberFormat& nf,
                 const DateTimeFormat& dates) {
  switch (arg.GetKind()) {
    case FormatArg::Kind::Null: return;
    case FormatArg::Kind::Int: Detail::AppendInteger(out, SignedValue(arg.Int(), arg.GetIsNarrow()), format, nf); return;
    case FormatArg::Kind::UInt: {
      Detail::IntegerValue v;
      v.magnitude = v.bits = arg.UInt();
      v.narrow = arg.GetIsNarrow();
      Detail::AppendInteger(out, v, format, nf);
      return;
    }
    case FormatArg::Kind::Double: Detail::AppendFloating(out, arg.Double(), false, format, nf); return;
    case FormatArg::Kind::Float: Detail::AppendFloating(out, arg.Float(), true, format, nf); return;
    // Texts and booleans take no format.
    case FormatArg::Kind::Bool: out += arg.Bool() ? "True" : "False"; return;
    case FormatArg::Kind::String: out += arg.String(); return;
    case FormatArg::Kind::DateTime: Detail::AppendDateTime(out, arg.Date(), format, dates); return;
  }
}

[[noreturn]] void Malformed(std::string_view format, std::size_t at, const char* what) {
  throw FormatError("malformed format string at " + std::to_string(at) + " (" + what + "): \"" +
                    std::string(format) + "\"");
}

void AppendComposite(std::string& out, const NumberFormat& nf, const DateTimeFormat& dates, std::string_view format,
                     std::span<const FormatArg> args) {
  const std::size_t len = format.size();
  std::size_t pos = 0;
  while (true) {
    // Literal text up to the next item.
    while (pos < len) {
      const char ch = format[pos];
      if (ch == '}') {
        if (pos + 1 < len && format[pos + 1] == '}') {
          out += '}';
          pos += 2;
          continue;
        }
        Malformed(format, pos, "'}' without '{'; write '}}' for a brace");
      }
      if (ch == '{') {
        if (pos + 1 < len && format[pos + 1] == '{') {
          out += '{';
          pos += 2;
          continue;
        }
        break;
      }
      out += ch;
      ++pos;
    }
    if (pos >= len) return;

    const std::size_t itemStart = pos;
    ++pos;  // '{'
    if (pos >= len || format[pos] < '0' || format[pos] > '9') Malformed(format, itemStart, "expected an index");
    int index = 0;
    while (pos < len && format[pos] >= '0' && format[pos] <= '9') {
      index = index * 10 + (format[pos] - '0');
      if (index >= kIndexLimit) Malformed(format, itemStart, "index too large");
      ++pos;
    }
    if (static_cast<std::size_t>(index) >= args.size())
      throw FormatError("format item {" + std::to_string(index) + "} has no argument (" + std::to_string(args.size()) +
                        " given): \"" + std::string(format) + "\"");
    while (pos < len && format[pos] == ' ') ++pos;

    bool leftAlign = false;
    int width = 0;
    if (pos < len && format[pos] == ',') {
      ++pos;
      while (pos < len && format[pos] == ' ') ++pos;
      if (pos < len && format[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (pos >= len || format[pos] < '0' || format[pos] > '9') Malformed(format, itemStart, "expected an alignment");
      while (pos < len && format[pos] >= '0' && format[pos] <= '9') {
        width = width * 10 + (format[pos] - '0');
        if (width >= kWidthLimit) Malformed(format, itemStart, "alignment too large");
        ++pos;
      }
      while (pos < len && format[pos] == ' ') ++pos;
    }

    std::string_view itemFormat;
    if (pos < len && format[pos] == ':') {
      const std::size_t start = ++pos;
      while (pos < len && format[pos] != '}') {
        if (format[pos] == '{') Malformed(format, itemStart, "'{' inside a format");
        ++pos;
      }
      itemFormat = format.substr(start, pos - start);
    }
    if (pos >= len || format[pos] != '}') Malformed(format, itemStart, "unclosed format item");
    ++pos;  // '}'

    const std::size_t valueStart = out.size();
    AppendValue(out, args[static_cast<std::size_t>(index)], itemFormat, nf, dates);
    if (width > 0) {
      const std::size_t written = Utf16Length(std::string_view(out).substr(valueStart));
      if (written < static_cast<std::size_t>(width)) {
        const std::size_t pad = static_cast<std::size_t>(width) - written;
        if (leftAlign)
          out.append(pad, ' ');
        else
          out.insert(valueStart, pad, ' ');
      }
    }
  }
}

}  // namespace

void AppendFormatArgs(std::string& out, const Culture& culture, std::string_view format,
                      std::span<const FormatArg> args) {
  AppendComposite(out, culture.GetNumberFormat(), culture.GetDateTimeFormat(), format, args);
}

std::string FormatArgs(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  AppendFormatArgs(out, culture, format, args);
  return out;
}

std::string FormatArgs(const NumberFormat& numbers, std::string_view format, std::span<const FormatArg> args) {
  const Culture dates = Culture::Current();
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  AppendComposite(out, numbers, dates.GetDateTimeFormat(), format, args);
  return out;
}

std::string ToString(const FormatArg& value, std::string_view format, const Culture& culture) {
  std::string out;
  AppendValue(out, value, format, culture.GetNumberFormat(), culture.GetDateTimeFormat());
  return out;
}

std::string ToString(const FormatArg& value, std::string_view format, const NumberFormat& numbers) {
  std::string out;
  if (value.GetKind() == FormatArg::Kind::DateTime)
    AppendValue(out, value, format, numbers, Culture::Current().GetDateTimeFormat());
  else
    AppendValue(out, value, format, numbers, Culture::Invariant().GetDateTimeFormat());
  return out;
}

std::string ToString(const FormatArg& value, std::string_view format) {
  return ToString(value, format, Culture::Current());
}

}  // namespace Engine::Text
