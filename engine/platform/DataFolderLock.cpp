#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/platform/Files.h"

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const auto made = Files::CreateDirectories(folder);
  if (!made) {
    error_ = made.Error();
    return;
  }
  const std::filesystem::path file = folder / FileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd_ < 0) {
    error_ = "cannot open '" + file.string() + "': " + std::system_category().message(errno);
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
    error_ = "another game is using the data folder '" + folder.string() + "'";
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
