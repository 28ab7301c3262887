#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/log/EngineLog.h"
#include "engine/log/StackTrace.h"

using namespace Engine;

namespace {

// Collects the messages of the engine's event while it lives.
class Listener {
 public:
  Listener() {
    id_ = Debug::LogMessageReceived().Add([this](const EngineLogMessage& m) {
      std::lock_guard lock(mutex_);
      messages_.push_back(m);
      threads_.push_back(std::this_thread::get_id());
    });
  }
  ~Listener() { Debug::LogMessageReceived().Remove(id_); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  std::vector<EngineLogMessage> Messages() {
    std::lock_guard lock(mutex_);
    return messages_;
  }
  std::vector<std::thread::id> Threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  HandlerId id_;
  std::mutex mutex_;
  std::vector<EngineLogMessage> messages_;
  std::vector<std::thread::id> threads_;
};

[[gnu::noinline]] void ReportMissingResource() { Debug::LogWarning("missing resource Sprites/none"); }

}  // namespace

TEST(EngineLog, RaisedFromAnotherThreadWithAStackTrace) {
  Listener listener;
  std::thread worker([] { Debug::LogError("scene load failed"); });
  const auto workerId = worker.get_id();
  worker.join();
  const auto messages = listener.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].type, LogType::Error);
  EXPECT_EQ(messages[0].message, "scene load failed");
  EXPECT_NE(messages[0].stackTrace.find("  at "), std::string::npos);
  EXPECT_EQ(listener.Threads()[0], workerId);
}

TEST(EngineLog, EachKindOfMessage) {
  Listener listener;
  ReportMissingResource();
  Debug::Log("plain");
  EXPECT_TRUE(Debug::Assert(true, "holds"));
  EXPECT_FALSE(Debug::Assert(false, "index in range"));
  EXPECT_FALSE(Debug::Assert(false));
  Debug::LogException(std::runtime_error("boom"));
  Debug::LogException(std::make_exception_ptr(std::logic_error("bad state")));
  const auto m = listener.Messages();
  ASSERT_EQ(m.size(), 6u);
  EXPECT_EQ(m[0].type, LogType::Warning);
  EXPECT_EQ(m[0].message, "missing resource Sprites/none");
  EXPECT_EQ(m[1].type, LogType::Log);
  EXPECT_EQ(m[2].type, LogType::Assert);
  EXPECT_EQ(m[2].message, "index in range");
  EXPECT_EQ(m[3].message, "Assertion failed");
  EXPECT_EQ(m[4].type, LogType::Exception);
  EXPECT_EQ(m[4].message, "std::runtime_error: boom");
  EXPECT_EQ(m[5].message, "std::logic_error: bad state");
  for (const auto& message : m) EXPECT_FALSE(message.stackTrace.empty());
}

TEST(EngineLog, UnheardMessagesGoToStandardError) {
  ASSERT_FALSE(Debug::LogMessageReceived().GetHasHandlers());
  ::testing::internal::CaptureStderr();
  Debug::LogWarning("nobody listens");
  Debug::LogError("still nobody");
  const std::string text = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(text.find("warning: nobody listens\n"), std::string::npos);
  EXPECT_NE(text.find("error: still nobody\n  at "), std::string::npos);
}

TEST(EngineLog, AHandlerThatReportsDoesNotLoop) {
  std::atomic<int> calls = 0;
  const HandlerId id = Debug::LogMessageReceived().Add([&](const EngineLogMessage&) {
    ++calls;
    Debug::LogError("handler failed too");
  });
  ::testing::internal::CaptureStderr();
  Debug::LogError("first");
  const std::string text = ::testing::internal::GetCapturedStderr();
  Debug::LogMessageReceived().Remove(id);
  EXPECT_EQ(calls, 1);
  EXPECT_NE(text.find("error: handler failed too"), std::string::npos);
}

TEST(EngineLog, AThrowingHandlerDoesNotReachTheCaller) {
  const HandlerId id = Debug::LogMessageReceived().Add([](const EngineLogMessage&) { throw std::runtime_error("x"); });
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(Debug::LogError("reported"));
  const std::string text = ::testing::internal::GetCapturedStderr();
  Debug::LogMessageReceived().Remove(id);
  EXPECT_NE(text.find("error: reported"), std::string::npos);
}

TEST(EngineLog, TracksWhetherAnyoneListens) {
  auto& event = Debug::LogMessageReceived();
  const HandlerId owned{&event, 7};
  event.Add(owned, [](const EngineLogMessage&) {});
  event.Add(owned, [](const EngineLogMessage&) {});  // same identity: once
  EXPECT_TRUE(event.GetHasHandlers());
  event.Remove(owned);
  EXPECT_FALSE(event.GetHasHandlers());
  event.Add([](const EngineLogMessage&) {});
  event.Clear();
  EXPECT_FALSE(event.GetHasHandlers());
}

TEST(StackTrace, FramesAreDemangled) {
  EXPECT_EQ(Debug::FormatStackFrame("./game(_ZN6Engine5Debug8LogErrorESt17basic_string_viewIcSt11char_traitsIcEE+0x2a) [0x55d0c0]"),
            "Engine::Debug::LogError(std::basic_string_view<char, std::char_traits<char> >) +0x2a in ./game [0x55d0c0]");
  EXPECT_EQ(Debug::FormatStackFrame("./game(+0x1234) [0x55d0c0]"), "+0x1234 in ./game [0x55d0c0]");
  EXPECT_EQ(Debug::FormatStackFrame("/lib/libc.so.6(main+0x10) [0x1]"), "main +0x10 in /lib/libc.so.6 [0x1]");
  EXPECT_EQ(Debug::FormatStackFrame("no parentheses"), "no parentheses");
  const std::string trace = Debug::CaptureStackTrace();
  EXPECT_NE(trace.find("  at "), std::string::npos);
  EXPECT_EQ(trace.back(), '\n');
}
