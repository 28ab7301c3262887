#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/contentgen/core/Color.h"

namespace ContentGen {

// Typed reads from one description entry. It remembers which keys were read, so a misspelt
// key is an error instead of a silently ignored setting.
class Fields {
 public:
  Fields(const nlohmann::ordered_json& object, std::string origin);

  const std::string& Origin() const { return origin_; }
  bool Has(const std::string& key) const;
  const nlohmann::ordered_json& Raw(const std::string& key);

  std::string String(const std::string& key);
  std::string String(const std::string& key, const std::string& fallback);
  double Number(const std::string& key, double fallback, double min, double max);
  int Int(const std::string& key, int fallback, int min, int max);
  bool Bool(const std::string& key, bool fallback);
  Color ColorOf(const std::string& key, const Color& fallback);
  // A number or a [width, height] pair.
  std::pair<int, int> Size(const std::string& key, std::pair<int, int> fallback, int max);

  // Throws when the entry has a key nothing read.
  void CheckAllRead() const;
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  const nlohmann::ordered_json& object_;
  std::string origin_;
  std::set<std::string> read_;
};

}  // namespace ContentGen
