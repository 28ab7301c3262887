// The build manifest as the build writes it, as it may arrive damaged, and the version line.
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "game/Core/BuildManifest.h"

using StartupTest::CapturedLog;

namespace {

struct ManifestCase {
  const char* name;
  const char* text;
  const char* version;        // expected; "" with `keepsLaunchTime` means the default
  const char* configuration;
  bool launchTime;            // the build time is the launch time
  int warnings;
};

class Manifest : public ::testing::TestWithParam<ManifestCase> {
 protected:
  void SetUp() override { CapturedLog::Clear(); }
};

TEST_P(Manifest, ReadsWhatItCanAndKeepsTheDefaultsForTheRest) {
  const ManifestCase& c = GetParam();
  const Core::BuildManifest manifest = Core::BuildManifest::FromText(c.text);
  EXPECT_EQ(manifest.BuildVersion(), c.version);
  EXPECT_EQ(manifest.BuildConfiguration(), c.configuration);
  if (c.launchTime)
    EXPECT_FALSE(manifest.BuildTime().empty());
  else
    EXPECT_EQ(manifest.BuildTime(), "2024-05-01 12:30");
  EXPECT_EQ(CapturedLog::Count("BuildManifest", "", Engine::Log::LogLevel::Warning), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Manifest,
    ::testing::Values(
        ManifestCase{"Written", R"({"version": "2.1.0-4-gabc", "buildTime": "2024-05-01 12:30",
                                    "buildConfiguration": "release", "commit": "abc"})",
                     "2.1.0-4-gabc", "release", false, 0},
        ManifestCase{"None", "", "1.0e", "debug", true, 0},
        ManifestCase{"MissingKeys", R"({"buildTime": "2024-05-01 12:30"})", "1.0e", "debug", false, 0},
        ManifestCase{"WrongType", R"({"version": 3, "buildTime": "2024-05-01 12:30"})", "1.0e", "debug", false, 1},
        ManifestCase{"Damaged", R"({"version": "2.0", )", "1.0e", "debug", true, 1},
        ManifestCase{"NotAnObject", R"(["2.0"])", "1.0e", "debug", true, 1}),
    [](const ::testing::TestParamInfo<ManifestCase>& info) { return std::string(info.param.name); });

TEST(ManifestInfo, IsTheVersionLineWithTheEngineLabel) {
  const auto manifest =
      Core::BuildManifest::FromText(R"({"version": "2.0", "buildTime": "2024-05-01 12:30"})");
  EXPECT_EQ(manifest.GetInfo(), "V 2.0 built 2024-05-01 12:30 Seekscape Engine 0.1.0");
  EXPECT_EQ(Core::BuildManifest::EngineLabel(), "Seekscape Engine 0.1.0");
}

TEST(ManifestInfo, AnEmptyVersionOrTimeLeavesTheEngineLabelAlone) {
  EXPECT_EQ(Core::BuildManifest::FromText(R"({"version": ""})").GetInfo(), "Seekscape Engine 0.1.0");
  EXPECT_EQ(Core::BuildManifest::FromText(R"({"buildTime": ""})").GetInfo(), "Seekscape Engine 0.1.0");
}

TEST(ManifestInfo, WithoutAManifestTheVersionLineShowsTheDefaultVersionAndTheLaunch) {
  const std::string info = Core::BuildManifest::FromText("").GetInfo();
  EXPECT_EQ(info.rfind("V 1.0e built ", 0), 0u) << info;
  EXPECT_NE(info.find(" Seekscape Engine 0.1.0"), std::string::npos) << info;
}

}  // namespace
