// The connectivity panel through the real binary: the credits' link opens its address only after
// the check answered (the probe is a local server here: no run reaches another address), and
// offline the panel offers retry and cancel; the publisher's error panel opens on the same panel
// over the screen that asked, with its one continue button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DialogRun.h"
#include "RunBinary.h"
#include "tests/engine/net/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOptionsX = 640, kOptionsY = 734;      // the main menu's options, at 1280 x 800
constexpr int kMoreGamesX = 860, kMoreGamesY = 734;  // and more games
constexpr int kCreditsX = 640, kCreditsY = 465;      // the options' credits
constexpr int kSupportX = 640, kSupportY = 380;      // and support
constexpr int kLinkX = 640, kLinkY = 557;            // the credits' link
constexpr int kRetryX = 510, kRetryY = 523;          // the panel's buttons side by side
constexpr int kCancelX = 770, kCancelY = 523;
constexpr int kAloneX = 640, kAloneY = 523;          // its one button
const std::string kLink = "https://www.example.com/seekscape";

// The built pack with the connectivity probe at `probe`.
fs::path PackProbing(const std::string& name, const std::string& probe) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources" / "ProjectContext.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string context = text.str();
  const std::string from = "\"probeUrl\": \"https://www.example.com/\"";
  const std::size_t at = context.find(from);
  EXPECT_NE(at, std::string::npos) << "the pack's probe";
  if (at != std::string::npos) context.replace(at, from.size(), "\"probeUrl\": \"" + probe + "\"");
  return E2e::PackWithFile("probe-" + name, "Resources/ProjectContext.json", context);
}

E2e::RunResult RunMenu(const fs::path& data, const std::string& script, std::vector<std::string> extra,
                       std::vector<std::pair<std::string, std::optional<std::string>>> env = {}) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "mainMenu", "--seconds", "40", "--fixed-dt", "0.05", "-screen-width", "1280",
            "-screen-height", "800"};
  o.args.insert(o.args.end(), extra.begin(), extra.end());
  o.inputScript = script;
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  o.env.insert(o.env.end(), env.begin(), env.end());
  return E2e::Run(o);
}

// The probe's answer, and what the player gets from the link.
struct Probe {
  const char* name;
  std::optional<int> status;  // none: nothing listens there
  bool online;
};

class CreditsLink : public ::testing::TestWithParam<Probe> {};

TEST_P(CreditsLink, OpensItsAddressOnlyWhenTheCheckAnsweredAndOtherwiseOffersRetryAndCancel) {
  const Probe& probe = GetParam();
  std::optional<TestHttpServer> server;
  if (probe.status) server.emplace(TestHttpServer::Mode::Answer, *probe.status);
  // A port nothing listens on: the discard port, closed on a test machine.
  const std::string url = server ? server->Url("/probe") : "http://127.0.0.1:9/probe";
  const fs::path pack = PackProbing(probe.name, url);
  const fs::path data = E2e::MadePlayer(std::string("credits-link-") + probe.name);
  const fs::path shots = E2e::ShotsFolder(data);

  E2e::DialogScript s(1, shots);
  s.Click(2.0, kOptionsX, kOptionsY);
  s.Click(1.5, kCreditsX, kCreditsY);
  s.Shot(1.5, "credits.png");
  s.Click(0.1, kLinkX, kLinkY);
  // The check runs while frames go on; a drawn frame or two gives it its time.
  s.Shot(1.5, std::string("checked-") + probe.name + ".png");
  if (!probe.online) {
    // Retry closes the panel, waits a second with it shown unblurred, and checks again.
    s.Click(0.5, kRetryX, kRetryY);
    s.Shot(1.4, std::string("retrying-") + probe.name + ".png");
    s.Shot(1.1, std::string("retried-") + probe.name + ".png");
    s.Click(0.5, kCancelX, kCancelY);
    s.Shot(1.5, std::string("cancelled-") + probe.name + ".png");
  }
  s.Key(0.2, "Escape");  // the credits go, the options stay
  s.Quit(1.0);
  const E2e::RunResult r = RunMenu(data, s.Text(), {"--content", pack.string(), "--tmsdk", "simulator"});
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const std::string checking = "ConnectionManager ► checking... '" + url + "' timeout 5";
  const std::string opened = "UIButtonLink ► opening " + kLink + " handed to the browser";
  if (probe.online) {
    EXPECT_EQ(E2e::Count(r.output, checking), 1) << r.output;
    EXPECT_TRUE(E2e::InOrder(r.output, {checking, "ConnectionManager ► result Success", opened}));
  } else {
    // Retry checks again; cancel closes the panel; the address never opens.
    EXPECT_EQ(E2e::Count(r.output, checking), 2) << r.output;
    EXPECT_FALSE(r.GetHasOutput(opened)) << r.output;
  }
  if (server) {
    ASSERT_FALSE(server->Requests().empty());
    EXPECT_EQ(server->Requests().front().rfind("HEAD /probe ", 0), 0u) << server->Requests().front();
  }
  EXPECT_TRUE(r.GetHasOutput("DialogManager ► Close DialogCredits")) << "the credits still took the back key";
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;
  std::vector<std::string> files = {"credits.png", std::string("checked-") + probe.name + ".png"};
  if (!probe.online)
    for (const char* step : {"retrying-", "retried-", "cancelled-"}) files.push_back(step + std::string(probe.name) + ".png");
  E2e::CheckShots(shots, files, "connection", "");
}

INSTANTIATE_TEST_SUITE_P(Probes, CreditsLink,
                         ::testing::Values(Probe{"Online", 200, true}, Probe{"AnswerNot200", 204, false},
                                           Probe{"Offline", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over the publisher SDK's stand-in, whose promotions fail (PromotionNotAvailable): the main
// menu's more games and the options' support each show the error panel over their screen, and
// its continue button gives the screen back.
TEST(PublisherErrorPanel, OpensOnTheConnectionPanelOverTheScreenThatAskedAndContinueGivesItBack) {
  const fs::path data = E2e::MadePlayer("publisher-error");
  const fs::path record = data / "standin.txt";
  const fs::path shots = E2e::ShotsFolder(data);
  E2e::DialogScript s(1, shots);
  s.Click(3.0, kMoreGamesX, kMoreGamesY);
  s.Shot(1.5, "more-games.png");
  s.Click(0.2, kAloneX, kAloneY);
  s.Click(1.5, kOptionsX, kOptionsY);
  s.Click(1.5, kSupportX, kSupportY);
  s.Shot(1.5, "support.png");
  s.Click(0.2, kAloneX, kAloneY);
  s.Shot(1.5, "options-back.png");
  s.Quit(0.2);
  // The stand-in answers at once (its start-up notice too), and every promotion fails.
  const E2e::RunResult r = RunMenu(data, s.Text(), {},
                                   {{"TOVIMAR_STANDIN_CONTROL", "answer sync;result enforce 5"},
                                    {"TOVIMAR_STANDIN_RECORD", record.string()}});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(r.GetHasOutput("MonetizationInstaller ► SDK facade: the device")) << r.output;
  const std::string shown = "ConnectionManager ► showing the panel NO_BACKEND_SERVICES_TITLE NO_BACKEND_SERVICES_BODY";
  EXPECT_EQ(E2e::Count(r.output, shown), 2) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, {"TmSdkManager ► OpenTovimarFablewickApp", "ShowError errorCode PromotionNotAvailable",
                                      shown, "DialogManager ► Open DialogOptions", "TovimarImplCore ► ShowSupport",
                                      "ShowError errorCode PromotionNotAvailable", shown}));
  // The more-games press ran to its end: its event went out once the panel was up.
  EXPECT_TRUE(E2e::InOrder(r.output, {shown, "eventName tmfw_app_clicked"})) << r.output;
  std::ifstream in(record);
  std::stringstream calls;
  calls << in.rdbuf();
  EXPECT_EQ(E2e::Count(calls.str(), "enforce bytes="), 2) << calls.str();
  E2e::CheckShots(shots, {"more-games.png", "support.png", "options-back.png"}, "connection", "");
}

}  // namespace
