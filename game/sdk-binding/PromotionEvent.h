/*
 * Describes a promotion request by type, level status and level, which Promotion::enforce reads
 * back and casts into the C record. The game-end, menu and map factories leave status and level at
 * their unknown defaults, while the two level-end factories carry the caller's level.
 */
#pragma once
// What a promotion request is about: its kind, the level's outcome and the level.
#include <cstdint>

#include "game/sdk-binding/Types.h"

namespace tmsdk {

class PromotionEvent {
 public:
  // These numbers go to the library unchanged, so existing values must not be renumbered; 3 is not
  // used here.
  enum class PromotionEventType : std::int32_t {
    Unknown = 0,
    GameEndPreCredits = 1,
    GameEndPostCredits = 2,
    EndOfLevel = 4,
    MainMenu = 5,
    MapScene = 6,
  };
  enum class LevelStatus : std::int32_t { Unknown = 0, Won = 1, Lost = 2 };

  // Status Unknown and Level(0, 0, Unknown).
  explicit PromotionEvent(PromotionEventType type) : PromotionEvent(type, LevelStatus::Unknown, Level(0, 0, LevelType::Unknown)) {}
  PromotionEvent(PromotionEventType type, LevelStatus status, Level level) : type_(type), status_(status), level_(level) {}

  static PromotionEvent GameEndPreCredits() { return PromotionEvent(PromotionEventType::GameEndPreCredits); }
  static PromotionEvent GameEndPostCredits() { return PromotionEvent(PromotionEventType::GameEndPostCredits); }
  static PromotionEvent MainMenu() { return PromotionEvent(PromotionEventType::MainMenu); }
  static PromotionEvent MapScene() { return PromotionEvent(PromotionEventType::MapScene); }
  // The braces call the three-argument constructor: a won level gives type 4 with status 1, a lost
  // one type 4 with status 2.
  static PromotionEvent LevelEndWon(Level level) { return {PromotionEventType::EndOfLevel, LevelStatus::Won, level}; }
  static PromotionEvent LevelEndLost(Level level) { return {PromotionEventType::EndOfLevel, LevelStatus::Lost, level}; }

  PromotionEventType Type() const { return type_; }
  LevelStatus Status() const { return status_; }
  const Level& GetLevel() const { return level_; }

 private:
  PromotionEventType type_;
  LevelStatus status_;
  Level level_;
};

}  // namespace tmsdk
