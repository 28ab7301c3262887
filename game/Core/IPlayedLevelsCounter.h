#pragma once
// The number of levels completed on this device, as the game-state service keeps it (the
// "currentLevel" preference, shared by every profile). The review prompt reads it.
namespace Core {

class IPlayedLevelsCounter {
 public:
  virtual ~IPlayedLevelsCounter() = default;
  virtual int GetPlayedLevelsCount() const = 0;
};

}  // namespace Core
