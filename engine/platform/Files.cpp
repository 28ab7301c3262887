#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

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
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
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

IoResult<std::string> ReadAllText(const fs::path& file, std::size_t maxBytes) {
  using Result = IoResult<std::string>;
  // Non-blocking so that opening a FIFO with no writer returns at once; the type check follows.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.GetIsOpen()) return Result::Fail(Describe("cannot open", file, errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Result::Fail(Describe("cannot read", file, errno));
  if (!S_ISREG(info.st_mode)) return Result::Fail("cannot read '" + file.string() + "': not a regular file");
  const auto tooLarge = [&] {
    return Result::Fail("cannot read '" + file.string() + "': larger than " + std::to_string(maxBytes) + " bytes");
  };
  if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
  std::string text;
  if (info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    // Files that report no size (those under /proc) are still held to the limit as they are read.
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Result::Fail(Describe("cannot read", file, errno));
    }
    if (n == 0) break;
    if (static_cast<std::size_t>(n) > maxBytes - text.size()) return tooLarge();
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return Result::Ok(std::move(text));
}

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr std::size_t kTemporarySuffixLength = 6;

std::string TemporaryName(const std::string& fileName) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kTemporarySuffixLength];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(seed >> (i * 8));
  }
  std::string name = "." + fileName + std::string(kTemporaryMarker);
  for (unsigned char b : bytes) name += kLetters[b % (sizeof kLetters - 1)];
  return name;
}

}  // namespace

bool GetIsAtomicWriteTemporary(std::string_view name) {
  if (name.size() < 1 + 1 + kTemporaryMarker.size() + kTemporarySuffixLength || name.front() != '.') return false;
  const std::string_view suffix = name.substr(name.size() - kTemporarySuffixLength);
  const std::string_view marker = name.substr(name.size() - kTemporarySuffixLength - kTemporaryMarker.size(),
                                              kTemporaryMarker.size());
  return marker == kTemporaryMarker &&
         std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

IoResult<void> WriteAllTextAtomic(const fs::path& file, std::string_view contents, const AtomicWriteOptions& options) {
  if (file.filename().empty()) throw std::invalid_argument("WriteAllTextAtomic needs a file name: " + file.string());
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string name = file.filename().string();

  // Everything happens relative to the folder opened once without following a link, so a folder
  // swapped for a link cannot send the write elsewhere.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.GetIsOpen()) {
    const int e = errno;
    if (e == ELOOP || e == ENOTDIR) {
      struct stat info {};
      if (::lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        return IoResult<void>::Fail("cannot write '" + file.string() + "': its folder is a symbolic link");
    }
    return IoResult<void>::Fail(Describe("cannot open the folder of", file, e));
  }

  // A hidden name in the same folder: rename is only atomic within one file system.
  std::string temporaryName;
  FileDescriptor fd(-1);
  for (int attempt = 0; attempt < 100 && !fd.GetIsOpen(); ++attempt) {
    temporaryName = TemporaryName(name);
    fd = FileDescriptor(::openat(dir.Get(), temporaryName.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!fd.GetIsOpen() && errno != EEXIST) break;
  }
  if (!fd.GetIsOpen()) return IoResult<void>::Fail(Describe("cannot create a temporary file for", file, errno));
  const fs::path temporary = folder / temporaryName;

  auto abandon = [&](std::string error) {
    fd.Close();
    ::unlinkat(dir.Get(), temporaryName.c_str(), 0);
    return IoResult<void>::Fail(std::move(error));
  };

  if (int e = WriteFully(fd.Get(), contents)) return abandon(Describe("cannot write", temporary, e));
  // Without the sync a crash after the rename can leave an empty or partial file under the name.
  if (int e = SyncFully(fd.Get())) return abandon(Describe("cannot sync", temporary, e));
  if (int e = fd.Close()) return abandon(Describe("cannot close", temporary, e));

  if (options.beforeReplace && !options.beforeReplace(temporary))
    return abandon("write of '" + file.string() + "' abandoned before it replaced the file");

  // rename replaces a link in the target's place rather than writing through it.
  if (::renameat(dir.Get(), temporaryName.c_str(), dir.Get(), name.c_str()) != 0)
    return abandon(Describe("cannot replace", file, errno));

  // Make the rename itself durable. Some file systems refuse to sync a folder; the file is already
  // in place then, so that is not a failure of the write.
  SyncFully(dir.Get());
  return IoResult<void>::Ok();
}

IoResult<int> DeleteStaleTemporaries(const fs::path& folder) {
  using Result = IoResult<int>;
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.GetIsOpen()) return Result::Fail(Describe("cannot open folder", folder, errno));
  auto children = ListChildren(folder);
  if (!children) return Result::Fail(children.Error());
  int deleted = 0;
  for (const auto& entry : children.Value()) {
    const std::string name = entry.path.filename().string();
    if (!GetIsAtomicWriteTemporary(name)) continue;
    struct stat info {};
    if (::fstatat(dir.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlinkat(dir.Get(), name.c_str(), 0) != 0)
      return Result::Fail(Describe("cannot delete", entry.path, errno));
    ++deleted;
  }
  return Result::Ok(deleted);
}

IoResult<fs::path> SetAsideDamagedFile(const fs::path& file) {
  using Result = IoResult<fs::path>;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file.filename().string() + ".damaged-" + stamp;

  std::error_code ec;
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const auto target = file.parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    fs::rename(file, target, ec);
    if (ec) return Result::Fail("cannot move '" + file.string() + "' aside: " + ec.message());
    return Result::Ok(target);
  }
  return Result::Fail("cannot move '" + file.string() + "' aside: every name is taken");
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
