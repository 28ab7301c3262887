#include "engine/platform/NativeLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/platform/Paths.h"

using Engine::NativeLibrary;

TEST(NativeLibrary, LoadsOnlyByAbsolutePath) {
  const struct Case {
    std::filesystem::path path;
    const char* why;
  } cases[] = {
      {"libtovimarsdk.so", "not an absolute path"},
      {"./libtovimarsdk.so", "not an absolute path"},
      {std::filesystem::path(::testing::TempDir()) / "no-such-library.so", "no such file"},
  };
  for (const Case& c : cases) {
    const NativeLibrary library = NativeLibrary::Open(c.path);
    EXPECT_FALSE(library.GetIsLoaded()) << c.path;
    EXPECT_NE(library.Error().find(c.why), std::string::npos) << library.Error();
    EXPECT_EQ(library.Symbol("anything"), nullptr);
  }
}

TEST(NativeLibrary, AFileThatIsNoLibraryIsRefusedWithTheLoadersReason) {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "garbage.so";
  std::ofstream(path, std::ios::binary) << "this is text, not a shared object";
  const NativeLibrary library = NativeLibrary::Open(path);
  EXPECT_FALSE(library.GetIsLoaded());
  EXPECT_FALSE(library.Error().empty());
  std::filesystem::remove(path);
}

TEST(NativeLibrary, ALoadedLibraryGivesItsSymbolsAndMovesItsHandle) {
  NativeLibrary library = NativeLibrary::Open(SEEKSCAPE_TOVIMARSDK);
  ASSERT_TRUE(library.GetIsLoaded()) << library.Error();
  EXPECT_NE(library.Symbol("TovimarSDK_initialize"), nullptr);
  EXPECT_EQ(library.Symbol("NoSuchEntryPoint"), nullptr);
  NativeLibrary moved = std::move(library);
  EXPECT_TRUE(moved.GetIsLoaded());
  EXPECT_FALSE(library.GetIsLoaded());  // NOLINT: the moved-from state is part of the contract
}

TEST(Paths, TheApplicationFolderIsTheRunningProgramsAbsoluteFolder) {
  const std::filesystem::path folder = Engine::Paths::ApplicationFolder();
  ASSERT_TRUE(folder.is_absolute());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(std::filesystem::read_symlink("/proc/self/exe").parent_path(), folder);
}
