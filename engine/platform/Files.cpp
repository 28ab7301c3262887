#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Engine::Files {
namespace fs = std::filesystem;

namespace {

std::string Describe(const char* what, const fs::path& path, int error) {
  return std::string(what) + " '" + path.string() + "': " + std::system_category().message(error);
}

std::string Describe(const char* what, const fs::path& path, const std::error_code& ec) {
  return std::string(what) + " '" + path.string() + "': " + ec.message();
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }
  int Get() const { return fd_; }
  bool GetIsOpen() const { return fd_ >= 0; }
  // Returns 0 or the errno of close; close can report a failed delayed write.
  int Close() {
    if (fd_ < 0) return 0;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int WriteFully(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

int SyncFully(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

IoResult<std::string> ReadAllText(const fs::path& file) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.GetIsOpen()) return IoResult<std::string>::Fail(Describe("cannot open", file, errno));
  std::string text;
  struct stat info {};
  if (::fstat(fd.Get(), &info) == 0 && info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return IoResult<std::string>::Fail(Describe("cannot read", file, errno));
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return IoResult<std::string>::Ok(std::move(text));
}

IoResult<void> WriteAllTextAtomic(const fs::path& file, std::string_view contents, const AtomicWriteOptions& options) {
  if (file.filename().empty()) throw std::invalid_argument("WriteAllTextAtomic needs a file name: " + file.string());
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();

  // A hidden name in the same folder: rename is only atomic within one file system.
  std::string pattern = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
  FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (!fd.GetIsOpen()) return IoResult<void>::Fail(Describe("cannot create a temporary file for", file, errno));
  const fs::path temporary = pattern;

  auto abandon = [&](std::string error) {
    fd.Close();
    ::unlink(temporary.c_str());
    return IoResult<void>::Fail(std::move(error));
  };

  if (int e = WriteFully(fd.Get(), contents)) return abandon(Describe("cannot write", temporary, e));
  // Without the sync a crash after the rename can leave an empty or partial file under the name.
  if (int e = SyncFully(fd.Get())) return abandon(Describe("cannot sync", temporary, e));
  if (int e = fd.Close()) return abandon(Describe("cannot close", temporary, e));

  if (options.beforeReplace && !options.beforeReplace(temporary))
    return abandon("write of '" + file.string() + "' abandoned before it replaced the file");

  if (::rename(temporary.c_str(), file.c_str()) != 0) return abandon(Describe("cannot replace", file, errno));

  // Make the rename itself durable. Some file systems refuse to sync a folder; the file is already
  // in place then, so that is not a failure of the write.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.GetIsOpen()) SyncFully(dir.Get());
  return IoResult<void>::Ok();
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool GetIsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool GetIsDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

IoResult<void> CreateDirectories(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return IoResult<void>::Fail(Describe("cannot create folder", folder, ec));
  if (!GetIsDirectory(folder)) return IoResult<void>::Fail("cannot create folder '" + folder.string() + "': a file is in the way");
  return IoResult<void>::Ok();
}

IoResult<void> DeleteDirectoryTree(const fs::path& folder) {
  std::error_code ec;
  const auto status = fs::symlink_status(folder, ec);
  if (ec || status.type() == fs::file_type::not_found) return IoResult<void>::Ok();
  if (status.type() != fs::file_type::directory)
    return IoResult<void>::Fail("cannot delete folder '" + folder.string() + "': not a folder");
  fs::remove_all(folder, ec);
  if (ec) return IoResult<void>::Fail(Describe("cannot delete folder", folder, ec));
  return IoResult<void>::Ok();
}

IoResult<void> DeleteFile(const fs::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return IoResult<void>::Fail(Describe("cannot delete", file, errno));
  return IoResult<void>::Ok();
}

IoResult<std::vector<DirectoryEntry>> ListChildren(const fs::path& folder) {
  using Result = IoResult<std::vector<DirectoryEntry>>;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return Result::Fail(Describe("cannot list folder", folder, ec));
  std::vector<DirectoryEntry> entries;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return Result::Fail(Describe("cannot list folder", folder, ec));
    std::error_code typeError;
    entries.push_back({it->path(), it->is_directory(typeError)});
  }
  if (ec) return Result::Fail(Describe("cannot list folder", folder, ec));
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.path.filename() < b.path.filename(); });
  return Result::Ok(std::move(entries));
}

}  // namespace Engine::Files
