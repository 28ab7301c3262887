// The jigsaw through the binary: the screen's first level, opened with --scene, is put together
// from the deal its seed makes (read from a first run's log): each piece is taken from the top of
// the tray and dropped at its place on the board, by mouse at 1280 x 800 and by a finger at 2560 x
// 1600; every join scores, the win dialog is closed and the stored progress holds the score. The
// levels with start turns are played likewise, each turned piece turned back by its knob. The
// screenshots of play and of the win stay in SEEKSCAPE_SHOTS_DIR/jigsaw/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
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
  bool touch = false;  // a tablet's fingers instead of the mouse
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height) + (touch ? "_touch" : ""); }
};

E2e::RunResult RunJigsaw(const fs::path& data, const Case& c, const std::string& script, const std::string& seconds,
                         const fs::path& content = {}) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "jigsaw", "--seed", "5", "--log-level", "Debug", "-screen-width", std::to_string(c.width),
            "-screen-height", std::to_string(c.height)};
  if (!seconds.empty()) o.args.insert(o.args.end(), {"--seconds", seconds});
  if (c.touch) o.args.push_back("--mobile");
  if (!content.empty()) o.args.insert(o.args.end(), {"--content", content.string()});
  o.inputScript = script;
  return E2e::Run(o);
}

// Canvas units (2560 x 1600, matched to the height, origin at the centre, y up) to screenshot pixels.
std::pair<int, int> ToScreen(float x, float y, const Case& c) {
  const float k = c.height / 1600.0f;
  return {static_cast<int>(std::lround(c.width / 2.0f + x * k)), static_cast<int>(std::lround(c.height / 2.0f - y * k))};
}

// What a level's board looks like: its asset, its board template, its pieces' size.
struct Board {
  Json asset;
  Json layout;
  float pieceWidth = 0;
  float pieceHeight = 0;

  explicit Board(const std::string& level) {
    const fs::path resources = fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources";
    std::ifstream in(resources / ("Levels.SE/Main/jigsaw/" + level + ".json"));
    asset = Json::parse(in);
    std::ifstream layoutIn(resources / (asset["layout"].get<std::string>() + ".json"));
    layout = Json::parse(layoutIn)["$template"];
    E2e::Image mask;
    E2e::LoadPng(resources / (asset["jigsawPieceInfos"][0]["maskSprite"].get<std::string>() + ".png"), mask, nullptr);
    pieceWidth = static_cast<float>(mask.width);
    pieceHeight = static_cast<float>(mask.height);
  }
  const Json& Child(const std::string& name) const {
    for (const Json& child : layout["children"])
      if (child["name"] == name) return child;
    throw std::runtime_error("no " + name);
  }
  // The trays in dealing order.
  std::vector<Json> Trays() const {
    std::vector<Json> trays;
    for (const Json& ref : layout["components"][2]["trays"]) trays.push_back(Child(ref["$ref"]));
    return trays;
  }
  // The top piece of a tray: the tray's scale fits the widest piece across its viewport.
  std::pair<float, float> TrayTop(const Json& tray) const {
    const Json& rect = tray["components"][0];
    const Json& viewport = tray["children"][0]["components"][0];
    const float padding = tray["components"][3]["padding"];
    const float width = rect["sizeDelta"][0].get<float>() + viewport["sizeDelta"][0].get<float>();
    const float top = rect["anchoredPosition"][1].get<float>() + viewport["anchoredPosition"][1].get<float>() +
                      (rect["sizeDelta"][1].get<float>() + viewport["sizeDelta"][1].get<float>()) / 2;
    const float scale = (width - 2 * padding) / pieceWidth;
    return {rect["anchoredPosition"][0].get<float>(), top - padding - pieceHeight * scale / 2};
  }
  std::pair<float, float> PlaceOf(int piece) const {
    const Json& board = Child("Board")["components"][0];
    const Json& position = asset["jigsawPieceInfos"][static_cast<std::size_t>(piece)]["position"];
    return {board["anchoredPosition"][0].get<float>() + position[0].get<float>(),
            board["anchoredPosition"][1].get<float>() + position[1].get<float>()};
  }
};

// The screen's own content with another level as the screen's first: every folder linked, the
// scene rewritten.
fs::path ContentWith(const std::string& level) {
  const fs::path built(SEEKSCAPE_CONTENT_DIR);
  const fs::path out = E2e::FreshFolder("jigsaw-content-" + level);
  for (const fs::directory_entry& entry : fs::directory_iterator(built))
    if (entry.path().filename() != "Scenes") fs::create_directory_symlink(entry.path(), out / entry.path().filename());
  fs::create_directories(out / "Scenes");
  for (const fs::directory_entry& entry : fs::directory_iterator(built / "Scenes"))
    if (entry.path().filename() != "jigsaw.json") fs::create_symlink(entry.path(), out / "Scenes" / entry.path().filename());
  std::ifstream in(built / "Scenes/jigsaw.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string scene = text.str();
  const std::string from = "jigsaw/jigsaw_level_1";
  scene.replace(scene.find(from), from.size(), "jigsaw/" + level);
  std::ofstream(out / "Scenes/jigsaw.json") << scene;
  return out;
}

struct Dealt {
  int piece;
  int tray;
  int steps;
};

std::vector<Dealt> ReadDeal(const std::string& output) {
  std::vector<Dealt> deal;
  const std::regex line(R"(deal jigsaw(\d+) tray (\d+) steps (\d+))");
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
    deal.push_back({std::stoi((*it)[1]) - 1, std::stoi((*it)[2]), std::stoi((*it)[3])});
  return deal;
}

// Each piece from the top of its tray to its place; a turned one is turned back by its knob (a
// drag of the knob round to the top of the piece) and dropped again with a click.
std::string PlayScript(const Board& board, const std::vector<Dealt>& deal, float rotationStep, const Case& c,
                       const fs::path& playShot, const fs::path& winShot) {
  const std::vector<Json> trays = board.Trays();
  const float radius = std::max(board.pieceWidth, board.pieceHeight) / 2 + 20;
  const std::string drag = c.touch ? " swipe " : " drag ";
  const std::string click = c.touch ? " tap " : " click ";
  std::ostringstream script;
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "2.3 key Escape\n";
  float t = 3.2f;
  for (std::size_t i = 0; i < deal.size(); ++i) {
    const auto from = board.TrayTop(trays[static_cast<std::size_t>(deal[i].tray)]);
    const auto place = board.PlaceOf(deal[i].piece);
    const auto a = ToScreen(from.first, from.second, c);
    const auto b = ToScreen(place.first, place.second, c);
    script << t << drag << a.first << " " << a.second << " " << b.first << " " << b.second << " 0.4\n";
    t += 0.8f;
    if (deal[i].steps != 0) {
      const double angle = deal[i].steps * rotationStep * 3.14159265358979 / 180.0;
      const auto knob = ToScreen(place.first - radius * static_cast<float>(std::sin(angle)),
                                 place.second + radius * static_cast<float>(std::cos(angle)), c);
      const auto top = ToScreen(place.first, place.second + radius, c);
      script << t << drag << knob.first << " " << knob.second << " " << top.first << " " << top.second << " 0.4\n";
      t += 0.8f;
      script << t << click << b.first << " " << b.second << "\n";
      t += 0.4f;
    }
    if (i == deal.size() / 2) script << t << " screenshot " << playShot.string() << "\n";
  }
  script << t + 2.0f << " screenshot " << winShot.string() << "\n";
  const auto ok = ToScreen(0, -300, c);
  script << t + 3.5f << click << ok.first << " " << ok.second << "\n";
  script << t + 6.0f << " quit\n";
  return script.str();
}

void ExpectTheWin(const E2e::RunResult& run, const fs::path& data, int pieces) {
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  // N pieces: N - 1 joins of 100 points.
  EXPECT_EQ(std::stoi(completed[1]), (pieces - 1) * 100);
  EXPECT_TRUE(run.GetHasOutput("group count 1 pieces " + std::to_string(pieces))) << run.output;
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True")) << run.output;
  EXPECT_EQ(E2e::StoredTotalScore(data), (pieces - 1) * 100);
}

void ExpectPictures(const std::vector<fs::path>& shots, const Case& c) {
  for (const fs::path& shot : shots) {
    E2e::Image image;
    std::string error;
    ASSERT_TRUE(E2e::LoadPng(shot, image, &error)) << shot << ": " << error;
    EXPECT_EQ(image.width, c.width);
    E2e::KeepShot(shot, "jigsaw");
  }
}

class JigsawRun : public ::testing::TestWithParam<Case> {};

TEST_P(JigsawRun, TheFirstLevelIsPutTogetherFromItsTrayToTheWinAndTheScoreIsStored) {
  const Case c = GetParam();
  const E2e::RunResult first = RunJigsaw(E2e::FreshFolder("jigsaw-deal-" + c.Name()), c, "", "2");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::vector<Dealt> deal = ReadDeal(first.output);
  ASSERT_EQ(deal.size(), 6u) << first.output;
  for (const Dealt& d : deal) EXPECT_EQ(d.steps, 0);

  const Board board("jigsaw_level_1");
  const fs::path shots = E2e::FreshFolder("jigsaw-shots-" + c.Name());
  const fs::path playShot = shots / ("jigsaw_play_" + c.Name() + ".png");
  const fs::path winShot = shots / ("jigsaw_win_" + c.Name() + ".png");
  const fs::path data = E2e::FreshFolder("jigsaw-play-" + c.Name());
  const E2e::RunResult run = RunJigsaw(data, c, PlayScript(board, deal, 90, c, playShot, winShot), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectTheWin(run, data, 6);
  ExpectPictures({playShot, winShot}, c);
}

INSTANTIATE_TEST_SUITE_P(Runs, JigsawRun,
                         ::testing::Values(Case{1280, 800}, Case{2560, 1600, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return "At" + info.param.Name(); });

// The levels with start turns, opened as the screen's first: twelve pieces in two trays turned by
// quarter turns, twenty turned by eighths.
class JigsawTurnedRun : public ::testing::TestWithParam<std::string> {};

TEST_P(JigsawTurnedRun, ATurnedLevelIsPutTogetherWithTheKnobToTheWin) {
  const std::string level = GetParam();
  const Case c{1280, 800};
  const fs::path content = ContentWith(level);
  const E2e::RunResult first = RunJigsaw(E2e::FreshFolder("jigsaw-deal-" + level), c, "", "2", content);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::vector<Dealt> deal = ReadDeal(first.output);
  const Board board(level);
  ASSERT_EQ(deal.size(), board.asset["jigsawPieceInfos"].size()) << first.output;
  EXPECT_TRUE(std::any_of(deal.begin(), deal.end(), [](const Dealt& d) { return d.steps != 0; }));

  const fs::path shots = E2e::FreshFolder("jigsaw-shots-" + level);
  const fs::path playShot = shots / ("jigsaw_play_" + level + ".png");
  const fs::path winShot = shots / ("jigsaw_win_" + level + ".png");
  const fs::path data = E2e::FreshFolder("jigsaw-play-" + level);
  const E2e::RunResult run =
      RunJigsaw(data, c, PlayScript(board, deal, board.asset["rotationStep"], c, playShot, winShot), "", content);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectTheWin(run, data, static_cast<int>(deal.size()));
  ExpectPictures({playShot, winShot}, c);
}

INSTANTIATE_TEST_SUITE_P(Levels, JigsawTurnedRun, ::testing::Values("jigsaw_level_2", "jigsaw_level_3"));

}  // namespace
