// The pack's terms folder: one language source per file, in file-name order, bad files left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/text/TermsFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Text::Localization;

// Loads real files from a temporary folder with LoadTermsFolder and checks which terms end up in
// the Localization. Each test writes its files with Write and Terms, calls Load, and then looks at
// the returned count, the collected warnings and the translations.
void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The arguments go into the JSON unescaped, so they must not contain quotes or backslashes.
std::string Terms(const std::string& term, const std::string& en, const std::string& de) {
  return R"({"languages": [{"name": "English", "code": "en-US"}, {"name": "German", "code": "de"}],
             "terms": {")" + term + R"(": {"translations": {"en-US": ")" + en + R"(", "de": ")" + de + R"("}}}})";
}

class TermsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture that run at the same time
    // don't share a folder.
    folder = fs::path(::testing::TempDir()) / ("terms-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files from an interrupted run would be loaded as well and upset the counts. Removing a
    // folder that doesn't exist is not an error.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
  Localization loc;
  std::vector<std::string> warnings;
  int Load() {
    // The callback stores each warning in the fixture, and the count returned is that of the files
    // loaded.
    return Engine::Text::LoadTermsFolder(loc, folder, [this](const std::string& w) { warnings.push_back(w); });
  }
};

TEST_F(TermsFolderTest, EveryFileAddsItsTermsAndTheFirstFileInNameOrderWins) {
  // Menu.json is written before Core.json on purpose: Core still wins, so the order comes from the
  // names and not from creation.
  Write(folder / "Menu.json", Terms("SHARED", "from menu", "aus Menü"));
  Write(folder / "Core.json", Terms("SHARED", "from core", "aus Kern"));
  Write(folder / "Players.json", Terms("PLAYERS_ONLY", "Players", "Spieler"));
  Write(folder / "notes.txt", "not terms");

  // notes.txt is neither counted nor warned about.
  EXPECT_EQ(Load(), 3);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(loc.GetTranslation("SHARED").value_or(""), "from core");
  EXPECT_EQ(loc.GetTranslation("PLAYERS_ONLY").value_or(""), "Players");
  ASSERT_TRUE(loc.SetCurrentLanguageCode("de"));
  EXPECT_EQ(loc.GetTranslation("SHARED").value_or(""), "aus Kern");
  // All three files declare both languages, yet each appears once.
  EXPECT_EQ(loc.GetAllLanguagesCode(), (std::vector<std::string>{"en-US", "de"}));
}

TEST_F(TermsFolderTest, AMalformedFileIsReportedByNameAndTheOthersStillLoad) {
  // "Broken" sorts before "Good", so this proves that loading goes on after a failure.
  Write(folder / "Broken.json", R"({"languages": [ {"name": "English", )");
  Write(folder / "Good.json", Terms("OK", "fine", "gut"));

  EXPECT_EQ(Load(), 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Broken.json"), std::string::npos) << warnings[0];
  EXPECT_EQ(loc.GetTranslation("OK").value_or(""), "fine");
}

TEST_F(TermsFolderTest, AMissingFolderAddsNothingQuietly) {
  // SetUp has already created the folder, so it has to be removed again for this case.
  fs::remove_all(folder);
  EXPECT_EQ(Load(), 0);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(loc.SourceCount(), 0u);
}

}  // namespace
