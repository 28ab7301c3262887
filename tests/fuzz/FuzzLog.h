#pragma once
// The fuzz targets log nothing below Fatal: a run tries millions of inputs.
#include "game/Loomlog/LogManager.h"

namespace PlayerFuzz {

inline void QuietLog() {
  Loomlog::LogOptions options;
  options.commandLine = {"fuzz", "--log-level", "Fatal"};
  Loomlog::LogManager::Initialize(std::move(options));
}

}  // namespace PlayerFuzz
