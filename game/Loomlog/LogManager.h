#pragma once
// Where classes get their loggers: each class keeps one, made once, declared in its header
//   static const std::shared_ptr<Loomlog::ILog> log;
// and defined in its .cpp (so the header needs ILog declared only)
//   const std::shared_ptr<Loomlog::ILog> App::log = Loomlog::LogManager::GetLogger("App");
// and the application sets the run's options once, before the first entry is written.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/Loomlog/ILog.h"
#include "game/Loomlog/LogSystem.h"
#include "game/Loomlog/Logger.h"

namespace Loomlog {

class LogManager {
 public:
  static std::shared_ptr<ILog> GetLogger(std::string_view module);
  template <class T>
  static std::shared_ptr<ILog> GetLogger() {
    return GetLogger(Logger::TypeName(typeid(T)));
  }

  // The run's options (see LogSystem::Initialize); false when the log was already in use.
  static bool Initialize(LogOptions options);
  static void PushGlobalProperty(std::string name, LogValue value);
  static std::filesystem::path GetLogFilePath();
};

}  // namespace Loomlog
