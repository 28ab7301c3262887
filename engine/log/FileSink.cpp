#include "engine/log/FileSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine::Log {

FileSink::FileSink(std::filesystem::path path, OutputTemplate outputTemplate)
    : path_(std::move(path)), template_(std::move(outputTemplate)) {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  // Neither the file nor its folder may be a link: the log must not be steered out of its folder
  // onto some other file. Opened non-blocking so that a FIFO in its place cannot hang the game.
  const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) {
    ReportOnce("cannot open the folder of", errno);
    return;
  }
  fd_ = ::openat(dir, path_.filename().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  const int openError = errno;
  ::close(dir);
  if (fd_ < 0) {
    ReportOnce("cannot open", openError);
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    ReportOnce("cannot open", EINVAL);
  }
}

FileSink::~FileSink() {
  if (fd_ >= 0) ::close(fd_);
}

void FileSink::Emit(const LogEvent& event) {
  const std::string line = template_.Render(event);
  std::lock_guard lock(mutex_);
  if (fd_ < 0) return;
  const char* data = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      ReportOnce("cannot write", errno);
      return;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

void FileSink::Flush() {
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) ::fdatasync(fd_);
}

void FileSink::ReportOnce(const char* what, int error) {
  // Straight to stderr: a log failure reported through the log could loop.
  if (reported_) return;
  reported_ = true;
  std::fprintf(stderr, "log file %s %s: %s\n", what, path_.c_str(), std::strerror(error));
}

}  // namespace Engine::Log
