#pragma once
// The publisher SDK's enumerations, its parameter map, its level record and the notification
// types of the binding. Values are those of the library's interface; on the wire each
// enumeration is one unsigned byte.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/Playkit/OrderedStringMap.h"

namespace tmsdk {

enum class ResultCode : std::int32_t {
  Unknown = 0,
  Success = 1,
  NotInitialized = 2,
  NetworkError = 3,
  AlreadyDisplayed = 4,
  PromotionNotAvailable = 5,
  ProductNotAvailable = 6,
  AdsDisabled = 7,
  PlacementNotAvailable = 8,
  CapReached = 9,
  NotLoadedYet = 10,
  NoFill = 11,
  ConsentDialogError = 12,
};

enum class AdPresentationState : std::int32_t { Dismissed = 0, CompletedWithReward = 1 };

enum class LogLevel : std::int32_t { None = 0, Fatal = 1, Error = 2, Warn = 3, Info = 4, Debug = 5, All = 6 };

enum class LevelType : std::int32_t { Unknown = 0, Story = 1, Bonus = 2, Challenge = 3 };

enum class LevelMoment : std::int32_t { Unknown = 0, Before = 1, After = 2 };

enum class LevelDifficulty : std::int32_t { Unknown = 0, Easy = 1, Medium = 2, Hard = 3 };

// Member names, for log messages ("Success", "NoFill"); a value outside the enumeration gives its
// number.
std::string ToString(ResultCode code);
std::string ToString(AdPresentationState state);
std::string ToString(LogLevel level);
// True for the thirteen members.
bool GetIsDefined(ResultCode code);

// Event and tracking parameters: text keys to text values, enumerated in the order they were
// added.
class KeyValueMap : public Playkit::OrderedStringMap {
 public:
  KeyValueMap() = default;
  KeyValueMap(std::initializer_list<value_type> entries) : Playkit::OrderedStringMap(entries) {}
  // A copy of the dictionary, entry by entry in its order.
  explicit KeyValueMap(const Playkit::OrderedStringMap& source) : Playkit::OrderedStringMap(source) {}
};

class Level {
 public:
  Level(std::uint32_t chapter, std::uint32_t number, LevelType type) : chapter_(chapter), number_(number), type_(type) {}

  std::uint32_t Chapter() const { return chapter_; }
  std::uint32_t Number() const { return number_; }
  LevelType Type() const { return type_; }
  // "{chapter}_{number}_{type text}": Level(3, 7, Story) is "3_7_story".
  std::string ToString() const;

 private:
  std::uint32_t chapter_;
  std::uint32_t number_;
  LevelType type_;
};

// The enumerations' texts for event parameters; a value without a text gives "unknown".
class Types {
 public:
  static std::string_view toString(LevelType type);
  static std::string_view toString(LevelMoment moment);
  static std::string_view toString(LevelDifficulty difficulty);
  // The library's own wording of a result code (a copy of its text; empty without the library).
  static std::string toHumanReadable(ResultCode resultCode);
};

// The notifications the library sends. They reach their targets on the main thread.
using OnMessageLogged = std::function<void(LogLevel logLevel, const std::string& tag, const std::string& message)>;
using OnConsentFlowFinished = std::function<void(ResultCode resultCode)>;
using OnPrivacyOptionsFormDismissed = std::function<void(ResultCode resultCode)>;
using OnInitialized = std::function<void()>;
using OnGlobalIdUpdated = std::function<void(const std::string& newGlobalId)>;
using OnAdClosed = std::function<void(AdPresentationState state)>;
using OnPromotionClosed = std::function<void()>;

}  // namespace tmsdk
