/*
 * Runs the game's binary as a separate process and judges it from outside: by exit code, standard
 * output and error, the files in its data folder and its screenshots. Runs start through
 * RunSeekscape, RunOffscreen or E2e::Run and come back as a RunResult. The tests expect exit code
 * 0 from a run that ends as asked, 2 when arguments, content or an input script are refused, and 1
 * when the game cannot get its display or its data folder's lock. Where a test makes several runs
 * on one data folder, their order matters, since later runs meet what earlier ones left.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "PngCompare.h"
#include "RunBinary.h"

using E2e::RunSeekscape;

namespace {

// The variables SDL finds a display through, all removed.
const std::vector<std::pair<std::string, std::optional<std::string>>> NoDisplay = {
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};

// Puts --offscreen first and the caller's arguments after it, in their order. An empty script is
// the default for runs that need no input.
E2e::RunResult RunOffscreen(std::vector<std::string> args, const std::string& script = {}) {
  E2e::RunOptions o;
  o.args = {"--offscreen"};
  o.args.insert(o.args.end(), args.begin(), args.end());
  o.inputScript = script;
  o.env = NoDisplay;  // offscreen needs no display, and must not find one by accident
  return E2e::Run(o);
}

// Whether some process holds the data folder's lock (asked without taking it).
bool GetIsDataFolderLocked(const std::filesystem::path& folder) {
  // Opened without O_CREAT, so that asking never creates the lock file. A file that is missing or
  // can't be opened counts as not locked.
  const int fd = ::open((folder / "seekscape.lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The zeroes matter: a start and length of 0 cover the whole file, and the open-file-description
  // lock commands require l_pid to be 0.
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  // The kernel answers in the same struct: l_type becomes F_UNLCK if the write lock could be had,
  // and otherwise describes the lock in the way. A write lock is asked about because it conflicts
  // with read and write locks alike. The question works on a read-only descriptor, though taking a
  // write lock would not.
  const bool locked = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return locked;
}

}  // namespace

// The exit code alone would not tell which scenes loaded, so the output is also searched for the
// failure line of each one.
TEST(Binary, HeadlessRunOfTheFirstSceneExitsCleanly) {
  const auto data = E2e::FreshFolder("headless");
  const auto r = RunSeekscape({"--headless", "--seconds", "5", "--data-dir", data.string()});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The road's scenes load; only the title screen, which the game does not have yet, is missing.
  for (const char* scene : {"'startup'", "'splash'", "'main'"})
    EXPECT_EQ(r.output.find(std::string("Scene ") + scene + " couldn't be loaded"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.json"));
}

TEST(Binary, HeadlessTenFramesExitZeroAndDrawNothing) {
  const auto shot = E2e::FreshFolder("headless-shot") / "frame.png";
  const auto r = RunSeekscape({"--headless", "--frames", "10", "--screenshot", shot.string()});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The screenshot request is dropped without an error: the exit code is still 0, but no file
  // appears.
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// Each refusal must name the option at fault and print the usage text. Several cases give neither
// --headless nor --offscreen, so the values have to be refused before a display is looked for; on
// a machine without one, the exit code would otherwise be 1.
TEST(Binary, BadAutomationValuesGiveUsageAndExitCode2) {
  struct Case {
    std::vector<std::string> args;
    const char* fragment;
  };
  // The fixed step is bounded at both ends: 0 and 1e-50 are refused as too small, and 2 as too
  // large.
  for (const Case& c : {Case{{"--frames", "ten"}, "--frames"}, Case{{"--fixed-dt", "0"}, "--fixed-dt"},
                        Case{{"--seconds", "-1"}, "--seconds"}, Case{{"--seed"}, "needs a value"},
                        Case{{"--offscreen", "--frames", "-3"}, "--frames"},
                        Case{{"--headless", "--input-script", "/nonexistent/script"}, "--input-script"},
                        // Values that would run for ever: no step, a step too small to move the clock.
                        Case{{"--headless", "--fixed-dt", "nan"}, "--fixed-dt"},
                        Case{{"--headless", "--fixed-dt", "1e-50"}, "--fixed-dt"},
                        Case{{"--headless", "--fixed-dt", "2"}, "--fixed-dt"},
                        Case{{"--headless", "--seconds", "nan"}, "--seconds"},
                        Case{{"--headless", "--seconds", "inf"}, "--seconds"},
                        // A folder is not a script, though it opens.
                        Case{{"--headless", "--input-script", E2e::FreshFolder("script-folder").string()},
                             "--input-script"}}) {
    const auto r = RunSeekscape(c.args);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.output;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.output;
  }
}

// The counterpart of the bad values above: an option the binary does not know is let through,
// whether it comes with a value or alone, while a known one with a bad value ends the run.
TEST(Binary, UnknownArgumentsBelongToTheGame) {
  const auto data = E2e::FreshFolder("unknown");
  const auto r = RunSeekscape({"--headless", "--frames", "3", "--data-dir", data.string(), "--log-level", "Debug",
                               "-screen-width", "1024", "--whatever"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(Binary, AMissingFirstSceneOrPackIsRefusedNamingWhatIsMissing) {
  const auto empty = E2e::FreshFolder("empty-pack");
  const auto noStartup = E2e::FreshFolder("no-startup-pack");
  std::filesystem::create_directories(noStartup / "Scenes");
  // One scene under another name gets this pack past the "has no scenes" check, so that the
  // missing 'startup' is what is reported. Without it, this pack would fail the same way as the
  // empty one.
  std::ofstream(noStartup / "Scenes" / "other.json") << "{}";
  struct Case {
    std::vector<std::string> args;
    std::string fragment;
  };
  // The second case would reach a real scene file if it were simply joined to the Scenes folder,
  // so it must be refused for its form and not as a missing scene.
  const Case cases[] = {
      {{"--scene", "nowhere"}, "--scene: no scene 'nowhere' in the content pack"},
      {{"--scene", "../Scenes/startup"}, "'../Scenes/startup' is not a scene name"},
      {{"--content", empty.string()}, "has no scenes (no readable Scenes/*.json)"},
      {{"--content", noStartup.string()}, "no scene 'startup' in the content pack"},
  };
  for (const Case& c : cases) {
    // The frame limit ends the run soon even if the bad argument is wrongly accepted; the exit
    // code then shows it.
    std::vector<std::string> args = {"--headless", "--frames", "5"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunSeekscape(args);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.output;
  }
}

// Calls E2e::Run directly because RunOffscreen would add the very option the message has to
// suggest. The display variables are removed so that the test gives the same result on a desktop.
TEST(Binary, WithoutADisplayAWindowedRunSaysSoNamesOffscreenAndExits1) {
  E2e::RunOptions o;
  o.args = {"--frames", "3"};
  o.env = NoDisplay;
  const auto r = E2e::Run(o);
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.err.find("display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--offscreen"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(r.dataDir / "prefs.json"));  // it stopped before the run
}

TEST(Binary, OffscreenWritesAScreenshotOfTheWindowsSize) {
  struct Case {
    std::vector<std::string> size;
    int width, height;
  };
  // The last case sets the height alone and expects the default width of 1280, right after a run
  // at 320. That holds only while runs without --data-dir do not share a kept window size.
  for (const Case& c : {Case{{}, 1280, 800}, Case{{"-screen-width", "320", "-screen-height", "200"}, 320, 200},
                        Case{{"-screen-height", "240"}, 1280, 240}}) {
    const auto shot = E2e::FreshFolder("offscreen") / "frame.png";
    std::vector<std::string> args = {"--frames", "3", "--screenshot", shot.string()};
    args.insert(args.end(), c.size.begin(), c.size.end());
    const auto r = RunOffscreen(args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    E2e::Image img;
    std::string error;
    ASSERT_TRUE(E2e::LoadPng(shot, img, &error)) << error;
    EXPECT_EQ(img.width, c.width);
    EXPECT_EQ(img.height, c.height);
  }
}

// The first run is given a size and the second is not. A second picture of 400 by 300, not the
// default 1280 by 800, shows that the size came from the data folder.
TEST(Binary, TheWindowsSizeIsKeptForTheNextRun) {
  const auto data = E2e::FreshFolder("remember");
  auto r = RunOffscreen({"--frames", "2", "--data-dir", data.string(), "-screen-width", "400", "-screen-height", "300"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string prefs = r.DataFile("prefs.json");
  EXPECT_NE(prefs.find("\"Screenmanager Resolution Width Default\": 400"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("\"Screenmanager Resolution Height Default\": 300"), std::string::npos) << prefs;

  const auto shot = data / "next.png";
  r = RunOffscreen({"--frames", "2", "--data-dir", data.string(), "--screenshot", shot.string()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  E2e::Image img;
  ASSERT_TRUE(E2e::LoadPng(shot, img));
  EXPECT_EQ(img.width, 400);
  EXPECT_EQ(img.height, 300);
}

TEST(Binary, AnInputScriptTakesScreenshotsAndQuits) {
  const auto dir = E2e::FreshFolder("script");
  const auto early = dir / "early.png";
  // Each line starts with its time in seconds. The screenshot at 0.1 has to come before the quit
  // at 0.2, or there would be no picture to load.
  const std::string script = "0.05 click 10 10\n0.1 screenshot " + early.string() + "\n0.2 quit\n";
  const auto r = RunOffscreen({"--seconds", "30", "-screen-width", "200", "-screen-height", "100"}, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_LT(r.seconds, 20);  // the script's quit ended it, not the 30 s limit
  E2e::Image img;
  ASSERT_TRUE(E2e::LoadPng(early, img));
  EXPECT_EQ(img.width, 200);
  EXPECT_EQ(img.height, 100);
}

TEST(Binary, AWindowedRunPlaysInRealTimeUnderXvfb) {
  if (E2e::FindProgram("xvfb-run").empty()) GTEST_SKIP() << "no xvfb-run: the windowed run needs a display";
  const auto shot = E2e::FreshFolder("window") / "frame.png";
  E2e::RunOptions o;
  // With -a, xvfb-run picks a free display number, so parallel runs do not collide. The virtual
  // screen is larger than the 640 by 400 window, which therefore fits without being cut down.
  o.wrapper = {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"};
  o.args = {"--seconds", "0.5", "--screenshot", shot.string(), "-screen-width", "640", "-screen-height", "400"};
  const auto r = E2e::Run(o);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Half a second of the real clock: a virtual clock would be done in a blink.
  EXPECT_GE(r.seconds, 0.45);
  E2e::Image img;
  ASSERT_TRUE(E2e::LoadPng(shot, img));
  EXPECT_EQ(img.width, 640);
  EXPECT_EQ(img.height, 400);
  EXPECT_NE(r.DataFile("prefs.json").find("\"Screenmanager Resolution Width Default\": 640"), std::string::npos);
}

TEST(Binary, AnOffscreenFrameOfACanvasMatchesItsGoldenPicture) {
  // A pack of its own, free of the game's services: an empty project context and one scene with a
  // canvas of two images (one half transparent) and a label.
  const auto pack = E2e::FreshFolder("pack");
  std::filesystem::create_directories(pack / "Scenes");
  std::filesystem::create_directories(pack / "Resources");
  // The project context has an empty component list, so the scene below is drawn without the
  // game's own services.
  std::ofstream(pack / "Resources" / "ProjectContext.json")
      << R"({"$template": {"name": "ProjectContext", "components": []}})";
  // At a scale factor of 1, canvas units are pixels. On the 320 by 200 canvas, counted from the
  // corner that anchor [0, 0] names, Panel covers 20 to 140 across and 20 to 100 up, Title 160 to
  // 310 and 20 to 60, and Inset, hung from the opposite corner, 200 to 300 and 120 to 180. None
  // overlap, so a misplaced one stands out.
  std::ofstream(pack / "Scenes" / "canvas.json") << R"({"objects": [
 {"name": "Canvas", "ui": true,
  "components": [{"type": "Canvas", "scaleMode": "ConstantPixelSize", "scaleFactor": 1}],
  "children": [
    {"name": "Panel", "components": [
      {"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [20, 20], "sizeDelta": [120, 80]},
      {"type": "Image", "color": "#3366ccff"}]},
    {"name": "Inset", "components": [
      {"type": "LayoutRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
       "anchoredPosition": [-20, -20], "sizeDelta": [100, 60]},
      {"type": "Image", "color": "#ff990080"}]},
    {"name": "Title", "components": [
      {"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [160, 20], "sizeDelta": [150, 40]},
      {"type": "Label", "text": "Seek <b>and</b> find", "fontSize": 20, "color": "#ffffffff"}]}]}]})";
  const auto shot = pack / "canvas.png";
  const auto r = RunOffscreen({"--content", pack.string(), "--scene", "canvas", "--frames", "3", "--screenshot",
                               shot.string(), "-screen-width", "320", "-screen-height", "200"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Anti-aliased text edges may move a little between font and SDL versions.
  const auto cmp = E2e::CompareToGolden(shot, "canvas-320x200", {16, 0.01});
  EXPECT_TRUE(cmp.match) << cmp.why;
}

TEST(Binary, TheInformationBlockNamesTheConsoleLog) {
  const auto data = E2e::FreshFolder("console-log-path");
  const auto r = RunSeekscape({"--headless", "--seconds", "3", "--data-dir", data.string()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string log = r.DataFile("console.log");
  // The line break is part of the search, so the logged path has to end right there and not merely
  // begin with the expected text.
  EXPECT_NE(log.find("console log path " + (data / "console.log").string() + "\n"), std::string::npos) << log;
}

TEST(Binary, OneGamePerDataFolder) {
  const auto data = E2e::FreshFolder("one-game");
  // The first game plays on until the test kills it, as a crash would end it.
  E2e::RunOptions first;
  // This limit is far beyond the test's length, so the 12 second timeout is what ends the game.
  // The wait for the lock below gives up after 10 seconds, before that kill, and the second game
  // has to meet the lock while the first still holds it.
  first.args = {"--headless", "--seconds", "1000000000"};
  first.dataDir = data;
  first.timeoutSeconds = 12;
  E2e::RunResult firstResult;
  // E2e::Run returns only when its process has ended, so the first game needs a thread of its own.
  // That thread reads first and writes firstResult, so neither may be touched here until the join.
  std::thread firstRun([&] { firstResult = E2e::Run(first); });
  // Its player exists once the profile list is written after the lock.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until &&
         !(GetIsDataFolderLocked(data) && std::filesystem::exists(data / "profiles.json")))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(GetIsDataFolderLocked(data));
  // A RunResult with just its folder set serves as a file reader here, since the first run has no
  // result yet.
  const std::string profilesBefore = E2e::RunResult{.dataDir = data}.DataFile("profiles.json");

  E2e::RunOptions second;
  second.args = {"--headless", "--frames", "30"};
  second.dataDir = data;
  const auto secondResult = E2e::Run(second);
  EXPECT_EQ(secondResult.exitCode, 1) << secondResult.output;
  EXPECT_NE(secondResult.err.find("another game is using the data folder '" + data.string() + "'"), std::string::npos)
      << secondResult.output;
  EXPECT_NE(secondResult.out.find("not starting"), std::string::npos) << "said in the log too: " << secondResult.output;

  firstRun.join();
  EXPECT_TRUE(firstResult.timedOut) << firstResult.output;
  // The second game changed nothing of the first's: no second player, its log untouched.
  EXPECT_EQ(firstResult.DataFile("profiles.json"), profilesBefore);
  EXPECT_NE(firstResult.DataFile("console.log").find("console log path"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(data / "console-prev.log"));

  // The lock died with the killed game: the next one plays on the same folder.
  E2e::RunOptions third;
  // The same arguments as the second game on the same folder: the one thing that has changed is
  // that the lock's holder is gone.
  third.args = {"--headless", "--frames", "30"};
  third.dataDir = data;
  const auto thirdResult = E2e::Run(third);
  EXPECT_EQ(thirdResult.exitCode, 0) << thirdResult.output;
  EXPECT_EQ(thirdResult.DataFile("profiles.json"), profilesBefore);
}

TEST(Binary, ABadInputScriptLineIsRefusedWithFileAndLine) {
  E2e::RunOptions o;
  o.args = {"--headless", "--frames", "3"};
  // The first line is valid, so the expected ":2:" shows that lines are counted from 1. "nan" can
  // be parsed as a number, so it is the demand for a finite one that refuses it.
  o.inputScript = "0.5 click 1 2\nnan click 1 2\n";
  const auto r = E2e::Run(o);
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.err.find(":2: expected '<seconds> <command> ...' with a finite number of seconds"), std::string::npos)
      << r.output;
}

TEST(Binary, ALinkedDataFolderKeepsItsPlayerAndLinksInsideItStayRefused) {
  // The player moved the game's data to another disk and linked it back.
  const auto root = E2e::FreshFolder("linked-data");
  const auto real = root / "other-disk" / "seekscape";
  std::filesystem::create_directories(real);
  const auto linked = root / "seekscape";
  // From here on the game is given the linked path, while the checks read the real folder, so the
  // files must have arrived at the link's target.
  std::filesystem::create_directory_symlink(real, linked);

  const auto first = RunSeekscape({"--headless", "--seconds", "3", "--data-dir", linked.string()});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string profiles = E2e::RunResult{.dataDir = real}.DataFile("profiles.json");
  // Without a named player in the list, the later comparison could pass on two equally empty
  // files.
  ASSERT_NE(profiles.find("\"name\":\"Player 1\""), std::string::npos) << profiles;
  EXPECT_TRUE(std::filesystem::is_regular_file(real / "prefs.json"));
  // The log names the resolved folder and not the link that was passed in.
  EXPECT_NE(first.DataFile("console.log").find("console log path " + (real / "console.log").string() + "\n"),
            std::string::npos);

  // A link inside the folder is still never written through: a save replaces it.
  const auto outside = root / "outside.txt";
  std::ofstream(outside) << "not the player's";
  // The link is made under a spare name and then renamed into place once the real file has been
  // moved aside. Renaming a symbolic link moves the link itself and leaves its target alone, so
  // prefs.json now points outside the data folder.
  std::filesystem::create_symlink(outside, real / "prefs.json.link");
  std::filesystem::rename(real / "prefs.json", real / "prefs.json.kept");
  std::filesystem::rename(real / "prefs.json.link", real / "prefs.json");

  const auto second = RunSeekscape({"--headless", "--seconds", "3", "--data-dir", linked.string()});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // The same player, not a new "Player 1" beside the first.
  EXPECT_EQ(E2e::RunResult{.dataDir = real}.DataFile("profiles.json"), profiles);
  // Players have a folder each, so a second player would make this count 2.
  int playerFolders = 0;
  for (const auto& entry : std::filesystem::directory_iterator(real)) playerFolders += entry.is_directory() ? 1 : 0;
  EXPECT_EQ(playerFolders, 1);
  // The two checks go together: the outside file still has its text, and prefs.json is no longer a
  // link, so the save replaced the link and did not follow it.
  EXPECT_EQ(E2e::RunResult{.dataDir = root}.DataFile("outside.txt"), "not the player's");
  EXPECT_FALSE(std::filesystem::is_symlink(real / "prefs.json"));
}

TEST(Binary, WithoutTheDataFoldersLockTheGameWritesNothingSaysWhyAndExits1) {
  struct Case {
    const char* name;
    // Puts something odd where the lock or the folder goes; returns the --data-dir to give.
    std::filesystem::path (*make)(const std::filesystem::path& folder);
    const char* why;
  };
  const Case cases[] = {
      {"lock-folder",
       [](const std::filesystem::path& f) {
         std::filesystem::create_directory(f / "seekscape.lock");
         return f;
       },
       "seekscape.lock': it is a folder"},
      {"lock-link",
       [](const std::filesystem::path& f) {
         // The target is created first, outside the data folder. The link therefore leads to a
         // real file, and the refusal must be for being a link and not for a missing target.
         std::ofstream(f.parent_path() / "elsewhere.lock");
         std::filesystem::create_symlink(f.parent_path() / "elsewhere.lock", f / "seekscape.lock");
         return f;
       },
       "seekscape.lock': it is a symbolic link"},
      {"data-file",
       [](const std::filesystem::path& f) {
         // Here the path returned is itself a regular file, so no lock file can be made beneath
         // it. The expected text relies on the folder being named "data", as the loop below does.
         std::ofstream(f / "a-file") << "x";
         return f / "a-file";
       },
       "/data/a-file': Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto folder = E2e::FreshFolder(c.name) / "data";
    std::filesystem::create_directories(folder);
    const auto data = c.make(folder);
    const auto r = RunSeekscape({"--headless", "--frames", "30", "--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.output;
    EXPECT_NE(r.err.find("not starting without the data folder's lock"), std::string::npos) << r.output;
    EXPECT_NE(r.out.find("not starting"), std::string::npos) << "said in the log too: " << r.output;
    // These are looked for in folder and not in data, which in the last case is a file inside it.
    for (const char* file : {"profiles.json", "prefs.json", "console.log"})
      EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;
  }
}

TEST(Binary, SigtermAndSigintQuitThroughTheQuitPathInEveryMode) {
  struct Case {
    std::vector<std::string> mode;
    int signal;
    // Also part of the expected log line, so it must be spelled as the game prints it.
    const char* name;
  };
  const Case cases[] = {{{"--headless"}, SIGTERM, "SIGTERM"},
                        {{"--headless"}, SIGINT, "SIGINT"},
                        {{"--offscreen"}, SIGTERM, "SIGTERM"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode.front() + " " + c.name);
    E2e::RunOptions o;
    o.args = c.mode;
    // The run would not end by itself in any useful time, so either the signal ends it or the 60
    // second timeout does, and timedOut tells the two apart.
    o.args.insert(o.args.end(), {"--seconds", "1000000000"});
    o.env = NoDisplay;
    o.timeoutSeconds = 60;
    // Once the player is loaded the run is well under way.
    o.signalOnOutput = {"changing player from", c.signal};
    const auto r = E2e::Run(o);
    EXPECT_FALSE(r.timedOut) << r.output;
    // A process that leaves these signals to their default action is killed by them, so an exit
    // code of 0 means that the game caught the signal and ended by itself.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.out.find(std::string("quitting on ") + c.name), std::string::npos) << r.output;
    // The quit path flushed the log file with the line in it.
    EXPECT_NE(r.DataFile("console.log").find(std::string("quitting on ") + c.name), std::string::npos);
  }
}
