#include "tools/contentgen/core/Fields.h"

#include "tools/contentgen/core/Error.h"

namespace ContentGen {

Fields::Fields(const nlohmann::ordered_json& object, std::string origin) : object_(object), origin_(std::move(origin)) {
  if (!object_.is_object()) Fail("an entry must be a JSON object");
}

bool Fields::Has(const std::string& key) const { return object_.contains(key); }

const nlohmann::ordered_json& Fields::Raw(const std::string& key) {
  read_.insert(key);
  if (!object_.contains(key)) Fail("missing \"" + key + "\"");
  return object_.at(key);
}

std::string Fields::String(const std::string& key) {
  const nlohmann::ordered_json& value = Raw(key);
  if (!value.is_string()) Fail("\"" + key + "\" must be a string");
  return value.get<std::string>();
}

std::string Fields::String(const std::string& key, const std::string& fallback) {
  if (Has(key)) return String(key);
  read_.insert(key);
  return fallback;
}

double Fields::Number(const std::string& key, double fallback, double min, double max) {
  read_.insert(key);
  if (!Has(key)) return fallback;
  const nlohmann::ordered_json& value = object_.at(key);
  if (!value.is_number()) Fail("\"" + key + "\" must be a number");
  const double number = value.get<double>();
  if (!(number >= min && number <= max)) {
    Fail("\"" + key + "\" must be between " + std::to_string(min) + " and " + std::to_string(max));
  }
  return number;
}

int Fields::Int(const std::string& key, int fallback, int min, int max) {
  read_.insert(key);
  if (!Has(key)) return fallback;
  const nlohmann::ordered_json& value = object_.at(key);
  if (!value.is_number_integer()) Fail("\"" + key + "\" must be a whole number");
  const long long number = value.get<long long>();
  if (number < min || number > max) {
    Fail("\"" + key + "\" must be between " + std::to_string(min) + " and " + std::to_string(max));
  }
  return static_cast<int>(number);
}

bool Fields::Bool(const std::string& key, bool fallback) {
  read_.insert(key);
  if (!Has(key)) return fallback;
  const nlohmann::ordered_json& value = object_.at(key);
  if (!value.is_boolean()) Fail("\"" + key + "\" must be true or false");
  return value.get<bool>();
}

Color Fields::ColorOf(const std::string& key, const Color& fallback) {
  read_.insert(key);
  if (!Has(key)) return fallback;
  const nlohmann::ordered_json& value = object_.at(key);
  if (!value.is_string()) Fail("\"" + key + "\" must be a colour like \"#rrggbb\"");
  try {
    return ParseColor(value.get<std::string>());
  } catch (const Error& e) {
    Fail(e.what());
  }
}

std::pair<int, int> Fields::Size(const std::string& key, std::pair<int, int> fallback, int max) {
  read_.insert(key);
  if (!Has(key)) return fallback;
  const nlohmann::ordered_json& value = object_.at(key);
  const auto side = [&](const nlohmann::ordered_json& v) {
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > max) {
      Fail("\"" + key + "\" sides must be whole numbers from 1 to " + std::to_string(max));
    }
    return static_cast<int>(v.get<long long>());
  };
  if (value.is_number()) {
    const int s = side(value);
    return {s, s};
  }
  if (value.is_array() && value.size() == 2) return {side(value[0]), side(value[1])};
  Fail("\"" + key + "\" must be a number or [width, height]");
}

void Fields::CheckAllRead() const {
  for (const auto& [key, value] : object_.items()) {
    if (!read_.count(key)) Fail("unknown key \"" + key + "\"");
  }
}

void Fields::Fail(const std::string& message) const { throw Error(origin_ + ": " + message); }

}  // namespace ContentGen
