/*
 * Turns the SDK's enumerations and level record into text. The ToString functions give member
 * names for logs and fall back to the number, while Types::toString gives the lower-case words
 * used in event parameters and falls back to "unknown".
 */
#include "game/sdk-binding/Types.h"

#include <array>

namespace tmsdk {

namespace {

// Indexed by the code's value, so the order must follow ResultCode: CapReached is 9 and stands at
// index 9. With too few names the last entries would be null.
constexpr std::array<const char*, 13> ResultCodeNames = {
    "Unknown",      "Success",         "NotInitialized", "NetworkError",          "AlreadyDisplayed",
    "PromotionNotAvailable", "ProductNotAvailable", "AdsDisabled", "PlacementNotAvailable", "CapReached",
    "NotLoadedYet", "NoFill",          "ConsentDialogError"};

}  // namespace

bool GetIsDefined(ResultCode code) {
  const auto v = static_cast<std::int32_t>(code);
  // The underlying type is signed, so negative values need their own test.
  return v >= 0 && v < static_cast<std::int32_t>(ResultCodeNames.size());
}

std::string ToString(ResultCode code) {
  // Guards the array access below: a code of 42 gives "42".
  if (!GetIsDefined(code)) return std::to_string(static_cast<std::int32_t>(code));
  return ResultCodeNames[static_cast<std::size_t>(code)];
}

std::string ToString(AdPresentationState state) {
  switch (state) {
    case AdPresentationState::Dismissed:
      return "Dismissed";
    case AdPresentationState::CompletedWithReward:
      return "CompletedWithReward";
  }
  // Reached by values outside the enumeration, since both members return above.
  return std::to_string(static_cast<std::int32_t>(state));
}

std::string ToString(LogLevel level) {
  static constexpr std::array<const char*, 7> names = {"None", "Fatal", "Error", "Warn", "Info", "Debug", "All"};
  const auto v = static_cast<std::int32_t>(level);
  if (v < 0 || v >= static_cast<std::int32_t>(names.size())) return std::to_string(v);
  return names[static_cast<std::size_t>(v)];
}

std::string Level::ToString() const {
  // The type's word comes from Types::toString, so a level without a known type still gets a text,
  // such as "3_7_unknown".
  return std::to_string(chapter_) + "_" + std::to_string(number_) + "_" + std::string(Types::toString(type_));
}

// The views refer to string literals, so they stay valid for the whole run.
std::string_view Types::toString(LevelType type) {
  switch (type) {
    case LevelType::Story:
      return "story";
    case LevelType::Bonus:
      return "bonus";
    case LevelType::Challenge:
      return "challenge";
    default:
      return "unknown";
  }
}

std::string_view Types::toString(LevelMoment moment) {
  switch (moment) {
    case LevelMoment::Before:
      return "before";
    case LevelMoment::After:
      return "after";
    default:
      return "unknown";
  }
}

std::string_view Types::toString(LevelDifficulty difficulty) {
  switch (difficulty) {
    case LevelDifficulty::Easy:
      return "easy";
    case LevelDifficulty::Medium:
      return "medium";
    case LevelDifficulty::Hard:
      return "hard";
    // Takes Unknown and any value outside the enumeration, such as 4.
    default:
      return "unknown";
  }
}

}  // namespace tmsdk
