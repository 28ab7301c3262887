/*
 * Works out the engine's folders and holds them in one mutex-guarded record for the whole process.
 * A getter fills an unset folder with its default on first read and hands out a copy; a setter
 * stores an absolute path over whatever was there. Code that read a folder before Configure or a
 * setter ran keeps the old path, so the overrides belong ahead of the first reader.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/platform/CommandLine.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

struct Folders {
  std::mutex mutex;
  std::optional<fs::path> persistent;  // computed from the environment on first use
  std::optional<fs::path> data;
  fs::path consoleLog;
};

Folders& State() {
  static Folders folders;
  return folders;
}

// Anchors first, then tidies the text alone: with /home/u as working folder, a/../b becomes
// /home/u/b, and symlinks are not resolved. On an error the path stays as relative as it came.
fs::path Absolute(const fs::path& p) {
  std::error_code ec;
  fs::path result = fs::absolute(p, ec);
  return (ec ? p : result).lexically_normal();
}

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // No HOME (a service or a bare container): the password database still knows.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // A zero return with a null found means no such user. pw_dir points into buffer, so it must
  // become a path before this function ends.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}

}  // namespace

fs::path Paths::DefaultPersistentDataPath() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "seekscape";
  const fs::path home = HomeFolder();
  if (!home.empty()) return home / ".local" / "share" / "seekscape";
  return Absolute(".seekscape");
}

fs::path Paths::ApplicationFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec || !exe.is_absolute() ? fs::path() : exe.parent_path();
}

fs::path Paths::PersistentDataPath() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.persistent) s.persistent = DefaultPersistentDataPath();
  return *s.persistent;
}

fs::path Paths::DataPath() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.data) s.data = Absolute("content");
  return *s.data;
}

// Takes no lock itself: DataPath locks the same non-recursive mutex.
fs::path Paths::StreamingAssetsPath() { return DataPath() / "StreamingAssets"; }

fs::path Paths::ConsoleLogPath() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.consoleLog;
}

void Paths::SetPersistentDataPath(const fs::path& folder) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.persistent = Absolute(folder);
}

void Paths::SetDataPath(const fs::path& contentFolder) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.data = Absolute(contentFolder);
}

void Paths::SetConsoleLogPath(const fs::path& file) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Empty stays empty, since that marks that no log is kept.
  s.consoleLog = file.empty() ? fs::path() : Absolute(file);
}

void Paths::Configure(const std::vector<std::string>& args) {
  if (auto dir = CommandLine::GetValue(args, "--data-dir")) SetPersistentDataPath(*dir);
  if (auto dir = CommandLine::GetValue(args, "--content")) SetDataPath(*dir);
}

}  // namespace Engine
