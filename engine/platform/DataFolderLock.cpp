#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/platform/Files.h"

namespace Engine {

namespace {

// Why `file` is no lock file, from what is in its place; empty when that says nothing more than
// the error of the open.
std::string WhatIsInThePlace(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) return {};
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  return {};
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const auto made = Files::CreateDirectories(folder);
  if (!made) {
    error_ = made.Error();
    return;
  }
  std::error_code ec;
  folder_ = std::filesystem::canonical(folder, ec);
  if (ec) {
    folder_.clear();
    error_ = "cannot resolve the data folder '" + folder.string() + "': " + ec.message();
    return;
  }
  const std::filesystem::path file = folder_ / FileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  struct stat info {};
  if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd_);
    fd_ = -1;
    errno = EINVAL;
  }
  if (fd_ < 0) {
    const int e = errno;
    const std::string what = WhatIsInThePlace(file);
    error_ = "cannot open the lock file '" + file.string() + "': " + (what.empty() ? std::system_category().message(e) : what);
    return;
  }
  // An open-file-description lock: bound to this descriptor, released when the process ends.
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(fd_, F_OFD_SETLK, &whole) == 0) {
    state_ = State::Held;
    return;
  }
  const int e = errno;
  if (e == EAGAIN || e == EACCES) {
    state_ = State::Busy;
    error_ = "another game is using the data folder '" + folder_.string() + "'";
  } else {
    error_ = "cannot lock '" + file.string() + "': " + std::system_category().message(e);
  }
  ::close(fd_);
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace Engine
