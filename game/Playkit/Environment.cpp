#include "game/Playkit/Environment.h"

#include "engine/platform/CommandLine.h"

namespace Playkit {

bool Environment::GetHasArg(std::string_view name) { return Engine::CommandLine::GetHasArg(name); }

bool Environment::GetHasArg(const std::vector<std::string>& commandLine, std::string_view name) {
  return Engine::CommandLine::GetHasArg(commandLine, name);
}

}  // namespace Playkit
