#pragma once
// The shared base logger that every Loomlog logger writes through: built once, on first use,
// from the options of the run (command line, line form, log folder), then fixed for the run.
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Pipeline.h"
#include "game/Loomlog/ILog.h"

namespace Loomlog {

struct LogOptions {
  std::vector<std::string> commandLine;  // the process's arguments, the program first
  bool isMobile = false;                 // the phone/tablet build: the Android line form
  bool isEditor = false;                 // inside an editor: its line form, and always Verbose
  std::filesystem::path logFolder;       // the persistent-data folder; empty: no log file
  std::string engineVersion;
  std::string platform;  // "Android" on mobile and "Linux" otherwise when empty
  Engine::Log::Clock clock;  // the system clock when empty
  // Further sinks beside the console and the file (an in-game console, a test's memory sink),
  // each with its own minimum level.
  std::vector<Engine::Log::SinkEntry> extraSinks;
};

class LogSystem : public std::enable_shared_from_this<LogSystem> {
 public:
  static constexpr const char* kLogFileName = "console.log";
  static constexpr const char* kPreviousLogFileName = "console-prev.log";

  // The run's own system (never destroyed: classes log from static destructors too).
  static LogSystem& Global();
  // A separate system with its own base logger, for tests and tools.
  static std::shared_ptr<LogSystem> Create();

  // Sets the options the base logger is built with. Once it is built the options are fixed:
  // returns false, changes nothing and says so in the log.
  bool Initialize(LogOptions options);

  std::shared_ptr<ILog> GetLogger(std::string module);

  // Builds the base logger when it does not exist yet.
  const Engine::Log::Pipeline& BaseLogger();
  LogSeverity MinimumLevel();
  std::string OutputTemplate();
  // The file the log goes to beside the console; empty when there is none.
  std::filesystem::path LogFilePath();

  // A property every event written from now on carries (the application's identity).
  void PushGlobalProperty(std::string name, LogValue value);
  void Flush();

 private:
  LogSystem() = default;
  void Build();  // under mutex_

  std::mutex mutex_;
  LogOptions options_;
  std::filesystem::path logFilePath_;
  LogSeverity minimumLevel_ = LogSeverity::Verbose;
  std::string outputTemplate_;
  std::shared_ptr<const Engine::Log::Pipeline> pipeline_;
  std::atomic<const Engine::Log::Pipeline*> built_{nullptr};
  std::shared_ptr<Engine::Log::PropertyBag> globalProperties_ = std::make_shared<Engine::Log::PropertyBag>();
};

}  // namespace Loomlog
