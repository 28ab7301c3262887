#include "engine/core/Report.h"

#include "engine/log/EngineLog.h"

namespace Engine::Report {

void Warning(const std::string& message) { Debug::LogWarning(message); }

void Error(const std::string& message) { Debug::LogError(message); }

void Exception(std::exception_ptr e, std::string_view where) {
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Debug::LogException(std::runtime_error(std::string(where) + ": " + ex.what()));
  } catch (...) {
    Debug::LogError(std::string(where) + ": an exception that is not a std::exception");
  }
}

}  // namespace Engine::Report
