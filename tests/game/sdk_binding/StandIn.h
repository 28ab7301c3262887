#pragma once
// The tests' hold on the publisher SDK's stand-in library: the binding loads it by its absolute
// path, and its control entry steers it and reads back what it received.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/NativeLibrary.h"
#include "game/sdk-binding/TovimarSDK.h"
#include "tests/testkit/Stepper.h"

namespace SdkTest {

class StandIn {
 public:
  // Loads the library for the binding (once for the program) and resets the stand-in.
  StandIn() {
    std::string error;
    EXPECT_TRUE(tmsdk::TovimarSDK::Load(SEEKSCAPE_TOVIMARSDK, &error)) << error;
    library_ = Engine::NativeLibrary::Open(SEEKSCAPE_TOVIMARSDK);
    control_ = reinterpret_cast<Control>(library_.Symbol("TovimarStandIn_Control"));
    EXPECT_NE(control_, nullptr) << library_.Error();
    Do("reset");
  }
  // Nothing it still meant to send may reach the next test.
  ~StandIn() { Do("reset"); }

  std::string Send(const std::string& command) const {
    if (!control_) return {};
    const std::uint32_t size = control_(command.c_str(), nullptr, 0);
    std::string reply(size + 1, '\0');
    control_(command.c_str(), reply.data(), size + 1);
    reply.resize(size);
    return reply;
  }
  // A command that must succeed.
  void Do(const std::string& command) const { EXPECT_EQ(Send(command), "ok") << command; }
  // Lets every scheduled notification go out.
  void Wait() const { Do("wait"); }

  // The calls received, one line each, in order.
  std::vector<std::string> Received() const {
    std::vector<std::string> lines;
    std::string all = Send("received");
    for (std::size_t start = 0; start < all.size();) {
      const std::size_t end = all.find('\n', start);
      lines.push_back(all.substr(start, end - start));
      start = end == std::string::npos ? all.size() : end + 1;
    }
    return lines;
  }
  // The received lines that begin with `call` followed by a blank or the end.
  std::vector<std::string> Calls(const std::string& call) const {
    std::vector<std::string> out;
    for (const std::string& line : Received())
      if (line == call || line.rfind(call + " ", 0) == 0) out.push_back(line);
    return out;
  }

 private:
  using Control = std::uint32_t (*)(const char*, char*, std::uint32_t);
  Engine::NativeLibrary library_;
  Control control_ = nullptr;
};

// Steps frames until `done` holds or five seconds of real time have passed: the library answers
// from its own threads, on the wall clock.
template <class F>
bool FramesUntil(Testkit::Stepper& stepper, F done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    stepper.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace SdkTest
