#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "TempFolder.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

constexpr std::size_t kLimit = 1 << 20;

std::string ReadBack(const fs::path& file) {
  auto text = Files::ReadAllText(file, kLimit);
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
  auto missing = Files::ReadAllText(dir / "nope.json", kLimit);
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

TEST(Files, OnlyRegularFilesUpToTheLimitAreRead) {
  TempFolder dir;
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "small.json", "{}"));
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "big.json", std::string(kLimit + 1, ' ')));
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "exact.json", std::string(kLimit, ' ')));
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.json");
  fs::create_symlink(dir / "small.json", dir / "link.json");
  fs::create_directory(dir / "folder.json");
  struct Case {
    const char* name;
    bool read;
    const char* why;  // a part of the error
  };
  // Each returns at once: a FIFO without a writer and an endless device neither block nor fill memory.
  for (const Case& c : {Case{"small.json", true, ""}, Case{"exact.json", true, ""}, Case{"link.json", true, ""},
                        Case{"big.json", false, "larger than"}, Case{"fifo.json", false, "not a regular file"},
                        Case{"zero.json", false, "not a regular file"}, Case{"folder.json", false, "not a regular file"}}) {
    SCOPED_TRACE(c.name);
    const auto text = Files::ReadAllText(dir / c.name, kLimit);
    EXPECT_EQ(text.GetIsOk(), c.read) << text.Error();
    if (!c.read) {
      EXPECT_NE(text.Error().find(c.why), std::string::npos) << text.Error();
      EXPECT_NE(text.Error().find(c.name), std::string::npos) << text.Error();
    }
  }
  // Files that report no size are held to the limit as they are read.
  EXPECT_FALSE(Files::ReadAllText("/proc/self/maps", 16));
  EXPECT_TRUE(Files::ReadAllText("/proc/self/maps", kLimit));
}

TEST(Files, WritesNeverGoThroughALink) {
  TempFolder dir;
  ASSERT_TRUE(Files::CreateDirectories(dir / "elsewhere"));
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "elsewhere" / "player_progress.json", "theirs"));

  // A profile folder that is a link is refused, and nothing lands behind it.
  fs::create_directory_symlink(dir / "elsewhere", dir / "profile");
  const auto throughFolder = Files::WriteAllTextAtomic(dir / "profile" / "player_progress.json", "ours");
  EXPECT_FALSE(throughFolder);
  EXPECT_NE(throughFolder.Error().find("symbolic link"), std::string::npos) << throughFolder.Error();
  EXPECT_EQ(ReadBack(dir / "elsewhere" / "player_progress.json"), "theirs");
  EXPECT_EQ(Names(dir / "elsewhere"), std::vector<std::string>{"player_progress.json"});

  // A link in the file's own place is replaced by the file; its target stays as it was.
  fs::create_symlink(dir / "elsewhere" / "player_progress.json", dir / "profiles.json");
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "profiles.json", "ours"));
  EXPECT_FALSE(fs::is_symlink(dir / "profiles.json"));
  EXPECT_EQ(ReadBack(dir / "profiles.json"), "ours");
  EXPECT_EQ(ReadBack(dir / "elsewhere" / "player_progress.json"), "theirs");
}

TEST(Files, StaleTemporariesOfTheWriterAloneAreDeleted) {
  TempFolder dir;
  Files::AtomicWriteOptions crash;
  fs::path left;
  crash.beforeReplace = [&](const fs::path& temporary) {
    // A killed save leaves its temporary; copy it aside before the abandoned write removes it.
    left = temporary;
    fs::copy_file(temporary, dir / "copy");
    return false;
  };
  ASSERT_FALSE(Files::WriteAllTextAtomic(dir / "player_progress.json", "{}", crash));
  fs::rename(dir / "copy", left);
  EXPECT_TRUE(Files::GetIsAtomicWriteTemporary(left.filename().string()));

  // Names close to the pattern, a folder and a link of the pattern are not the writer's files.
  const std::vector<std::string> kept{".player_progress.json.tmp-ab", "player_progress.json.tmp-abcdef",
                                      ".x.tmp-abc$ef", "notes.txt", ".x.tmp-folder", ".x.tmp-linkto"};
  for (const auto& name : kept) ASSERT_TRUE(Files::WriteAllTextAtomic(dir / name, "x"));
  fs::remove(dir / ".x.tmp-folder");
  fs::create_directory(dir / ".x.tmp-folder");
  fs::remove(dir / ".x.tmp-linkto");
  fs::create_symlink(dir / "notes.txt", dir / ".x.tmp-linkto");

  const auto deleted = Files::DeleteStaleTemporaries(dir.Path());
  ASSERT_TRUE(deleted) << deleted.Error();
  EXPECT_EQ(deleted.Value(), 1);
  EXPECT_FALSE(fs::exists(left));
  auto expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.Path()), expected);
}
