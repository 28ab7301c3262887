#include "engine/core/Report.h"

#include <cstdio>

namespace Engine::Report {

void Warning(const std::string& message) { std::fprintf(stderr, "warning: %s\n", message.c_str()); }

void Error(const std::string& message) { std::fprintf(stderr, "error: %s\n", message.c_str()); }

void Exception(std::exception_ptr e, std::string_view where) {
  std::string what = "unknown exception";
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  std::fprintf(stderr, "exception in %.*s: %s\n", static_cast<int>(where.size()), where.data(), what.c_str());
}

}  // namespace Engine::Report
