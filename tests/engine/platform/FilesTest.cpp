#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "TempFolder.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

std::string ReadBack(const fs::path& file) {
  auto text = Files::ReadAllText(file);
  EXPECT_TRUE(text) << text.Error();
  return text.ValueOr("<unreadable>");
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (auto& entry : Files::ListChildren(folder).Value()) names.push_back(entry.path.filename().string());
  return names;
}

}  // namespace

TEST(Files, AtomicWriteCreatesAndReplacesWholeFiles) {
  TempFolder dir;
  const fs::path file = dir / "profiles.json";
  ASSERT_TRUE(Files::WriteAllTextAtomic(file, "[1]"));
  EXPECT_EQ(ReadBack(file), "[1]");
  // Binary-safe and shorter than before: nothing of the old contents may remain.
  const std::string bytes("a\0b\n", 4);
  ASSERT_TRUE(Files::WriteAllTextAtomic(file, bytes));
  EXPECT_EQ(ReadBack(file), bytes);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"profiles.json"}) << "no temporary file is left";
}

TEST(Files, InterruptedWriteLeavesTheOldFileWhole) {
  TempFolder dir;
  const fs::path file = dir / "player_progress.json";
  const std::string old = R"({"totalScore":1200,"scenes":[1,2,3]})";
  ASSERT_TRUE(Files::WriteAllTextAtomic(file, old));

  std::string seenInTemporary, seenInTarget;
  Files::AtomicWriteOptions interrupt;
  interrupt.beforeReplace = [&](const fs::path& temporary) {
    // The moment a crash would strike: the new bytes are complete on disk beside the old file.
    seenInTemporary = ReadBack(temporary);
    seenInTarget = ReadBack(file);
    return false;
  };
  auto result = Files::WriteAllTextAtomic(file, R"({"totalScore":0})", interrupt);

  EXPECT_FALSE(result);
  EXPECT_NE(result.Error().find("player_progress.json"), std::string::npos) << result.Error();
  EXPECT_EQ(seenInTemporary, R"({"totalScore":0})");
  EXPECT_EQ(seenInTarget, old);
  EXPECT_EQ(ReadBack(file), old);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"player_progress.json"});
}

TEST(Files, FailuresAreResultsWithTheReason) {
  TempFolder dir;
  auto missing = Files::ReadAllText(dir / "nope.json");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("nope.json"), std::string::npos);
  EXPECT_THROW((void)missing.Value(), std::logic_error) << "reading a failed result is a programming error";

  auto noFolder = Files::WriteAllTextAtomic(dir / "absent" / "x.json", "{}");
  EXPECT_FALSE(noFolder);
  EXPECT_FALSE(noFolder.Error().empty());

  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "file", "x"));
  EXPECT_FALSE(Files::CreateDirectories(dir / "file")) << "a file is in the way";
  EXPECT_FALSE(Files::DeleteDirectoryTree(dir / "file")) << "not a folder: nothing is deleted";
  EXPECT_TRUE(Files::Exists(dir / "file"));
  EXPECT_FALSE(Files::ListChildren(dir / "absent"));
}

TEST(Files, WriteIntoAReadOnlyFolderFailsAndKeepsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempFolder dir;
  const fs::path file = dir / "prefs.json";
  ASSERT_TRUE(Files::WriteAllTextAtomic(file, "old"));
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Files::WriteAllTextAtomic(file, "new"));
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_EQ(ReadBack(file), "old");
}

TEST(Files, FolderTreesAreMadeListedAndDeleted) {
  TempFolder dir;
  const fs::path profile = dir / "4f1c" / "nested";
  ASSERT_TRUE(Files::CreateDirectories(profile));
  EXPECT_TRUE(Files::CreateDirectories(profile)) << "an existing folder is fine";
  ASSERT_TRUE(Files::WriteAllTextAtomic(profile / "player_settings.json", "{}"));
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "b.json", "{}"));
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "a.json", "{}"));

  auto children = Files::ListChildren(dir.Path());
  ASSERT_TRUE(children);
  std::vector<Files::DirectoryEntry> expected{{dir / "4f1c", true}, {dir / "a.json", false}, {dir / "b.json", false}};
  EXPECT_EQ(children.Value(), expected);

  ASSERT_TRUE(Files::DeleteDirectoryTree(dir / "4f1c"));
  EXPECT_FALSE(Files::Exists(dir / "4f1c"));
  EXPECT_TRUE(Files::DeleteDirectoryTree(dir / "4f1c")) << "deleting what is gone is success";
  EXPECT_TRUE(Files::DeleteFile(dir / "a.json"));
  EXPECT_TRUE(Files::DeleteFile(dir / "a.json"));
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"b.json"});
}

TEST(Files, DeletingATreeDoesNotFollowALinkOutOfIt) {
  TempFolder dir;
  ASSERT_TRUE(Files::CreateDirectories(dir / "keep"));
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "keep" / "precious", "x"));
  ASSERT_TRUE(Files::CreateDirectories(dir / "profile"));
  fs::create_directory_symlink(dir / "keep", dir / "profile" / "link");
  ASSERT_TRUE(Files::DeleteDirectoryTree(dir / "profile"));
  EXPECT_TRUE(Files::Exists(dir / "keep" / "precious"));
}
