// The real binary over the publisher SDK's stand-in library beside it: what reaches the library
// on the start-up road, a level's events and the remote values, and a run with the library
// missing or broken, which says so once and goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DialogRun.h"
#include "RunBinary.h"

namespace {

constexpr int kAcceptX = 640, kAcceptY = 645;  // the privacy notice's accept button at 1280 x 800

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t Count(const std::string& text, const std::string& fragment) {
  std::size_t n = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

// The showcase of the publisher services, offscreen, with the stand-in writing down its calls.
E2e::RunResult RunOverTheStandIn(const std::filesystem::path& data, const std::filesystem::path& record) {
  E2e::DialogScript s(1, data);
  s.Click(2.5, kAcceptX, kAcceptY);
  s.Key(1.5, "Alpha1");  // a level starts and ends
  s.Key(1.5, "A");       // a rewarded ad
  s.Quit(1.5);
  E2e::RunOptions o;
  o.args = {"--offscreen", "--fixed-dt", "0.1", "--scene", "publisher_showcase", "-screen-width", "1280",
            "-screen-height", "800"};
  o.dataDir = data;
  o.inputScript = s.Text();
  o.env = {{"DISPLAY", std::nullopt},
           {"WAYLAND_DISPLAY", std::nullopt},
           {"SDL_VIDEODRIVER", std::nullopt},
           {"TOVIMAR_STANDIN_RECORD", record.string()}};
  return E2e::Run(o);
}

// A copy of the binary in a folder of its own, with `library` (when given) as the SDK's library.
std::filesystem::path BinaryAlone(const std::string& name, const std::string& library) {
  const auto folder = E2e::FreshFolder(name);
  const auto binary = folder / "seekscape";
  std::filesystem::copy_file(SEEKSCAPE_BINARY, binary);
  if (!library.empty()) std::ofstream(folder / "libtovimarsdk.so", std::ios::binary) << library;
  return binary;
}

}  // namespace

TEST(SdkStandIn, TheGameStartsTheSdkSendsItsEventsAndReadsRemoteValuesThroughTheLibrary) {
  const auto data = E2e::FreshFolder("standin");
  const auto record = data / "standin.txt";
  const auto r = RunOverTheStandIn(data, record);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, {"MonetizationInstaller ► SDK facade: the device",
                                      "TmSdkManager ► Initialize",
                                      "TmSdkManager ► resultCode Success",
                                      "TmSdkManager ► OnInitialized",
                                      "TmSdkManager ► eventName app_opened",
                                      "TmSdkManager ► eventName level_started",
                                      "TmSdkManager ► eventName level_played"}));
  EXPECT_FALSE(r.GetHasOutput("not available")) << r.output;

  const std::vector<std::string> calls = Lines(record);
  std::ostringstream all;
  for (const std::string& line : calls) all << line << '\n';
  ASSERT_FALSE(calls.empty()) << "the stand-in received nothing";
  EXPECT_EQ(calls.front().rfind("initialize debugMode=1 logLevel=6 crashReporterLogLevel=5", 0), 0u) << all.str();
  EXPECT_EQ(Count(all.str(), "initialize "), 1u) << all.str();
  EXPECT_TRUE(E2e::InOrder(all.str(), {"trackEvent app_opened params=null", "trackEvent level_started params=[",
                                       "trackEvent level_played params=[", "enforce bytes=04 01 01 00 00 00 01 00 00 00 01",
                                       "getLongValue game_min_seconds_between_ads default=30",
                                       "showRewardedAd rewarded_default params=[placement=showcase] notify=1"}));
  // A level's two events reach the library with their parameters in the order the game adds them,
  // which is not the keys' order: the showcase plays the harbor's first level, completed, with a
  // score of 4200 in 95.5 s, a hint, one shield and one hidden character found.
  std::ifstream levelsFile(std::filesystem::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Scenes/harbor_levels.json");
  const nlohmann::json levels = nlohmann::json::parse(levelsFile);
  const std::string path = levels.at("levelInfos").at(0).at("gameMode").get<std::string>();
  const std::string mode = path.substr(path.rfind('/') + 1);
  const std::string location = "location_name=harbor,location_index=1,location_level=1,total_levels_completed=";
  EXPECT_TRUE(E2e::InOrder(all.str(), {"trackEvent level_started params=[game_mode=regular_scene,level_type=" + mode + "," +
                                            location + "0]\n",
                                        "trackEvent level_played params=[game_mode=regular_scene,level_type=" + mode +
                                            ",is_unlimited_mode=false," + location +
                                            "1,level_score=4200,total_score=4200,level_time=95.5,time_limit=0,"
                                            "accuracy=0.9,hints_used=1,is_special_item_not_found=false,"
                                            "is_hidden_item_not_found=false,is_bonus_item_not_found=false,"
                                            "total_special_items_found=1,total_hidden_items_found=1,"
                                            "total_bonus_items_found=0,was_level_already_played=false,"
                                            "is_level_completed=true]\n"}))
      << all.str();
  const std::string beforeLevel = all.str().substr(0, all.str().find("trackEvent level_started"));
  EXPECT_EQ(Count(beforeLevel, "trackEvent app_opened"), 1u) << "once when the SDK reports its start\n" << all.str();
}

TEST(SdkStandIn, TheStartUpRoadRunsWithTheLibraryLoaded) {
  const auto r = E2e::RunSeekscape({"--headless", "--seconds", "6"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, {"MonetizationInstaller ► SDK facade: the device", "App ► Init",
                                      "App ► loading... title mode Additive"}));
  EXPECT_FALSE(r.GetHasOutput("no publisher SDK library")) << r.output;
}

TEST(SdkStandIn, WithoutTheLibraryOrWithABrokenOneTheGameSaysSoOnceAndRunsOn) {
  const struct Case {
    const char* name;
    std::string library;  // empty: none
    const char* reason;
  } cases[] = {
      {"sdk-missing", "", "no such file"},
      {"sdk-broken", "this is no shared library", "libtovimarsdk.so"},
  };
  for (const Case& c : cases) {
    const auto binary = BinaryAlone(c.name, c.library);
    E2e::RunOptions o;
    o.program = binary;
    o.args = {"--headless", "--seconds", "6"};
    const E2e::RunResult r = E2e::Run(o);
    EXPECT_EQ(r.exitCode, 0) << c.name << "\n" << r.output;
    EXPECT_EQ(Count(r.output, "no publisher SDK library"), 1u) << c.name << "\n" << r.output;
    EXPECT_TRUE(r.GetHasOutput(c.reason)) << c.name << "\n" << r.output;
    EXPECT_TRUE(E2e::InOrder(r.output, {"SDK facade: the simulator", "App ► loading... title mode Additive"})) << c.name;
  }
}

TEST(SdkStandIn, ARecordFileThatIsAFifoIsRefusedOffTheGamesThreadAndTheGamePlaysOn) {
  const auto data = E2e::FreshFolder("standin-fifo");
  const auto fifo = data / "record.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no one ever reads it
  const auto r = RunOverTheStandIn(data, fifo);
  ASSERT_FALSE(r.timedOut) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.err.find("tovimarsdk stand-in: not recording to '" + fifo.string() + "': not a regular file"),
            std::string::npos)
      << r.output;
  // The SDK started and the showcase's moments reached it all the same.
  EXPECT_TRUE(E2e::InOrder(r.output, {"TmSdkManager ► Initialize", "TmSdkManager ► OnInitialized",
                                      "TmSdkManager ► eventName level_played"}));
}
