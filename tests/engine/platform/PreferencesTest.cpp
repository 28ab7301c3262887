#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

struct Warnings {
  std::vector<std::string> seen;
  Preferences::WarningHandler Handler() {
    return [this](const std::string& w) { seen.push_back(w); };
  }
};

std::string Read(const fs::path& file) { return Files::ReadAllText(file, Preferences::kMaxFileBytes).ValueOr("<unreadable>"); }

}  // namespace

TEST(Preferences, SurviveARestart) {
  TempFolder dir;
  {
    Preferences prefs(dir.Path());
    prefs.SetString("playerId", "4f1c2d3e-0000-4000-8000-000000000001");
    prefs.SetInt("fullscreen.width", 2560);
    prefs.SetInt("fullscreen.height", 1600);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetString("text", "Grüße \"quoted\"\n");
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.GetHasUnsavedChanges());
  }
  Warnings warnings;
  Preferences again(dir.Path(), warnings.Handler());
  EXPECT_EQ(again.GetString("playerId"), "4f1c2d3e-0000-4000-8000-000000000001");
  EXPECT_EQ(again.GetInt("fullscreen.width"), 2560);
  EXPECT_EQ(again.GetInt("fullscreen.height"), 1600);
  EXPECT_EQ(again.GetFloat("volume"), 0.1f) << "floats come back bit for bit";
  EXPECT_EQ(again.GetString("text"), "Grüße \"quoted\"\n");
  EXPECT_TRUE(warnings.seen.empty());
}

TEST(Preferences, TheFileIsPlainJsonInTheFolder) {
  TempFolder dir;
  Preferences prefs(dir / "data");  // the folder is made on save
  prefs.SetInt("currentLevel", 7);
  prefs.SetFloat("ratio", 0.1f);
  prefs.SetFloat("whole", 2.0f);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(prefs.FilePath(), dir / "data" / "prefs.json");
  auto json = nlohmann::json::parse(Read(dir / "data" / "prefs.json"));
  EXPECT_EQ(json, nlohmann::json::parse(R"({"currentLevel": 7, "ratio": 0.1, "whole": 2.0})"));
  EXPECT_TRUE(json["whole"].is_number_float()) << "a float stays a float after a restart";
}

TEST(Preferences, UnsavedChangesAreWrittenAtQuitButNotBefore) {
  TempFolder dir;
  {
    Preferences prefs(dir.Path());
    prefs.SetInt("gdpr", 1);
    EXPECT_FALSE(Files::Exists(prefs.FilePath())) << "nothing is written until Save or quit";
  }
  Preferences again(dir.Path());
  EXPECT_EQ(again.GetInt("gdpr"), 1);
}

TEST(Preferences, ADamagedFileGivesEmptyDefaultsAndAWarningAndIsKeptBeside) {
  const std::vector<std::string> damaged{"{\"playerId\": \"abc", "", "[1, 2, 3]", "\"text\"", std::string("\x00\xff\xfe", 3), "{} trailing"};
  for (const std::string& contents : damaged) {
    SCOPED_TRACE(contents);
    TempFolder dir;
    ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "prefs.json", contents));
    Warnings warnings;
    Preferences prefs(dir.Path(), warnings.Handler());
    EXPECT_FALSE(prefs.HasKey("playerId"));
    EXPECT_EQ(prefs.GetInt("fullscreen.width", 2560), 2560);
    ASSERT_EQ(warnings.seen.size(), 1u);
    EXPECT_NE(warnings.seen[0].find("prefs.json"), std::string::npos) << warnings.seen[0];
    EXPECT_EQ(prefs.LastWarning(), warnings.seen[0]);
    EXPECT_NE(warnings.seen[0].find("kept as"), std::string::npos) << warnings.seen[0];
    // The store works, and the next save leaves the damaged text beside the new file.
    prefs.SetString("playerId", "new");
    ASSERT_TRUE(prefs.Save());
    Preferences again(dir.Path());
    EXPECT_EQ(again.GetString("playerId"), "new");
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      if (entry.path().filename().string().starts_with("prefs.json.damaged-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(aside.front()), contents);
  }
}

TEST(Preferences, EntriesOfOtherTypesAreDroppedWithAWarning) {
  TempFolder dir;
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "prefs.json",
                                        R"({"ok": 3, "big": 4294967296, "neg": -5, "flag": true, "list": [1], "none": null, "huge": 1e300})"));
  Warnings warnings;
  Preferences prefs(dir.Path(), warnings.Handler());
  EXPECT_EQ(prefs.GetInt("ok"), 3);
  EXPECT_EQ(prefs.GetInt("neg"), -5);
  for (const char* key : {"big", "flag", "list", "none", "huge"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
  ASSERT_EQ(warnings.seen.size(), 1u);
  EXPECT_NE(warnings.seen[0].find(" 5 entries"), std::string::npos) << "says how many: " << warnings.seen[0];
}

TEST(Preferences, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
  TempFolder dir;
  Preferences prefs(dir.Path());
  prefs.SetInt("k", 5);
  EXPECT_EQ(prefs.GetFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("k", "d"), "d");
  prefs.SetString("k", "now text");
  EXPECT_EQ(prefs.GetInt("k", 9), 9);
  EXPECT_EQ(prefs.GetString("k"), "now text");
  EXPECT_EQ(prefs.GetInt("absent"), 0);
  EXPECT_EQ(prefs.GetString("absent"), "");
}

TEST(Preferences, DeleteKeyAndDeleteAllReachTheFile) {
  TempFolder dir;
  {
    Preferences prefs(dir.Path());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetInt("c", 3);
    prefs.DeleteKey("a");
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_TRUE(prefs.Save());
  }
  {
    Preferences prefs(dir.Path());
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("b"), 2);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
  }
  Preferences prefs(dir.Path());
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
}

TEST(Preferences, AFailedSaveIsAWarningAndKeepsTheValues) {
  TempFolder dir;
  ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "blocked", "a file where the folder should be"));
  Warnings warnings;
  Preferences prefs(dir / "blocked", warnings.Handler());
  prefs.SetInt("currentLevel", 3);
  EXPECT_FALSE(prefs.Save());
  ASSERT_EQ(warnings.seen.size(), 1u);
  EXPECT_NE(warnings.seen[0].find("blocked"), std::string::npos) << warnings.seen[0];
  EXPECT_TRUE(prefs.GetHasUnsavedChanges());
  EXPECT_EQ(prefs.GetInt("currentLevel"), 3);
  prefs.SetWarningHandler({});  // the quit-time retry fails as well; nobody listens any more
}

TEST(Preferences, NonFiniteFloatsLiveForTheRunOnly) {
  TempFolder dir;
  {
    Preferences prefs(dir.Path());
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("fine", 1.5f);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    ASSERT_TRUE(prefs.Save());
  }
  Warnings warnings;
  Preferences again(dir.Path(), warnings.Handler());
  EXPECT_FALSE(again.HasKey("nan"));
  EXPECT_EQ(again.GetFloat("fine"), 1.5f);
  EXPECT_TRUE(warnings.seen.empty());
}

TEST(Preferences, TheCurrentStoreIsInstalledAndRemovedWithIt) {
  TempFolder dir;
  EXPECT_FALSE(Preferences::GetHasCurrent());
  EXPECT_THROW(Preferences::Current(), std::logic_error);
  {
    Preferences prefs(dir.Path());
    Preferences::SetCurrent(&prefs);
    Preferences::Current().SetInt(PreferenceKeys::ScreenWidthDefault, 1280);
    EXPECT_EQ(prefs.GetInt("Screenmanager Resolution Width Default"), 1280);
  }
  EXPECT_FALSE(Preferences::GetHasCurrent()) << "a destroyed store never dangles";
}
