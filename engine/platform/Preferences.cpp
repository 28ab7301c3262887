#include "engine/platform/Preferences.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/authoring/JsonText.h"
#include "engine/platform/Files.h"

namespace Engine {

namespace {

std::atomic<Preferences*> current{nullptr};

// The shortest text that reads back as the same float, so 0.1f is stored as 0.1 and not as the
// double 0.10000000149011612.
double StoredFloat(float value) {
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec == std::errc()) {
    double shortest = 0;
    auto parsed = std::from_chars(text, end, shortest);
    if (parsed.ec == std::errc() && static_cast<float>(shortest) == value) return shortest;
  }
  return static_cast<double>(value);
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder, WarningHandler onWarning)
    : folder_(std::move(folder)), onWarning_(std::move(onWarning)) {
  Load();
}

Preferences::~Preferences() {
  Preferences* self = this;
  current.compare_exchange_strong(self, nullptr);
  if (GetHasUnsavedChanges()) Save();
}

void Preferences::Load() {
  const std::filesystem::path file = FilePath();
  if (!Files::Exists(file)) return;  // the first run
  auto text = Files::ReadAllText(file, kMaxFileBytes);
  if (!text) {
    Warn("cannot read preferences, starting with none: " + text.Error());
    return;
  }
  // A number out of range reads as null and is dropped with the other entries that are not ours.
  auto parsed = Authoring::ParseJsonText(text.Value(), file.string());
  if (!parsed.Ok() || !parsed.value.is_object()) {
    // Kept beside, as the player files are: the next save would destroy what may still be mended.
    const auto aside = Files::SetAsideDamagedFile(file);
    Warn("preferences file '" + file.string() + "' is damaged, starting with none" +
         (parsed.Ok() ? std::string() : " (" + parsed.error + ")") + "; " +
         (aside ? "kept as '" + aside.Value().string() + "'" : aside.Error()));
    return;
  }
  const nlohmann::json& root = parsed.value;
  int skipped = 0;
  for (auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      // Unsigned and signed integers both land here; only those an int can hold are ours.
      const bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                            : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (fits) values_[key] = static_cast<int>(value.get<std::int64_t>());
      else ++skipped;
    } else if (value.is_number_float()) {
      // Converting a double beyond float's range is undefined; such a number was never ours.
      const double d = value.get<double>();
      if (std::abs(d) <= std::numeric_limits<float>::max()) values_[key] = static_cast<float>(d);
      else ++skipped;
    } else {
      ++skipped;
    }
  }
  if (skipped > 0)
    Warn("preferences file '" + file.string() + "' has " + std::to_string(skipped) +
         " entries that are not an int, float or string; they were dropped");
}

void Preferences::SetInt(std::string_view key, int value) {
  std::lock_guard lock(mutex_);
  values_[std::string(key)] = value;
  dirty_ = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  values_[std::string(key)] = value;
  dirty_ = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  values_[std::string(key)] = std::string(value);
  dirty_ = true;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Preferences::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  dirty_ = true;
}

bool Preferences::Save() {
  std::string failure;
  {
    std::lock_guard lock(mutex_);
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
      if (const int* i = std::get_if<int>(&value)) root[key] = *i;
      // JSON has no infinities or NaN; such a value lives for this run only.
      else if (const float* f = std::get_if<float>(&value)) { if (std::isfinite(*f)) root[key] = StoredFloat(*f); }
      else root[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a string is written replaced rather than making the whole save fail.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    auto folderMade = Files::CreateDirectories(folder_);
    auto written = folderMade ? Files::WriteAllTextAtomic(FilePath(), text) : folderMade;
    if (written) {
      dirty_ = false;
      return true;
    }
    failure = "cannot save preferences: " + written.Error();
  }
  Warn(std::move(failure));
  return false;
}

bool Preferences::GetHasUnsavedChanges() const {
  std::lock_guard lock(mutex_);
  return dirty_;
}

std::string Preferences::LastWarning() const {
  std::lock_guard lock(mutex_);
  return lastWarning_;
}

void Preferences::SetWarningHandler(WarningHandler onWarning) {
  std::lock_guard lock(mutex_);
  onWarning_ = std::move(onWarning);
}

void Preferences::Warn(std::string message) {
  WarningHandler handler;
  {
    std::lock_guard lock(mutex_);
    lastWarning_ = message;
    handler = onWarning_;
  }
  // Outside the lock: the handler may read the store.
  if (handler) handler(message);
}

bool Preferences::GetHasCurrent() { return current.load() != nullptr; }

Preferences& Preferences::Current() {
  Preferences* p = current.load();
  if (!p) throw std::logic_error("no preferences store is installed");
  return *p;
}

void Preferences::SetCurrent(Preferences* preferences) { current.store(preferences); }

}  // namespace Engine
