#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/log/MemorySink.h"
#include "game/Loomlog/LogManager.h"

using namespace Loomlog;

namespace {

std::chrono::system_clock::time_point FixedLocalTime() {
  std::tm tm{};
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 4;
  tm.tm_mday = 6;
  tm.tm_hour = 13;
  tm.tm_min = 4;
  tm.tm_sec = 5;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(250);
}

std::filesystem::path FreshFolder(const std::string& name) {
  static int counter = 0;
  const auto folder = std::filesystem::path(::testing::TempDir()) /
                      ("seekscape_loomlog_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  std::filesystem::remove_all(folder);
  return folder;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A log system of its own, writing its file into a fresh folder and its events to memory; what it
// writes to the console is held back from the test's output.
struct TestLog {
  std::filesystem::path folder;
  std::shared_ptr<Engine::Log::MemorySink> memory = std::make_shared<Engine::Log::MemorySink>();
  std::shared_ptr<LogSystem> system = LogSystem::Create();

  explicit TestLog(const std::string& name, std::function<void(LogOptions&)> adjust = {}) : folder(FreshFolder(name)) {
    LogOptions options;
    options.commandLine = {"seekscape"};
    options.logFolder = folder;
    options.engineVersion = "0.1.0";
    options.clock = FixedLocalTime;
    options.extraSinks.push_back({memory, LogSeverity::Verbose});
    if (adjust) adjust(options);
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(system->Initialize(std::move(options)));
  }
  ~TestLog() {
    ::testing::internal::GetCapturedStdout();
    std::filesystem::remove_all(folder);
  }
  TestLog(const TestLog&) = delete;
  TestLog& operator=(const TestLog&) = delete;

  std::string File() { return ReadFile(system->LogFilePath()); }
};

const std::runtime_error kBoom("boom");

struct LineCase {
  const char* what;
  std::function<void(ILog&)> write;
  const char* line;  // as the Android form prints it
};

const std::vector<LineCase>& LineCases() {
  static const std::vector<LineCase> cases = {
      {"entry trace", [](ILog& l) { l.Method("Init"); }, "[VRB] App \u25BA Init \n"},
      {"entry trace with a value", [](ILog& l) { l.Method("scene {SceneName}", "map", "Load"); },
       "[VRB] App \u25BA Load scene map\n"},
      {"debug", [](ILog& l) { l.Debug("count {Count}", 3); }, "[DBG] App \u25BA count 3\n"},
      {"information", [](ILog& l) { l.Information("loading... {SceneName} mode {Mode}", "map", "Additive"); },
       "[INF] App \u25BA loading... map mode Additive\n"},
      {"warning", [](ILog& l) { l.Warning("failed {Path}", "a.json"); }, "[WRN] App \u25BA failed a.json\n"},
      {"error with exception", [](ILog& l) { l.Error(kBoom, "Operation cancelled"); },
       "[ERR] App \u25BA Operation cancelled\nstd::runtime_error: boom\n"},
      {"error with exception and values", [](ILog& l) { l.Error(kBoom, "{A} and {B}", 1.5, true); },
       "[ERR] App \u25BA 1.5 and True\nstd::runtime_error: boom\n"},
      {"exception alone", [](ILog& l) { l.LogException(kBoom); }, "[ERR] App \u25BA boom\nstd::runtime_error: boom\n"},
      {"engine error", [](ILog& l) { l.LogIssue(Engine::LogType::Error, "Shader missing", "  at X\n"); },
       "[FTL] App \u25BA Shader missing\n"},
      {"engine assertion", [](ILog& l) { l.LogIssue(Engine::LogType::Assert, "index < count", "  at X\n"); },
       "[FTL] App \u25BA index < count\n"},
      {"engine exception", [](ILog& l) { l.LogIssue(Engine::LogType::Exception, "NullReference: x", "  at X\n"); },
       "[ERR] App \u25BA NullReference: x\n"},
      {"method context", [](ILog& l) { l.ForMethodContext("Start")->Information("go {N}", 1); },
       "[INF] App \u25BA Start go 1\n"},
  };
  return cases;
}

}  // namespace

TEST(LoomlogLines, DesktopAndroidAndEditorForms) {
  const struct {
    const char* form;
    bool isMobile;
    bool isEditor;
  } forms[] = {{"desktop", false, false}, {"android", true, false}, {"editor", false, true}};
  for (const auto& form : forms) {
    for (const auto& c : LineCases()) {
      TestLog log("lines", [&](LogOptions& o) {
        o.isMobile = form.isMobile;
        o.isEditor = form.isEditor;
      });
      c.write(*log.system->GetLogger("App"));
      std::string expected = c.line;
      if (form.isEditor) {
        const std::string plain = "App \u25BA ";
        expected.replace(expected.find(plain), plain.size(), "<color=#0099bc><b>App \u25BA </b></color>");
      } else if (!form.isMobile) {
        expected = "13:04:05 " + expected;
      }
      EXPECT_EQ(log.File(), expected) << form.form << ": " << c.what;
    }
  }
}

TEST(LoomlogLines, AnEntryTraceShowsClassMethodAndOneBlank) {
  TestLog log("entry");
  log.system->GetLogger("App")->Method("Init");
  EXPECT_EQ(log.File(), "13:04:05 [VRB] App \u25BA Init \n");
}

TEST(LoomlogLines, TheConsoleGetsTheSameLines) {
  ::testing::internal::CaptureStdout();
  {
    auto system = LogSystem::Create();
    LogOptions options;
    options.isMobile = true;
    system->Initialize(options);
    system->GetLogger("Splash")->Information("jingle {Clip}", "intro");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[INF] Splash \u25BA jingle intro\n");
}

TEST(LoomlogLevels, TheCommandLineLevelFiltersConsoleAndFile) {
  TestLog log("level", [](LogOptions& o) {
    o.commandLine = {"seekscape", "--log-level", "warning"};
    o.extraSinks.clear();
  });
  auto logger = log.system->GetLogger("App");
  EXPECT_EQ(log.system->MinimumLevel(), LogSeverity::Warning);
  logger->Method("Init");
  logger->Information("hidden");
  logger->Warning("shown");
  logger->LogIssue(Engine::LogType::Error, "fatal shown", "");
  EXPECT_EQ(log.File(), "13:04:05 [WRN] App \u25BA shown\n13:04:05 [FTL] App \u25BA fatal shown\n");
  EXPECT_FALSE(logger->GetIsEnabled(LogSeverity::Information));
}

TEST(LoomlogLevels, WithoutTheOptionEveryTraceIsWritten) {
  TestLog log("verbose");
  EXPECT_EQ(log.system->MinimumLevel(), LogSeverity::Verbose);
  EXPECT_TRUE(log.system->GetLogger("App")->GetIsEnabled(LogSeverity::Verbose));
}

TEST(LoomlogEvents, CarryTheLibrarysProperties) {
  TestLog log("props");
  auto logger = log.system->GetLogger("App");
  logger->Information("before push");
  log.system->PushGlobalProperty("AppId", "com.example.seekscape");
  log.system->PushGlobalProperty("Version", "1.2.3");
  logger->Method("Init");
  logger->ForMethodContext("Start")->Debug("in context");
  logger->LogIssue(Engine::LogType::Error, "broken", "  at Frame()\n");
  const auto events = log.memory->Events();
  ASSERT_EQ(events.size(), 4u);
  for (const auto& e : events) {
    EXPECT_EQ(*e.FindProperty("SourceContext")->GetString(), "App");
    EXPECT_EQ(*e.FindProperty("EngineVersion")->GetString(), "0.1.0");
    EXPECT_EQ(*e.FindProperty("Platform")->GetString(), "Linux");
  }
  EXPECT_EQ(events[0].FindProperty("AppId"), nullptr);
  EXPECT_EQ(events[0].FindProperty("CallerMemberName"), nullptr);
  EXPECT_EQ(*events[1].FindProperty("AppId")->GetString(), "com.example.seekscape");
  EXPECT_EQ(*events[1].FindProperty("Version")->GetString(), "1.2.3");
  EXPECT_EQ(*events[1].FindProperty("CallerMemberName")->GetString(), "Init ");
  EXPECT_EQ(events[1].RenderMessage(), "");
  EXPECT_EQ(*events[2].FindProperty("CallerMemberName")->GetString(), "Start ");
  EXPECT_EQ(events[3].level, LogSeverity::Fatal);
  EXPECT_EQ(*events[3].FindProperty("Condition")->GetString(), "broken");
  EXPECT_EQ(*events[3].FindProperty("StackTrace")->GetString(), "  at Frame()\n");
  EXPECT_EQ(events[1].FindProperty("StackTrace"), nullptr);
}

TEST(LoomlogEvents, MobilePlatformByDefault) {
  TestLog log("mobile", [](LogOptions& o) { o.isMobile = true; });
  log.system->GetLogger("App")->Information("x");
  EXPECT_EQ(*log.memory->Events().at(0).FindProperty("Platform")->GetString(), "Android");
}

TEST(LoomlogEvents, EveryOverloadPassesItsValues) {
  TestLog log("overloads");
  auto l = log.system->GetLogger("Overloads");
  l->Method("{A}", 1, "M1");
  l->Method("{A} {B}", 1, 2, "M2");
  l->Method("{A} {B} {C}", 1, 2, 3, "M3");
  l->Method("{A} {B} {C} {D}", 1, 2, 3, 4, "M4");
  l->Method("{A} {B} {C} {D} {E}", 1, 2, 3, 4, 5, "M5");
  l->Debug("d");
  l->Debug("d {A}", "x");
  l->Debug("d {A} {B}", "x", 'y');
  l->Debug("d {A} {B} {C}", "x", 'y', 3u);
  const std::vector<LogValue> many{1, "two", 3.5, false};
  l->Debug("d {A} {B} {C} {D}", many);
  l->Information("i");
  l->Information("i {A}", 1);
  l->Information("i {A} {B}", 1, 2);
  l->Information("i {A} {B} {C}", 1, 2, 3);
  l->Information("i {A} {B} {C} {D}", {1, 2, 3, 4});
  l->Warning("w");
  l->Warning("w {A}", nlohmann::json{{"k", 1}});
  l->Warning("w {A} {B}", 1, std::string("two"));
  l->Warning("w {A} {B} {C}", {1, 2, 3});
  l->Error(std::make_exception_ptr(std::logic_error("x")), "e");
  std::vector<std::string> messages;
  for (const auto& e : log.memory->Events()) messages.push_back(e.RenderMessage());
  EXPECT_EQ(messages, (std::vector<std::string>{"1", "1 2", "1 2 3", "1 2 3 4", "1 2 3 4 5", "d", "d x", "d x y",
                                                "d x y 3", "d 1 two 3.5 False", "i", "i 1", "i 1 2", "i 1 2 3",
                                                "i 1 2 3 4", "w", R"(w {"k":1})", "w 1 two", "w 1 2 3", "e"}));
  EXPECT_EQ(log.memory->Events().back().exception->typeName, "std::logic_error");
}

TEST(LoomlogEvents, EngineWarningsAndPlainMessagesAreNotLogged) {
  TestLog log("issues");
  auto l = log.system->GetLogger("App");
  l->LogIssue(Engine::LogType::Warning, "missing resource", "");
  l->LogIssue(Engine::LogType::Log, "hello", "");
  EXPECT_TRUE(log.memory->Events().empty());
  try {
    l->LogIssue(static_cast<Engine::LogType>(42), "odd", "");
    FAIL() << "no error for an unknown type";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("logType"), std::string::npos);
  }
  EXPECT_TRUE(log.memory->Events().empty());
}

TEST(LoomlogEvents, TheEngineExceptionTextShowsOnceAndIsNotAnAttachedException) {
  TestLog log("engine-exception");
  log.system->GetLogger("App")->LogIssue(Engine::LogType::Exception, "InvalidOperation: bad", "  at Y\n");
  const auto e = log.memory->Events().at(0);
  EXPECT_EQ(e.level, LogSeverity::Error);
  EXPECT_EQ(e.messageTemplate->Text(), "{Exception}");
  EXPECT_FALSE(e.exception.has_value());
  EXPECT_EQ(*e.FindProperty("StackTrace")->GetString(), "  at Y\n");
}

TEST(LoomlogSystem, OptionsAreFixedOnceTheLogIsInUse) {
  auto system = LogSystem::Create();
  auto memory = std::make_shared<Engine::Log::MemorySink>(Engine::Log::OutputTemplate("{Level:u3} {Message}"));
  LogOptions first;
  first.commandLine = {"seekscape", "--log-level", "debug"};
  first.extraSinks.push_back({memory, LogSeverity::Verbose});
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(system->Initialize(first));
  LogOptions second;
  second.commandLine = {"seekscape", "--log-level", "fatal"};
  EXPECT_FALSE(system->Initialize(second));
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(system->MinimumLevel(), LogSeverity::Debug);
  ASSERT_EQ(memory->Lines().size(), 1u);
  EXPECT_EQ(memory->Lines()[0].substr(0, 4), "WRN ");
}

TEST(LoomlogSystem, BuiltOnFirstUseWithDefaults) {
  auto system = LogSystem::Create();
  ::testing::internal::CaptureStdout();
  system->GetLogger("Early")->Method("Awake");
  EXPECT_FALSE(system->Initialize(LogOptions{}));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[VRB] Early \u25BA Awake \n"), std::string::npos);
  EXPECT_NE(out.find("[WRN] Loomlog \u25BA the log is already in use"), std::string::npos);
  EXPECT_TRUE(system->LogFilePath().empty());
}

TEST(LoomlogSystem, FirstUseFromManyThreadsBuildsOneBaseLogger) {
  auto system = LogSystem::Create();
  std::atomic<bool> go = false;
  std::vector<const Engine::Log::Pipeline*> seen(8);
  std::vector<std::thread> threads;
  ::testing::internal::CaptureStdout();
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      auto logger = system->GetLogger("T" + std::to_string(t));
      while (!go) std::this_thread::yield();
      logger->Warning("from {Thread}", t);
      seen[static_cast<std::size_t>(t)] = &system->BaseLogger();
    });
  go = true;
  for (auto& t : threads) t.join();
  const std::string out = ::testing::internal::GetCapturedStdout();
  for (const auto* p : seen) EXPECT_EQ(p, seen[0]);
  for (int t = 0; t < 8; ++t)
    EXPECT_NE(out.find("[WRN] T" + std::to_string(t) + " \u25BA from " + std::to_string(t) + "\n"), std::string::npos);
}

TEST(LoomlogSystem, EachRunStartsAFreshFileAndKeepsThePreviousOne) {
  const auto folder = FreshFolder("rotate");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / LogSystem::kLogFileName) << "last run\n";
  std::ofstream(folder / LogSystem::kPreviousLogFileName) << "run before last\n";
  {
    auto system = LogSystem::Create();
    LogOptions options;
    options.logFolder = folder;
    options.isMobile = true;
    ::testing::internal::CaptureStdout();
    system->Initialize(options);
    auto logger = system->GetLogger("App");
    logger->Information("this run");
    logger->Close();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(system->LogFilePath(), folder / LogSystem::kLogFileName);
  }
  EXPECT_EQ(ReadFile(folder / LogSystem::kLogFileName), "[INF] App \u25BA this run\n");
  EXPECT_EQ(ReadFile(folder / LogSystem::kPreviousLogFileName), "last run\n");
  std::filesystem::remove_all(folder);
}

namespace Core {
struct ResolutionManager {};
}  // namespace Core

TEST(LoomlogManager, TheRunsLogSystem) {
  // The only test on the process-wide system.
  const auto folder = FreshFolder("global");
  LogOptions options;
  options.commandLine = {"seekscape", "--log-level", "information"};
  options.logFolder = folder;
  options.isMobile = true;
  static int runs = 0;
  ++runs;
  ::testing::internal::CaptureStdout();
  const bool initialised = LogManager::Initialize(options);
  if (!initialised) {
    ::testing::internal::GetCapturedStdout();
    // Only a repetition of the test in the same process may find the system set up already.
    ASSERT_GT(runs, 1) << "the run's log system was in use before it was set up";
    GTEST_SKIP() << "set up by an earlier repetition";
  }
  EXPECT_EQ(Logger::GetMinimumLogLevel(), LogSeverity::Information);
  EXPECT_EQ(Logger::GetOutputTemplate(), Logger::GetOutputTemplate(options));
  LogManager::PushGlobalProperty("ProductName", "Seekscape");
  static const std::shared_ptr<ILog> log = LogManager::GetLogger<Core::ResolutionManager>();
  log->Method("Awake");
  log->Information("resolution {Width}x{Height}", 1280, 720);
  Logger("WordSearch.GridTile").Warning("tile {Index}", 3);
  log->Close();
  EXPECT_FALSE(LogManager::Initialize(options));
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(LogManager::GetLogFilePath(), folder / LogSystem::kLogFileName);
  const std::string text = ReadFile(LogManager::GetLogFilePath());
  EXPECT_EQ(text.substr(0, text.find("[WRN] Loomlog")),
            "[INF] ResolutionManager \u25BA resolution 1280x720\n[WRN] WordSearch.GridTile \u25BA tile 3\n");
  std::filesystem::remove_all(folder);
}
