#pragma once
// The fuzz targets log nothing below Fatal, and the engine's own messages (a missing asset a level
// names, say) go nowhere: a run tries millions of inputs.
#include "engine/log/EngineLog.h"
#include "game/Loomlog/LogManager.h"

namespace PlayerFuzz {

inline void QuietLog() {
  Loomlog::LogOptions options;
  options.commandLine = {"fuzz", "--log-level", "Fatal"};
  Loomlog::LogManager::Initialize(std::move(options));
  Engine::Debug::LogMessageReceived().Add([](const Engine::EngineLogMessage&) {});
}

}  // namespace PlayerFuzz
