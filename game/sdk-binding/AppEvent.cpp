/*
 * Builds named analytics events with string parameters. Every factory ends in Make, some by way of
 * WhereWhen, which adds a place and a moment; the finished event goes back to the caller. Event
 * names and keys are plain literals that whoever receives the events sees, so renaming a method
 * leaves the data unchanged while editing a literal changes it.
 */
#include "game/sdk-binding/AppEvent.h"

#include <initializer_list>
#include <utility>

namespace tmsdk {

namespace {

// Values are copied into the map, so the temporary strings in the callers' lists need to last only
// for this call. Leaving out the list gives an event with an empty map.
AppEvent Make(const char* name, std::initializer_list<std::pair<const char*, std::string>> parameters = {}) {
  KeyValueMap map;
  for (const auto& [key, value] : parameters) map.emplace(key, value);
  return AppEvent(name, std::move(map));
}

// The level goes under "where" here, whereas the level events use "level". The pair holds a
// std::string, so the moment's text is converted explicitly.
AppEvent WhereWhen(const char* name, const Level& level, LevelMoment moment) {
  return Make(name, {{"where", level.ToString()}, {"when", std::string(Types::toString(moment))}});
}

}  // namespace

// The literal is "levelStart", without the ending that "levelFailed" and "levelCompleted" have.
// Names do not follow from the method names, so look them up here.
AppEvent AppEvent::LevelStarted(const Level& level) { return Make("levelStart", {{"level", level.ToString()}}); }
AppEvent AppEvent::LevelFailed(const Level& level) { return Make("levelFailed", {{"level", level.ToString()}}); }
// Numbers and flags travel as text: 3 stars with the mouse found gives stars "3" and mouse "true".
AppEvent AppEvent::LevelCompleted(const Level& level, std::uint32_t stars, bool mouseFound) {
  return Make("levelCompleted",
              {{"level", level.ToString()}, {"stars", std::to_string(stars)}, {"mouse", mouseFound ? "true" : "false"}});
}
AppEvent AppEvent::TutorialStarted() { return Make("tutorialStart"); }
AppEvent AppEvent::TutorialCompleted() { return Make("tutorialCompleted"); }
AppEvent AppEvent::TutorialSkipped() { return Make("tutorialSkipped"); }
AppEvent AppEvent::CinematicsStarted(const Level& level, LevelMoment moment) {
  return WhereWhen("cinematicsStarted", level, moment);
}
AppEvent AppEvent::CinematicsSkipped(const Level& level, LevelMoment moment) {
  return WhereWhen("cinematicsSkipped", level, moment);
}
AppEvent AppEvent::CinematicsCompleted(const Level& level, LevelMoment moment) {
  return WhereWhen("cinematicsCompleted", level, moment);
}
AppEvent AppEvent::StoryStarted(const Level& level, LevelMoment moment) { return WhereWhen("storyStarted", level, moment); }
AppEvent AppEvent::StorySkipped(const Level& level, LevelMoment moment) { return WhereWhen("storySkipped", level, moment); }
// Shares its event name with the overload above but carries no "when", so a reader of
// "storySkipped" has to cope with that key being absent.
AppEvent AppEvent::StorySkipped(const Level& level) { return Make("storySkipped", {{"where", level.ToString()}}); }
AppEvent AppEvent::StoryCompleted(const Level& level, LevelMoment moment) {
  return WhereWhen("storyCompleted", level, moment);
}
// Sends the text form of the difficulty, so its wording in Types::toString becomes part of the
// event data.
AppEvent AppEvent::DifficultyChanged(LevelDifficulty difficulty) {
  return Make("difficultyChanged", {{"difficulty", std::string(Types::toString(difficulty))}});
}
AppEvent AppEvent::HowToPlayClicked() { return Make("howToPlay"); }
AppEvent AppEvent::FacebookLike() { return Make("facebookLike"); }
AppEvent AppEvent::FacebookLogin() { return Make("facebookLogin"); }
AppEvent AppEvent::FacebookShare(const std::string& what) { return Make("facebookShare", {{"what", what}}); }
AppEvent AppEvent::AchievementRead(const std::string& item) { return Make("achievementRead", {{"id", item}}); }
AppEvent AppEvent::AchievementUnlocked(const std::string& item) { return Make("achievementUnlocked", {{"id", item}}); }
AppEvent AppEvent::DiamondAchieved() { return Make("diamondAchieved"); }
// Reported as "fxMuted", separate from "musicMuted"; neither has a counterpart here for turning
// sound back on.
AppEvent AppEvent::SoundMuted() { return Make("fxMuted"); }
AppEvent AppEvent::MusicMuted() { return Make("musicMuted"); }
AppEvent AppEvent::MoreGamesClicked() { return Make("moreGamesClicked"); }
AppEvent AppEvent::MoreGamesGameClicked() { return Make("moreGamesGameClicked"); }
AppEvent AppEvent::MoreGamesGamePlayed() { return Make("moreGamesGamePlay"); }
AppEvent AppEvent::PlayerNameChanged(const std::string& name) { return Make("playerName", {{"name", name}}); }
AppEvent AppEvent::InviteFriend() { return Make("inviteFriend"); }
// All three values are passed on as given, and an empty one still appears as a parameter with
// empty text.
AppEvent AppEvent::FacebookUserData(const std::string& fbId, const std::string& email, const std::string& name) {
  return Make("facebookUserData", {{"id", fbId}, {"email", email}, {"name", name}});
}
// Uses the same "id" key as the achievement and Facebook user events, so the key has meaning only
// together with the event's name.
AppEvent AppEvent::PlayerId(const std::string& id) { return Make("playerId", {{"id", id}}); }

}  // namespace tmsdk
