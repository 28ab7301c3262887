#pragma once
// A desktop run in miniature: the frame stepper's runtime on the virtual clock, a headless
// platform with scripted screen and monitor modes, preferences in a fresh folder and a command
// line, each installed as the run's own; screen changes apply between frames as in a real run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GlobalLogCapture.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "testkit/Stepper.h"

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLogCapture::Clear();
    static int counter = 0;
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("seekscape_core_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(folder_);
    preferences = std::make_unique<Engine::Preferences>(folder_);
    Engine::Preferences::SetCurrent(preferences.get());
    Engine::CommandLine::Set(std::vector<std::string>{"seekscape"});
    UsePlatform(Engine::HeadlessPlatformBackend::Config::Desktop());
    stepper.Runtime().AddPhaseHandler(Engine::FramePhase::Destroy, [this] {
      if (platform) platform->ApplyPendingChanges();
    });
  }

  void TearDown() override {
    Engine::Platform::SetCurrent(nullptr);
    Engine::Preferences::SetCurrent(nullptr);
    preferences.reset();  // it writes unsaved changes when it goes: before its folder does
    Engine::CommandLine::Set(std::vector<std::string>{"seekscape"});
    std::filesystem::remove_all(folder_);
  }

  void UsePlatform(Engine::HeadlessPlatformBackend::Config config) {
    Engine::Platform::SetCurrent(nullptr);
    platform = std::make_unique<Engine::Platform>(std::make_unique<Engine::HeadlessPlatformBackend>(std::move(config)));
    Engine::Platform::SetCurrent(platform.get());
  }

  // Steps frames until `done` holds, giving threads real time between frames; false on giving up.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      stepper.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  Testkit::Stepper stepper;
  std::unique_ptr<Engine::Platform> platform;
  std::unique_ptr<Engine::Preferences> preferences;

 private:
  std::filesystem::path folder_;
};
