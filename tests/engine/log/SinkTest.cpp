#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/log/ConsoleSink.h"
#include "engine/log/FileSink.h"
#include "engine/log/Pipeline.h"

using namespace Engine::Log;

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / ("seekscape_log_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadAll(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace

TEST(FileSink, CreatesItsFoldersAndAppends) {
  const auto folder = FreshFolder("append");
  const auto path = folder / "deep" / "er" / "run.log";
  {
    auto sink = std::make_shared<FileSink>(path, OutputTemplate("{Level:u3} {Message:lj}{NewLine}"));
    ASSERT_TRUE(sink->GetIsOpen());
    Logger log(std::make_shared<Pipeline>(PipelineOptions{LogLevel::Verbose, {}, {{sink}}, {}}));
    log.Information("first {N}", 1);
  }
  {
    auto sink = std::make_shared<FileSink>(path, OutputTemplate("{Level:u3} {Message:lj}{NewLine}"));
    Logger log(std::make_shared<Pipeline>(PipelineOptions{LogLevel::Verbose, {}, {{sink}}, {}}));
    log.Warning("second");
    log.Flush();
  }
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"INF first 1", "WRN second"}));
  std::filesystem::remove_all(folder);
}

TEST(FileSink, AnUnopenableFileDropsEventsWithoutFailing) {
  const auto folder = FreshFolder("blocked");
  std::filesystem::create_directories(folder);
  // A path whose "folder" is a regular file cannot be created.
  std::ofstream(folder / "plain").put('x');
  ::testing::internal::CaptureStderr();
  auto sink = std::make_shared<FileSink>(folder / "plain" / "run.log", OutputTemplate("{Message}"));
  EXPECT_FALSE(sink->GetIsOpen());
  Logger log(std::make_shared<Pipeline>(PipelineOptions{LogLevel::Verbose, {}, {{sink}}, {}}));
  EXPECT_NO_THROW(log.Error("lost"));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot open"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(FileSink, NeverWritesThroughALinkOrIntoAFifo) {
  const auto folder = FreshFolder("links");
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_directories(folder / "outside");
  std::ofstream(folder / "outside" / "victim") << "kept\n";
  std::filesystem::create_symlink(folder / "outside" / "victim", folder / "data" / "console.log");
  std::filesystem::create_directory_symlink(folder / "outside", folder / "linked");
  ASSERT_EQ(::mkfifo((folder / "data" / "fifo.log").c_str(), 0600), 0);
  // The file a link, the folder a link, a FIFO in the file's place: none is opened, none blocks.
  for (const auto& path : {folder / "data" / "console.log", folder / "linked" / "console.log", folder / "data" / "fifo.log"}) {
    SCOPED_TRACE(path.string());
    ::testing::internal::CaptureStderr();
    auto sink = std::make_shared<FileSink>(path, OutputTemplate("{Message}{NewLine}"));
    EXPECT_FALSE(sink->GetIsOpen());
    Logger log(std::make_shared<Pipeline>(PipelineOptions{LogLevel::Verbose, {}, {{sink}}, {}}));
    log.Information("steered");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot open"), std::string::npos);
  }
  EXPECT_EQ(ReadLines(folder / "outside" / "victim"), std::vector<std::string>{"kept"});
  EXPECT_FALSE(std::filesystem::exists(folder / "outside" / "console.log"));
  std::filesystem::remove_all(folder);
}

TEST(FileSink, ManyThreadsLoseNoLineAndTearNone) {
  const auto folder = FreshFolder("threads");
  const auto path = folder / "threads.log";
  auto sink = std::make_shared<FileSink>(path, OutputTemplate("{Thread} {Index} {Padding}{NewLine}"));
  Logger log(std::make_shared<Pipeline>(PipelineOptions{LogLevel::Verbose, {}, {{sink}}, {}}));
  constexpr int kThreads = 8;
  constexpr int kPerThread = 500;
  // Long lines, so a torn write would show as a broken line.
  const std::string padding(300, 'p');
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      const Logger tagged = log.ForContext("Thread", t);
      for (int i = 0; i < kPerThread; ++i) tagged.Information("{Index} {Padding}", i, padding);
    });
  for (auto& t : threads) t.join();
  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kPerThread));
  std::set<std::pair<int, int>> seen;
  for (const auto& line : lines) {
    std::istringstream in(line);
    int thread = -1;
    int index = -1;
    std::string rest;
    in >> thread >> index >> rest;
    ASSERT_EQ(rest, padding) << line.substr(0, 40);
    ASSERT_TRUE(in.eof() || in.peek() == EOF) << line.substr(0, 40);
    seen.emplace(thread, index);
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kPerThread));
  std::filesystem::remove_all(folder);
}

TEST(ConsoleSink, WritesWholeLinesToItsStream) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  auto sink = std::make_shared<ConsoleSink>(OutputTemplate("[{Level:u3}] {Message:lj}{NewLine}"), stream);
  Logger log(std::make_shared<Pipeline>(PipelineOptions{LogLevel::Verbose, {}, {{sink}}, {}}));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) log.Debug("{Text}", "0123456789");
    });
  for (auto& t : threads) t.join();
  const std::string text = ReadAll(stream);
  std::fclose(stream);
  std::istringstream in(text);
  int count = 0;
  for (std::string line; std::getline(in, line); ++count) ASSERT_EQ(line, "[DBG] 0123456789");
  EXPECT_EQ(count, 400);
}

TEST(ConsoleSink, WritesToStandardOutputByDefault) {
  ::testing::internal::CaptureStdout();
  {
    auto sink = std::make_shared<ConsoleSink>(OutputTemplate("{Message:lj}{NewLine}"));
    Logger(std::make_shared<Pipeline>(PipelineOptions{LogLevel::Verbose, {}, {{sink}}, {}})).Information("to {Where}", "stdout");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to stdout\n");
}
