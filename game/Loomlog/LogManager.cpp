#include "game/Loomlog/LogManager.h"

namespace Loomlog {

std::shared_ptr<ILog> LogManager::GetLogger(std::string_view module) {
  return LogSystem::Global().GetLogger(std::string(module));
}

bool LogManager::Initialize(LogOptions options) { return LogSystem::Global().Initialize(std::move(options)); }

void LogManager::PushGlobalProperty(std::string name, LogValue value) {
  LogSystem::Global().PushGlobalProperty(std::move(name), std::move(value));
}

std::filesystem::path LogManager::GetLogFilePath() { return LogSystem::Global().LogFilePath(); }

}  // namespace Loomlog
