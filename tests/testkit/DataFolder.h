#pragma once
// A persistent-data folder of a test's own: a new "<temp>/seekscape-<name>-XXXXXX" (or its `sub`
// folder) is the persistent-data folder while this lives; then the earlier one is put back and the
// new one removed, so a test leaves no player file behind, in the working folder or anywhere else.
#include <filesystem>
#include <string>

namespace Testkit {

class DataFolder {
 public:
  // A failure is added when the folder cannot be made; the paths are then empty.
  explicit DataFolder(const std::string& name, const std::string& sub = "");
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // The persistent-data folder.
  const std::filesystem::path& Data() const { return data_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path data_;
  std::filesystem::path previous_;
};

}  // namespace Testkit
