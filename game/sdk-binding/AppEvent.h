/*
 * Pairs an event name with a parameter map, both given at construction, with no setters to change
 * them afterwards. The static factories return events by value, so a caller can pass one straight
 * to AppEventTracker::trackEvent, which reads both parts back through the accessors and forwards
 * them.
 */
#pragma once
// An analytics event of the SDK: a name and its parameters, with the SDK's standard events.
#include <cstdint>
#include <string>

#include "game/sdk-binding/Types.h"

namespace tmsdk {

class AppEvent {
 public:
  // Both arguments are taken by value and moved into the members, so passing temporaries avoids a
  // copy. Neither is checked: an empty name or an empty map is accepted as it is.
  AppEvent(std::string name, KeyValueMap parameters) : name_(std::move(name)), parameters_(std::move(parameters)) {}

  // The accessors return references into this event, valid only while it lives; copy the text or
  // map if it must outlast a temporary event.
  const std::string& Name() const { return name_; }
  const KeyValueMap& Parameters() const { return parameters_; }

  static AppEvent LevelStarted(const Level& level);
  static AppEvent LevelFailed(const Level& level);
  static AppEvent LevelCompleted(const Level& level, std::uint32_t stars, bool mouseFound);
  static AppEvent TutorialStarted();
  static AppEvent TutorialCompleted();
  static AppEvent TutorialSkipped();
  static AppEvent CinematicsStarted(const Level& level, LevelMoment moment);
  static AppEvent CinematicsSkipped(const Level& level, LevelMoment moment);
  static AppEvent CinematicsCompleted(const Level& level, LevelMoment moment);
  static AppEvent StoryStarted(const Level& level, LevelMoment moment);
  static AppEvent StorySkipped(const Level& level, LevelMoment moment);
  static AppEvent StorySkipped(const Level& level);
  static AppEvent StoryCompleted(const Level& level, LevelMoment moment);
  static AppEvent DifficultyChanged(LevelDifficulty difficulty);
  static AppEvent HowToPlayClicked();
  static AppEvent FacebookLike();
  static AppEvent FacebookLogin();
  static AppEvent FacebookShare(const std::string& what);
  static AppEvent AchievementRead(const std::string& item);
  static AppEvent AchievementUnlocked(const std::string& item);
  static AppEvent DiamondAchieved();
  static AppEvent SoundMuted();
  static AppEvent MusicMuted();
  static AppEvent MoreGamesClicked();
  static AppEvent MoreGamesGameClicked();
  static AppEvent MoreGamesGamePlayed();
  static AppEvent PlayerNameChanged(const std::string& name);
  static AppEvent InviteFriend();
  static AppEvent FacebookUserData(const std::string& fbId, const std::string& email, const std::string& name);
  static AppEvent PlayerId(const std::string& id);

 private:
  std::string name_;
  KeyValueMap parameters_;
};

}  // namespace tmsdk
