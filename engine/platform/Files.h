#pragma once
// File helpers for the stored files of the game (profiles, settings, progress, preferences).
// Nothing here logs: each call returns its outcome and the caller logs it where it is handled.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IoResult.h"

namespace Engine::Files {

// The content pack's text files (resources, terms, scenes, templates, configuration) are read up
// to this size.
inline constexpr std::size_t kMaxContentTextBytes = std::size_t{64} << 20;

// The whole file as bytes (text files are UTF-8; no conversion is made). Only a regular file is
// read: a FIFO, a device or a folder is refused without blocking, and so is a file larger than
// `maxBytes`, so a stored file pointing somewhere odd cannot stall or exhaust the game.
IoResult<std::string> ReadAllText(const std::filesystem::path& file, std::size_t maxBytes);

struct AtomicWriteOptions {
  // Runs after the temporary file is written and synced, before it replaces the target. Returning
  // false abandons the write as a crash there would; tests use it to show the old file survives.
  std::function<bool(const std::filesystem::path& temporaryFile)> beforeReplace;
};

// Replaces `file` so that a reader, or the next run after a crash or power loss, sees either the
// old contents whole or the new contents whole: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the target. The folder must exist and
// must not be a symbolic link, and a link in the target's place is replaced, never followed.
// The new file is readable and writable by its owner only.
IoResult<void> WriteAllTextAtomic(const std::filesystem::path& file, std::string_view contents,
                                  const AtomicWriteOptions& options = {});

// Whether `name` is one of the temporary files WriteAllTextAtomic makes (".<file>.tmp-XXXXXX").
bool GetIsAtomicWriteTemporary(std::string_view name);
// Deletes the temporaries a write that was killed left in `folder` (regular files of that name
// pattern only; nothing else is touched). Only for a folder no one else is writing into. Returns
// how many went.
IoResult<int> DeleteStaleTemporaries(const std::filesystem::path& folder);

// Renames a damaged file in its own folder to "<name>.damaged-<YYYYMMDD-HHMMSS>" (local time,
// with "-2", "-3"... when that name is taken), so that the next save does not destroy what may
// still be mended by hand. Returns the new path.
IoResult<std::filesystem::path> SetAsideDamagedFile(const std::filesystem::path& file);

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
