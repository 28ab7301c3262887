#pragma once
// One game per persistent-data folder: two runs writing the same profile list would each drop the
// other's changes. The lock is an operating-system lock on a file in the folder, so it goes with
// the process however the process ends; the file itself may stay.
//
// The folder is resolved once here: a data folder that is itself a link (the data moved to another
// disk and linked back) is followed to the real folder, which is the one the run then uses. Links
// inside it stay refused by every writer.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class DataFolderLock {
 public:
  static constexpr std::string_view FileName = "seekscape.lock";

  enum class State {
    Held,     // this run holds the folder
    Busy,     // another process holds it
    Failed,   // the lock could not be taken or asked for (see Error)
  };

  // Takes the lock of `folder` (made when missing) without waiting.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State GetState() const { return state_; }
  // Why the lock is not held; empty when it is.
  const std::string& Error() const { return error_; }
  // The folder resolved to an absolute path without links; empty when it could not be.
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  int fd_ = -1;
  State state_ = State::Failed;
  std::string error_;
  std::filesystem::path folder_;
};

}  // namespace Engine
