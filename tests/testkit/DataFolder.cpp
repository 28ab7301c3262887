/*
 * Ties a process-wide path to an object's lifetime; an empty `root_` marks a construction that
 * failed before changing anything.
 */
#include "testkit/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <system_error>

#include "engine/platform/Paths.h"

namespace Testkit {

DataFolder::DataFolder(const std::string& name, const std::string& sub) {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / ("seekscape-" + name + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
  if (!::mkdtemp(pattern.data())) {
    ADD_FAILURE() << "no temporary folder " << pattern;
    return;
  }
  root_ = pattern;
  data_ = sub.empty() ? root_ : root_ / sub;
  std::filesystem::create_directories(data_);
  previous_ = Engine::Paths::PersistentDataPath();
  Engine::Paths::SetPersistentDataPath(data_);
}

DataFolder::~DataFolder() {
  if (root_.empty()) return;
  Engine::Paths::SetPersistentDataPath(previous_);
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  std::filesystem::remove_all(root_, ec);
}

}  // namespace Testkit
