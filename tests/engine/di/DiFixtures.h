#pragma once
// Small services, assets and components the container tests bind and inject.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/log/EngineLog.h"

namespace DiTest {

// The engine's log messages while it lives (and none of them on stderr).
class LogCapture {
 public:
  LogCapture() {
    id_ = Engine::Debug::LogMessageReceived().Add(
        [this](const Engine::EngineLogMessage& m) { messages.push_back(m.message); });
  }
  ~LogCapture() { Engine::Debug::LogMessageReceived().Remove(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> messages;

 private:
  Engine::HandlerId id_;
};

struct Counts {
  static inline int constructed = 0;
  static inline int destroyed = 0;
  static void Reset() { constructed = destroyed = 0; }
};

// A plain class (no engine base) with an Inject of its own.
class Service {
 public:
  Service() { ++Counts::constructed; }
  ~Service() { ++Counts::destroyed; }
  void Inject(Engine::Di::Container& c) {
    ++injections;
    injectedBy = &c;
  }
  int injections = 0;
  Engine::Di::Container* injectedBy = nullptr;
};

class IFirst {
 public:
  virtual ~IFirst() = default;
  virtual int First() const = 0;
};
class ISecond {
 public:
  virtual ~ISecond() = default;
  virtual int Second() const = 0;
};

class Both : public IFirst, public ISecond {
 public:
  Both() { ++Counts::constructed; }
  int First() const override { return 1; }
  int Second() const override { return 2; }
};

// Keeps the container it was made with, as the dialog view factory does.
class Factory {
 public:
  explicit Factory(Engine::Di::Container& c) : container(&c) {}
  Engine::Di::Container* container;
};

class Pong;
class Ping {
 public:
  Ping() { ++Counts::constructed; }
  void Inject(Engine::Di::Container& c);
  Pong* pong = nullptr;
};
class Pong {
 public:
  Pong() { ++Counts::constructed; }
  void Inject(Engine::Di::Container& c) { ping = c.Resolve<Ping>(); }
  Ping* ping = nullptr;
};
inline void Ping::Inject(Engine::Di::Container& c) { pong = c.Resolve<Pong>(); }

class DialogStack {};

// A data asset: an engine object the container never makes, injected through queues.
class Asset : public Engine::Object {
 public:
  Asset(std::string tag, std::vector<std::string>& order) : tag_(std::move(tag)), order_(order) {}
  void Inject(Engine::Di::Container&) override { order_.push_back(tag_); }

 private:
  std::string tag_;
  std::vector<std::string>& order_;
};

class DialogAsset : public Engine::Object {
 public:
  DialogAsset(std::string tag, std::vector<std::string>& order) : tag_(std::move(tag)), order_(order) {}
  void Inject(Engine::Di::Container& c) override {
    stack = c.TryResolve<DialogStack>();
    order_.push_back(tag_);
  }
  DialogStack* stack = nullptr;

 private:
  std::string tag_;
  std::vector<std::string>& order_;
};

// Records its injection and hooks, with the container that injected it.
class Recorder : public Engine::Component {
 public:
  explicit Recorder(std::string tag = "r", std::vector<std::string>* log = nullptr) : tag(std::move(tag)), log(log) {}
  void Inject(Engine::Di::Container& c) override {
    Log("Inject");
    injectedBy.push_back(&c);
    stack = c.TryResolve<DialogStack>();
    if (throwOnInject) throw std::runtime_error("inject failed on purpose");
  }
  std::string tag;
  std::vector<std::string>* log;
  std::vector<Engine::Di::Container*> injectedBy;
  DialogStack* stack = nullptr;
  bool throwOnInject = false;

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }

 private:
  void Log(const char* what) {
    if (log) log->push_back(tag + "." + what);
  }
};

// A component serving two interfaces, as the publisher service objects do.
class ServiceComponent : public Engine::Component, public IFirst, public ISecond {
 public:
  static inline std::vector<std::string>* log = nullptr;
  int First() const override { return 1; }
  int Second() const override { return 2; }
  void Inject(Engine::Di::Container&) override { Log("Inject"); }

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }

 private:
  static void Log(const char* what) {
    if (log) log->push_back(what);
  }
};

}  // namespace DiTest
