/*
 * Looks up a named entry, parses its text default by the entry's type and, when a live source is
 * given, asks that source with the parsed default. A failure at any step ends in the empty
 * variant, so callers have one "none" to test for. The parsers are strict about the whole text,
 * apart from blanks at either end.
 */
#include "game/Monetization/Impl/Tovimar/RemoteConfig.h"

#include <charconv>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(Monetization::Impl::Tovimar::RemoteConfig, "Tovimar.RemoteConfig");

namespace Monetization::Impl::Tovimar {

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// Only `a` is folded to lower case, so `b` must already be lower case: "TRUE" matches "true", but
// nothing could match a `b` of "True". The folding covers A to Z and does not depend on the
// locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<bool> RemoteConfig::ParseBool(std::string_view text) {
  const std::string_view t = Trimmed(text);
  if (EqualsIgnoringCase(t, "true")) return true;
  if (EqualsIgnoringCase(t, "false")) return false;
  return std::nullopt;
}

std::optional<std::int64_t> RemoteConfig::ParseLong(std::string_view text) {
  std::string_view t = Trimmed(text);
  // from_chars takes a minus but not a plus.
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    // A second sign is refused here, because from_chars would take the minus of "+-5" and return
    // -5.
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // from_chars stops at the first character it can't use, so "12x" parses as 12 with `end` on the
  // x; the comparison refuses it. 9223372036854775808, one above the maximum, fails through
  // `error`.
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

// The pointer leads into remoteConfigParams and dangles once that vector is reloaded or grows.
// With duplicate names the later entries are never reached.
const RemoteConfig::RemoteConfigParam* RemoteConfig::GetParam(std::string_view name) const {
  for (const RemoteConfigParam& param : remoteConfigParams)
    if (param.name == name) return &param;
  return nullptr;
}

RemoteConfigValue RemoteConfig::GetValue(const RemoteConfigParam& param, IRemoteValues* live) {
  if (param.type == "bool") {
    const std::optional<bool> parsed = ParseBool(param.value);
    if (!parsed) return {};
    return live ? live->GetBooleanValue(param.name, *parsed) : *parsed;
  }
  if (param.type == "long") {
    const std::optional<std::int64_t> parsed = ParseLong(param.value);
    if (!parsed) return {};
    return live ? live->GetLongValue(param.name, *parsed) : *parsed;
  }
  // Text needs no parsing, so even an empty default is a value here, unlike for the other two
  // types.
  if (param.type == "string") {
    if (!live) return param.value;
    std::optional<std::string> text = live->GetStringValue(param.name, param.value);
    if (!text) return {};
    return std::move(*text);
  }
  // Type names are compared exactly: "Bool" or "int" ends here.
  return {};
}

RemoteConfigValue RemoteConfig::GetValue(std::string_view name, IRemoteValues* live) const {
  const RemoteConfigParam* param = GetParam(name);
  return param ? GetValue(*param, live) : RemoteConfigValue{};
}

void RemoteConfig::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRecords(data, "remoteConfigParams", "remote values", remoteConfigParams,
                  [&ctx](const nlohmann::json& entry, RemoteConfigParam& param) {
                    ctx.Read(entry, "name", param.name);
                    ctx.Read(entry, "value", param.value);
                    ctx.Read(entry, "type", param.type);
                  });
}

std::string ToString(const RemoteConfigValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  if (const std::int64_t* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  return "none";
}

}  // namespace Monetization::Impl::Tovimar
