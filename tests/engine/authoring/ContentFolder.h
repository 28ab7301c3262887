#pragma once
// A content pack of the test's own in a fresh folder (Scenes/ and Resources/), and the engine's log
// messages captured while it lives.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/EngineLog.h"

namespace AuthoringTest {

class ContentFolder {
 public:
  ContentFolder() {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-res-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directories(root_ / "Scenes");
    std::filesystem::create_directories(root_ / "Resources");
  }
  ~ContentFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // Writes a file below the root ("Resources/UI/Button.json").
  void Write(const std::string& relative, const std::string& text) const {
    const auto p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  std::filesystem::path root_;
};

class LogCapture {
 public:
  LogCapture() {
    id_ = Engine::Debug::LogMessageReceived().Add([this](const Engine::EngineLogMessage& m) {
      std::lock_guard lock(mutex_);
      messages_.push_back(m);
    });
  }
  ~LogCapture() { Engine::Debug::LogMessageReceived().Remove(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Engine::EngineLogMessage> Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }
  std::vector<std::string> Texts(Engine::LogType type) const {
    std::vector<std::string> out;
    for (auto& m : Messages())
      if (m.type == type) out.push_back(m.message);
    return out;
  }
  int Count(Engine::LogType type) const { return static_cast<int>(Texts(type).size()); }
  // The one message of `type` holding `fragment`, or empty.
  std::string Find(Engine::LogType type, const std::string& fragment) const {
    for (auto& t : Texts(type))
      if (t.find(fragment) != std::string::npos) return t;
    return {};
  }
  bool Has(Engine::LogType type, const std::string& fragment) const { return !Find(type, fragment).empty(); }
  void Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Engine::EngineLogMessage> messages_;
  Engine::HandlerId id_{};
};

}  // namespace AuthoringTest
