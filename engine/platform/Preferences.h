#pragma once
// The key-value preferences store: ints, floats and strings under string keys, kept as one flat
// JSON object in "prefs.json" in a folder (the persistent-data folder in a run). The file is read
// when the store is made; Save writes it at once, atomically; unsaved changes are written when the
// store is destroyed (at quit). A damaged file gives an empty store and a warning, and is kept
// beside as "prefs.json.damaged-<YYYYMMDD-HHMMSS>". A key holds one type: reading it as another type gives the default.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// Keys the engine itself writes: the desktop backend keeps the screen as it last was (the
// window's size, the full-screen mode and the size it had in full screen), the platform the
// chosen quality level, and the next run starts with them.
namespace PreferenceKeys {
inline constexpr std::string_view ScreenWidthDefault = "Screenmanager Resolution Width Default";
inline constexpr std::string_view ScreenHeightDefault = "Screenmanager Resolution Height Default";
inline constexpr std::string_view FullScreenMode = "Screenmanager Fullscreen mode";
inline constexpr std::string_view FullScreenWidth = "Screenmanager Fullscreen Width";
inline constexpr std::string_view FullScreenHeight = "Screenmanager Fullscreen Height";
inline constexpr std::string_view QualityLevel = "Graphics Quality Level";
}  // namespace PreferenceKeys

class Preferences {
 public:
  using WarningHandler = std::function<void(const std::string&)>;
  static constexpr std::string_view FileName = "prefs.json";
  // A flat list of a few dozen values; anything this large is not ours.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  // Loads `folder`/prefs.json. `onWarning` receives each warning as it happens (the app wires it
  // to the log); it is also kept in LastWarning for callers that look afterwards.
  explicit Preferences(std::filesystem::path folder, WarningHandler onWarning = {});
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file now (creating the folder when needed). A failure is a warning and false.
  bool Save();

  std::filesystem::path FilePath() const { return folder_ / FileName; }
  bool GetHasUnsavedChanges() const;
  std::string LastWarning() const;
  void SetWarningHandler(WarningHandler onWarning);

  // The run's store, for the engine services that the system reads without injection.
  static bool GetHasCurrent();
  static Preferences& Current();  // throws std::logic_error when none is installed
  static void SetCurrent(Preferences* preferences);

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void Warn(std::string message);

  std::filesystem::path folder_;
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  WarningHandler onWarning_;
  std::string lastWarning_;
};

}  // namespace Engine
