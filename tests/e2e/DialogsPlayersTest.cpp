#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DialogRun.h"

namespace {

// A scripted session on the player dialogs' showcase, with a fresh data folder: the form names
// the first player, the list opens, the form refuses an empty name and creates "Leo" with the
// ninja, the first player is deleted after the question, and the list closes on Leo. Positions
// are for 1280 x 800 and scale; the German run flips the language first.
struct Shot {
  const char* time;
  const char* name;
};
constexpr Shot kShots[] = {{"1.7", "first_player"}, {"3.6", "list"}, {"4.9", "new_player"}, {"6.2", "list_two"}, {"7.2", "delete"}};

std::string Script(int scale, bool german, const std::filesystem::path& folder, const std::string& suffix) {
  struct Step {
    const char* time;
    const char* verb;
    std::vector<int> xy;
    const char* rest;
  };
  const Step steps[] = {{"0.6", "key", {}, " N"},          {"1.8", "click", {640, 620}, ""}, {"2.6", "key", {}, " P"},
                        {"3.7", "click", {490, 665}, ""},  {"4.5", "click", {790, 620}, ""}, {"5.0", "click", {640, 290}, ""},
                        {"5.1", "text", {}, " Leo"},       {"5.2", "click", {640, 465}, ""}, {"5.4", "click", {790, 620}, ""},
                        {"6.3", "click", {929, 236}, ""},  {"7.3", "click", {775, 535}, ""}, {"8.2", "click", {790, 665}, ""}};
  std::ostringstream s;
  if (german) s << "0.3 key F9\n";
  for (const Step& st : steps) {
    s << st.time << ' ' << st.verb;
    for (int v : st.xy) s << ' ' << v * scale;
    s << st.rest << '\n';
  }
  for (const Shot& shot : kShots) s << shot.time << " screenshot " << (folder / (std::string(shot.name) + suffix + ".png")).string() << '\n';
  s << "8.9 quit\n";
  return s.str();
}

struct PlayersRun {
  int scale;
  bool german;
};

class DialogsPlayers : public ::testing::TestWithParam<PlayersRun> {};

}  // namespace

TEST_P(DialogsPlayers, NameCreateDeleteAndSwitchPlayersThroughTheBinary) {
  const PlayersRun run = GetParam();
  const std::string suffix = std::string(run.german ? "_de_" : "_en_") + E2e::SizeName(run.scale);
  const auto data = E2e::FreshFolder("dialogs_players" + suffix);
  const auto shots = E2e::ShotsFolder(data);
  // 10 frames a second keep the large software-rendered size quick; every transition still
  // takes several frames. The large size renders slowly on a software renderer, more so under
  // the sanitizers.
  const auto r = E2e::RunShowcase({"dialogs_players", run.scale, 0.1, 300}, data,
                                  Script(run.scale, run.german, shots, suffix));
  ASSERT_EQ(r.exitCode, 0) << r.output;

  for (const char* line : {"players showcase ready", "players: named ", "DialogSelectPlayer ► selected name 'Leo'",
                           "players: list closed, 1 players, current Leo"})
    EXPECT_TRUE(r.GetHasOutput(line)) << line << "\n" << r.output;
  if (run.german) {
    EXPECT_TRUE(r.GetHasOutput("showcase: language de")) << r.output;
  }
  // The list closed on the one player left: Leo with the ninja, saved at once.
  const std::string stored = r.DataFile("profiles.json");
  EXPECT_NE(stored.find("\"name\":\"Leo\",\"avatar\":\"ninja\""), std::string::npos) << stored;
  EXPECT_EQ(stored.find("},{"), std::string::npos) << "the first player was deleted: " << stored;

  std::vector<std::string> files;
  for (const Shot& shot : kShots) files.push_back(std::string(shot.name) + suffix + ".png");
  E2e::CheckShots(shots, files, "players", "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogsPlayers, ::testing::Values(PlayersRun{1, false}, PlayersRun{1, true}, PlayersRun{2, false}, PlayersRun{2, true}),
                         [](const ::testing::TestParamInfo<PlayersRun>& info) {
                           return std::string(info.param.german ? "German" : "English") + "_" +
                                  std::to_string(1280 * info.param.scale) + "x" + std::to_string(800 * info.param.scale);
                         });
