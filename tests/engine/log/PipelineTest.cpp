#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/MemorySink.h"
#include "engine/log/Pipeline.h"

using namespace Engine::Log;

namespace {

const auto kFixedTime = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));

struct Fixture {
  std::shared_ptr<MemorySink> all = std::make_shared<MemorySink>(OutputTemplate("{Level:u3} {Message:lj}"));
  std::shared_ptr<MemorySink> warnings = std::make_shared<MemorySink>(OutputTemplate("{Message:lj}"));
  std::shared_ptr<PropertyBag> bag = std::make_shared<PropertyBag>();
  std::shared_ptr<Pipeline> pipeline;

  explicit Fixture(LogLevel minimum = LogLevel::Verbose) {
    PipelineOptions options;
    options.minimumLevel = minimum;
    options.clock = [] { return kFixedTime; };
    options.enrichers.push_back(Enrichers::WithProperty("Platform", "Linux"));
    options.enrichers.push_back(Enrichers::FromBag(bag));
    options.sinks.push_back({all, LogLevel::Verbose});
    options.sinks.push_back({warnings, LogLevel::Warning});
    pipeline = std::make_shared<Pipeline>(std::move(options));
  }
};

class ThrowingSink final : public ILogSink {
 public:
  void Emit(const LogEvent&) override { throw std::runtime_error("sink down"); }
};

}  // namespace

TEST(Pipeline, FiltersByItsOwnAndEachSinksMinimum) {
  Fixture f(LogLevel::Debug);
  Logger log(f.pipeline);
  log.Verbose("v");
  log.Debug("d {N}", 1);
  log.Warning("w");
  log.Fatal("f");
  EXPECT_EQ(f.all->Lines(), (std::vector<std::string>{"DBG d 1", "WRN w", "FTL f"}));
  EXPECT_EQ(f.warnings->Lines(), (std::vector<std::string>{"w", "f"}));
  EXPECT_FALSE(log.GetIsEnabled(LogLevel::Verbose));
  EXPECT_TRUE(log.GetIsEnabled(LogLevel::Debug));
}

TEST(Pipeline, NothingIsEnabledWithoutSinks) {
  Pipeline empty(PipelineOptions{});
  EXPECT_FALSE(empty.GetIsEnabled(LogLevel::Fatal));
  Logger none;
  EXPECT_FALSE(none.GetIsEnabled(LogLevel::Fatal));
  none.Error("goes nowhere {X}", 1);  // and does not crash
}

TEST(Pipeline, EventsCarryClockContextAndEnrichers) {
  Fixture f;
  f.bag->Set("AppId", "com.example");
  const Logger log = Logger(f.pipeline).ForContext("SourceContext", "App").ForContext("Extra", 1).ForContext("Extra", 2);
  log.Information("scene {Scene} platform {Platform}", "map", "mine");
  const auto events = f.all->Events();
  ASSERT_EQ(events.size(), 1u);
  const LogEvent& e = events[0];
  EXPECT_EQ(e.timestamp, kFixedTime);
  EXPECT_EQ(e.level, LogLevel::Information);
  EXPECT_EQ(e.messageTemplate->Text(), "scene {Scene} platform {Platform}");
  // The message's own values come first; context and enrichers only add what is missing.
  EXPECT_EQ(*e.FindProperty("Platform")->GetString(), "mine");
  EXPECT_EQ(*e.FindProperty("SourceContext")->GetString(), "App");
  EXPECT_EQ(*e.FindProperty("Extra")->GetInt(), 2);
  EXPECT_EQ(*e.FindProperty("AppId")->GetString(), "com.example");
  EXPECT_EQ(f.all->Lines()[0], "INF scene map platform mine");
}

TEST(Pipeline, GlobalPropertiesChangeForLaterEvents) {
  Fixture f;
  Logger log(f.pipeline);
  log.Information("before");
  f.bag->Set("Version", "1.0");
  log.Information("after");
  f.bag->Set("Version", "1.1");
  f.bag->Remove("Missing");
  log.Information("changed");
  f.bag->Clear();
  log.Information("cleared");
  const auto events = f.all->Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].FindProperty("Version"), nullptr);
  EXPECT_EQ(*events[1].FindProperty("Version")->GetString(), "1.0");
  EXPECT_EQ(*events[2].FindProperty("Version")->GetString(), "1.1");
  EXPECT_EQ(events[3].FindProperty("Version"), nullptr);
}

TEST(Pipeline, ExceptionIsAttached) {
  Fixture f;
  Logger log(f.pipeline);
  try {
    throw std::invalid_argument("bad input");
  } catch (const std::exception& e) {
    log.Error(ExceptionInfo::From(e), "parse failed {File}", "a.json");
  }
  const auto events = f.all->Events();
  ASSERT_EQ(events.size(), 1u);
  ASSERT_TRUE(events[0].exception.has_value());
  EXPECT_EQ(events[0].exception->typeName, "std::invalid_argument");
  EXPECT_EQ(events[0].exception->message, "bad input");
  EXPECT_EQ(events[0].exception->ToString(), "std::invalid_argument: bad input");
}

TEST(Pipeline, AFailingSinkDoesNotStopTheOthersNorTheCaller) {
  auto memory = std::make_shared<MemorySink>(OutputTemplate("{Message}"));
  PipelineOptions options;
  options.sinks.push_back({std::make_shared<ThrowingSink>(), LogLevel::Verbose});
  options.sinks.push_back({memory, LogLevel::Verbose});
  options.enrichers.push_back([](LogEvent&) { throw std::runtime_error("enricher down"); });
  Logger log(std::make_shared<Pipeline>(std::move(options)));
  EXPECT_NO_THROW(log.Information("still {Here}", 1));
  EXPECT_EQ(memory->Lines(), (std::vector<std::string>{"still 1"}));
}

TEST(ExceptionInfo, FromAnyException) {
  const auto fromStd = ExceptionInfo::From(std::make_exception_ptr(std::out_of_range("index")));
  EXPECT_EQ(fromStd.typeName, "std::out_of_range");
  EXPECT_EQ(fromStd.message, "index");
  const auto fromInt = ExceptionInfo::From(std::make_exception_ptr(42));
  EXPECT_EQ(fromInt.typeName, "int");
  EXPECT_EQ(ExceptionInfo::From(std::exception_ptr()).typeName, "");
}
