#pragma once
// A class's logger as its header declares it (`static const std::shared_ptr<Loomlog::ILog> log;`):
// the .cpp that defines the logger and writes through it includes LogManager.h.
#include <memory>

namespace Loomlog {
class ILog;
}  // namespace Loomlog
