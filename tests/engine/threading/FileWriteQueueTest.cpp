/*
 * Drives FileWriteQueue against a fresh temporary folder and checks both what lands on disk and
 * when the outcome is told. Write passes the content to a writer thread, while callbacks and the
 * two events run on the main thread, in a runtime step or in WaitIdle. The tests therefore keep
 * apart the moment a file is written and the moment its result is delivered.
 */
#include "engine/threading/FileWriteQueue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Files.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class FileWriteQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string, and it
    // holds the real folder name afterwards.
    std::string pattern = (fs::path(::testing::TempDir()) / "seekscape-writes-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    // The runtime goes first: its end finishes the writes still queued, and those need the folder
    // to be there.
    runtime.reset();
    fs::remove_all(folder);
  }
  // A file that cannot be read gives a marker that no test writes, so a missing file shows up as a
  // plain mismatch.
  std::string Read(const std::string& name) const { return Files::ReadAllText(folder / name, 1 << 20).ValueOr("<none>"); }
  // Waits (a bounded while) until the writer thread has nothing left.
  void WaitForTheWriter() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls without stepping the runtime. The count reaches 0 when the writer is done, though the
    // results have not been handed over yet.
    while (queue().PendingCount() > 0 && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(queue().PendingCount(), 0u);
  }
  FileWriteQueue& queue() { return runtime->System<FileWriteQueue>(); }

  fs::path folder;
  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
};

TEST_F(FileWriteQueueTest, EveryWriteLandsAndTheLastOfEachFileWins) {
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> done;
  bool offTheMainThread = false;
  // Even numbers go to one file and odd ones to the other, so the last contents are 58 and 59.
  for (int i = 0; i < 60; ++i) {
    const std::string name = i % 2 == 0 ? "player_progress.json" : "player_settings.json";
    queue().Write(folder / name, std::to_string(i), [&, i](const IoResult<void>& result) {
      EXPECT_TRUE(result) << result.Error();
      offTheMainThread |= std::this_thread::get_id() != mainThread;
      done.push_back(i);
    });
  }
  // Also runs the callbacks on this thread: all 60 have reported by the next lines although no
  // frame was stepped.
  queue().WaitIdle();
  EXPECT_EQ(Read("player_progress.json"), "58");
  EXPECT_EQ(Read("player_settings.json"), "59");
  EXPECT_EQ(done.size(), 60u) << "a write replaced by a newer one still reports";
  EXPECT_FALSE(offTheMainThread);
  EXPECT_EQ(queue().PendingCount(), 0u);
}

TEST_F(FileWriteQueueTest, AFailureComesBackOnTheMainThreadAtTheNextFrame) {
  std::vector<std::string> failed;
  queue().writeFailed.Add([&](const fs::path& file, const std::string& error) {
    failed.push_back(file.filename().string() + ": " + (error.empty() ? "no reason" : "a reason"));
  });
  std::vector<std::string> written;
  queue().writeSucceeded.Add([&](const fs::path& file) { written.push_back(file.filename().string()); });
  std::string doneError;
  // The folder "missing" is never made, so this write has to fail while the next one, in an
  // existing folder, succeeds.
  queue().Write(folder / "missing" / "player_progress.json", "{}",
                [&](const IoResult<void>& result) { doneError = result.Error(); });
  queue().Write(folder / "profiles.json", "[]");
  WaitForTheWriter();
  EXPECT_TRUE(failed.empty()) << "nothing runs on the writer's thread";
  EXPECT_TRUE(written.empty());
  runtime->Step(1.0f / 60);
  EXPECT_EQ(failed, std::vector<std::string>{"player_progress.json: a reason"});
  EXPECT_EQ(written, std::vector<std::string>{"profiles.json"});
  EXPECT_NE(doneError.find("player_progress.json"), std::string::npos) << doneError;
  EXPECT_EQ(Read("profiles.json"), "[]") << "a failed write holds up none after it";
  // A second step checks that an outcome is reported once and not again in each frame.
  runtime->Step(1.0f / 60);
  EXPECT_EQ(failed.size(), 1u);
  EXPECT_EQ(written.size(), 1u);
}

// On a virtual clock the next frame waits for the writer: what came of each write arrives in that
// frame, however long the disk takes.
TEST_F(FileWriteQueueTest, WaitingEachFrameHandsEveryResultOverInTheNextFrame) {
  queue().SetWaitsEachFrame(true);
  std::vector<std::string> came;
  queue().writeFailed.Add([&](const fs::path& file, const std::string&) { came.push_back("failed " + file.filename().string()); });
  queue().writeSucceeded.Add([&](const fs::path& file) { came.push_back("written " + file.filename().string()); });
  // Repeated so that a result which only sometimes misses its frame has many chances to show.
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    came.clear();
    queue().Write(folder / "missing" / "player_progress.json", std::string(100000, 'p'));
    queue().Write(folder / "profiles.json", std::to_string(i));
    runtime->Step(1.0f / 60);
    // One list takes both events, so this also checks that outcomes arrive in the order of the
    // writes, failed or not.
    EXPECT_EQ(came, (std::vector<std::string>{"failed player_progress.json", "written profiles.json"}));
    EXPECT_EQ(queue().PendingCount(), 0u);
    EXPECT_EQ(Read("profiles.json"), std::to_string(i));
  }
}

TEST_F(FileWriteQueueTest, TheEndOfTheRunFinishesEveryWrite) {
  for (int i = 0; i < 20; ++i) queue().Write(folder / ("file" + std::to_string(i)), std::string(10000, 'a' + i % 26));
  // No wait and no step comes before this, so the writes may still be queued; the runtime's
  // destruction has to carry them out.
  runtime.reset();
  // The fill letter runs from a to t, a different one for each file, so contents that were swapped
  // or cut short would be noticed.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Read("file" + std::to_string(i)), std::string(10000, 'a' + i % 26)) << i;
}

}  // namespace
