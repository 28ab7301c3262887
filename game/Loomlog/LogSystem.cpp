#include "game/Loomlog/LogSystem.h"

#include "engine/log/ConsoleSink.h"
#include "engine/log/FileSink.h"
#include "game/Loomlog/Logger.h"

namespace Loomlog {

LogSystem& LogSystem::Global() {
  static auto* global = new std::shared_ptr<LogSystem>(Create());
  return **global;
}

std::shared_ptr<LogSystem> LogSystem::Create() { return std::shared_ptr<LogSystem>(new LogSystem()); }

bool LogSystem::Initialize(LogOptions options) {
  {
    std::lock_guard lock(mutex_);
    if (!pipeline_) {
      options_ = std::move(options);
      Build();
      return true;
    }
  }
  GetLogger("Loomlog")->Warning("the log is already in use; its options stay as they are");
  return false;
}

std::shared_ptr<ILog> LogSystem::GetLogger(std::string module) {
  return std::make_shared<Logger>(shared_from_this(), std::move(module));
}

const Engine::Log::Pipeline& LogSystem::BaseLogger() {
  if (const auto* pipeline = built_.load(std::memory_order_acquire)) return *pipeline;
  std::lock_guard lock(mutex_);
  if (!pipeline_) Build();
  return *pipeline_;
}

LogSeverity LogSystem::MinimumLevel() {
  BaseLogger();
  return minimumLevel_;
}

std::string LogSystem::OutputTemplate() {
  BaseLogger();
  return outputTemplate_;
}

std::filesystem::path LogSystem::LogFilePath() {
  BaseLogger();
  return logFilePath_;
}

void LogSystem::PushGlobalProperty(std::string name, LogValue value) { globalProperties_->Set(std::move(name), std::move(value)); }

void LogSystem::Flush() { BaseLogger().Flush(); }

void LogSystem::Build() {
  minimumLevel_ = Logger::GetMinimumLogLevel(options_);
  outputTemplate_ = Logger::GetOutputTemplate(options_);
  std::string platform = options_.platform;
  if (platform.empty()) platform = options_.isMobile ? "Android" : "Linux";

  Engine::Log::PipelineOptions pipeline;
  pipeline.minimumLevel = LogSeverity::Verbose;
  pipeline.clock = options_.clock;
  pipeline.enrichers.push_back(Engine::Log::Enrichers::WithProperty("EngineVersion", options_.engineVersion));
  pipeline.enrichers.push_back(Engine::Log::Enrichers::WithProperty("Platform", platform));
  pipeline.enrichers.push_back(Engine::Log::Enrichers::FromBag(globalProperties_));
  pipeline.sinks.push_back(
      {std::make_shared<Engine::Log::ConsoleSink>(Engine::Log::OutputTemplate(outputTemplate_)), minimumLevel_});
  if (!options_.logFolder.empty()) {
    // One run's log per file, the run before kept beside it: the file never grows without end.
    logFilePath_ = options_.logFolder / kLogFileName;
    std::error_code ec;
    if (std::filesystem::exists(logFilePath_, ec))
      std::filesystem::rename(logFilePath_, options_.logFolder / kPreviousLogFileName, ec);
    pipeline.sinks.push_back(
        {std::make_shared<Engine::Log::FileSink>(logFilePath_, Engine::Log::OutputTemplate(outputTemplate_)),
         minimumLevel_});
  }
  for (const auto& entry : options_.extraSinks) pipeline.sinks.push_back(entry);
  pipeline_ = std::make_shared<const Engine::Log::Pipeline>(std::move(pipeline));
  built_.store(pipeline_.get(), std::memory_order_release);
}

}  // namespace Loomlog
