#pragma once
// The engine's folders. The app sets them at start-up from its options; everything else reads them.
//   persistent-data folder: the player's files (profiles, settings, progress, prefs.json). From
//     `--data-dir DIR`, else $XDG_DATA_HOME/seekscape, else ~/.local/share/seekscape.
//   data folder: the content pack (`--content DIR`, default "content" under the working folder).
//   streaming-assets folder: <data folder>/StreamingAssets, files read as they are (localization.csv).
// The folders are not created here; whoever writes a file makes its folder.
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class Paths {
 public:
  static std::filesystem::path PersistentDataPath();
  static std::filesystem::path DataPath();
  static std::filesystem::path StreamingAssetsPath();
  // Where the console log is written; empty while no log file is kept.
  static std::filesystem::path ConsoleLogPath();
  // The folder of the running executable, absolute; empty when the system can't say.
  static std::filesystem::path ApplicationFolder();

  static void SetPersistentDataPath(const std::filesystem::path& folder);
  static void SetDataPath(const std::filesystem::path& contentFolder);
  static void SetConsoleLogPath(const std::filesystem::path& file);

  // Reads `--data-dir DIR` and `--content DIR` from the arguments (program first); a missing
  // option leaves that folder as it is. Relative folders are made absolute against the working
  // folder at the time of the call, so a later change of working folder does not move them.
  static void Configure(const std::vector<std::string>& args);

  // The platform's default for the persistent-data folder, from the environment as it is now.
  static std::filesystem::path DefaultPersistentDataPath();
};

}  // namespace Engine
