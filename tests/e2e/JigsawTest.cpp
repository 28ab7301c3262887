// The jigsaw through the binary: the screen's first level, opened with --scene, is put together
// from the deal its seed makes (read from a first run's log): each piece is taken from the top of
// the tray and dropped at its place on the board, at 1280 x 800 and 2560 x 1600; every join scores,
// the win dialog is closed and the stored progress holds the score. The screenshots of play and of
// the win stay in SEEKSCAPE_SHOTS_DIR/jigsaw/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PngCompare.h"
#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Case {
  int width;
  int height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

void Keep(const fs::path& shot) {
  const char* dir = std::getenv("SEEKSCAPE_SHOTS_DIR");
  if (!dir || !*dir || !fs::exists(shot)) return;
  const fs::path out = fs::path(dir) / "jigsaw";
  fs::create_directories(out);
  fs::copy_file(shot, out / shot.filename(), fs::copy_options::overwrite_existing);
}

E2e::RunResult RunJigsaw(const fs::path& data, const Case& c, const std::string& script, const std::string& seconds) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "jigsaw", "--seed", "5", "--log-level", "Debug", "-screen-width", std::to_string(c.width),
            "-screen-height", std::to_string(c.height)};
  if (!seconds.empty()) o.args.insert(o.args.end(), {"--seconds", seconds});
  o.inputScript = script;
  return E2e::Run(o);
}

int StoredTotalScore(const fs::path& data) {
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const fs::path progress = entry.path() / "player_progress.json";
    if (!entry.is_directory() || !fs::exists(progress)) continue;
    std::ifstream in(progress);
    return Json::parse(in).value("totalScore", -1);
  }
  return -1;
}

// Canvas units (2560 x 1600, matched to the height, origin at the centre, y up) to screenshot pixels.
std::pair<int, int> ToScreen(float x, float y, const Case& c) {
  const float k = c.height / 1600.0f;
  return {static_cast<int>(std::lround(c.width / 2.0f + x * k)), static_cast<int>(std::lround(c.height / 2.0f - y * k))};
}

class JigsawRun : public ::testing::TestWithParam<Case> {};

TEST_P(JigsawRun, TheFirstLevelIsPutTogetherFromItsTrayToTheWinAndTheScoreIsStored) {
  const Case c = GetParam();
  const E2e::RunResult deal = RunJigsaw(E2e::FreshFolder("jigsaw-deal-" + c.Name()), c, "", "2");
  ASSERT_EQ(deal.exitCode, 0) << deal.output;
  std::vector<int> order;
  const std::regex line(R"(deal jigsaw(\d+) tray 0 steps 0)");
  for (std::sregex_iterator it(deal.output.begin(), deal.output.end(), line), end; it != end; ++it)
    order.push_back(std::stoi((*it)[1]) - 1);
  ASSERT_EQ(order.size(), 6u) << deal.output;

  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Main/jigsaw/jigsaw_level_1.json");
  const Json level = Json::parse(in);
  std::ifstream layoutIn(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources/MiniGames/Jigsaw/LayoutOneTray.json");
  const Json layout = Json::parse(layoutIn)["$template"];
  Json board, tray;
  for (const Json& child : layout["children"]) {
    if (child["name"] == "Board") board = child["components"][0];
    if (child["name"] == "Tray") tray = child;
  }
  // The top piece of the tray: the tray's scale fits the widest piece across its viewport.
  const float pieceWidth = 880, pieceHeight = 848;  // a 512 x 480 cell with its knobs' room
  const Json& viewport = tray["children"][0]["components"][0];
  const float viewportWidth = tray["components"][0]["sizeDelta"][0].get<float>() + viewport["sizeDelta"][0].get<float>();
  const float viewportTop = tray["components"][0]["anchoredPosition"][1].get<float>() + viewport["anchoredPosition"][1].get<float>() +
                            (tray["components"][0]["sizeDelta"][1].get<float>() + viewport["sizeDelta"][1].get<float>()) / 2;
  const float padding = tray["components"][3]["padding"];
  const float trayScale = (viewportWidth - 2 * padding) / pieceWidth;
  const auto top = ToScreen(tray["components"][0]["anchoredPosition"][0], viewportTop - padding - pieceHeight * trayScale / 2, c);

  const fs::path shots = E2e::FreshFolder("jigsaw-shots-" + c.Name());
  const fs::path playShot = shots / ("jigsaw_play_" + c.Name() + ".png");
  const fs::path winShot = shots / ("jigsaw_win_" + c.Name() + ".png");
  std::ostringstream script;
  float t = 2.0f;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Json& position = level["jigsawPieceInfos"][static_cast<std::size_t>(order[i])]["position"];
    const auto at = ToScreen(board["anchoredPosition"][0].get<float>() + position[0].get<float>(),
                             board["anchoredPosition"][1].get<float>() + position[1].get<float>(), c);
    script << t << " drag " << top.first << " " << top.second << " " << at.first << " " << at.second << " 0.4\n";
    t += 0.8f;
    if (i == 2) script << t << " screenshot " << playShot.string() << "\n";
  }
  script << t + 2.0f << " screenshot " << winShot.string() << "\n";
  const auto ok = ToScreen(0, -300, c);
  script << t + 3.5f << " click " << ok.first << " " << ok.second << "\n";
  script << t + 6.0f << " quit\n";

  const fs::path data = E2e::FreshFolder("jigsaw-play-" + c.Name());
  const E2e::RunResult run = RunJigsaw(data, c, script.str(), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  // Six pieces: five joins of 100 points.
  EXPECT_EQ(std::stoi(completed[1]), 500);
  EXPECT_TRUE(run.GetHasOutput("group count 1 pieces 6")) << run.output;
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True")) << run.output;
  EXPECT_EQ(StoredTotalScore(data), 500);
  for (const fs::path& shot : {playShot, winShot}) {
    E2e::Image image;
    std::string error;
    ASSERT_TRUE(E2e::LoadPng(shot, image, &error)) << shot << ": " << error;
    EXPECT_EQ(image.width, c.width);
    Keep(shot);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, JigsawRun,
                         ::testing::Values(Case{1280, 800}, Case{2560, 1600}),
                         [](const ::testing::TestParamInfo<Case>& info) { return "At" + info.param.Name(); });

}  // namespace
