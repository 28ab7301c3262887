#pragma once
// File helpers for the stored files of the game (profiles, settings, progress, preferences).
// Nothing here logs: each call returns its outcome and the caller logs it where it is handled.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IoResult.h"

namespace Engine::Files {

// The whole file as bytes (text files are UTF-8; no conversion is made).
IoResult<std::string> ReadAllText(const std::filesystem::path& file);

struct AtomicWriteOptions {
  // Runs after the temporary file is written and synced, before it replaces the target. Returning
  // false abandons the write as a crash there would; tests use it to show the old file survives.
  std::function<bool(const std::filesystem::path& temporaryFile)> beforeReplace;
};

// Replaces `file` so that a reader, or the next run after a crash or power loss, sees either the
// old contents whole or the new contents whole: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the target. The folder must exist.
// The new file is readable and writable by its owner only.
IoResult<void> WriteAllTextAtomic(const std::filesystem::path& file, std::string_view contents,
                                  const AtomicWriteOptions& options = {});

bool Exists(const std::filesystem::path& path);
bool GetIsFile(const std::filesystem::path& path);
bool GetIsDirectory(const std::filesystem::path& path);

// Creates the folder and any missing parents; an existing folder is success.
IoResult<void> CreateDirectories(const std::filesystem::path& folder);
// Deletes the folder with everything in it; a folder that is not there is success.
IoResult<void> DeleteDirectoryTree(const std::filesystem::path& folder);
// Deletes one file; a file that is not there is success.
IoResult<void> DeleteFile(const std::filesystem::path& file);

struct DirectoryEntry {
  std::filesystem::path path;
  bool isDirectory = false;
  bool operator==(const DirectoryEntry&) const = default;
};
// The direct children of a folder, sorted by name so callers see the same order on every run.
IoResult<std::vector<DirectoryEntry>> ListChildren(const std::filesystem::path& folder);

}  // namespace Engine::Files
