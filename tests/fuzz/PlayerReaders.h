#pragma once
// What the fuzz targets and the corpus replay check of the three player-file readers: any input
// is read without crashing; whatever was read survives what a run does with it; and writing it
// and reading that back gives the same text (the writer only writes what the reader takes).
// Each check returns an empty text, or what went wrong.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Player/StoredFiles.h"
#include "game/Playkit/Random.h"

namespace PlayerFuzz {

inline std::string CheckProfiles(std::string_view data) {
  Player::StoredFiles::ReadProblems problems;
  const auto profiles = Player::PlayerProfiles::ReadProfiles(data, problems);
  if (!profiles) return {};
  for (const auto& profile : *profiles) {
    if (!Player::PlayerProfile::GetIsValidId(profile->Id())) return "a profile with the id '" + profile->Id() + "'";
    if (Player::PlayerProfiles::GetPlayerProfileDataPath(*profile).filename() != profile->Id())
      return "a profile folder that is not named by its id";
  }
  const std::string written = Player::PlayerProfiles::ToJson(*profiles);
  Player::StoredFiles::ReadProblems again;
  const auto back = Player::PlayerProfiles::ReadProfiles(written, again);
  if (!back || !again.empty()) return "the written list does not read back: " + again.Summary();
  if (Player::PlayerProfiles::ToJson(*back) != written) return "the list reads back differently";
  return {};
}

inline std::string CheckSettings(std::string_view data) {
  Player::PlayerSettings settings;
  Player::StoredFiles::ReadProblems problems;
  if (!settings.LoadFromJsonText(data, problems)) return {};
  if (settings.version.empty()) settings.SetDefaults();
  settings.CreateTemp();
  (void)settings.GetCanShowHelp();
  (void)settings.ConvertToDb(settings.MusicVolume());
  (void)settings.ConvertToDb(settings.SfxVolume());
  const std::string written = settings.ToJson();
  Player::PlayerSettings back;
  Player::StoredFiles::ReadProblems again;
  if (!back.LoadFromJsonText(written, again) || !again.empty())
    return "the written settings do not read back: " + again.Summary();
  if (back.ToJson() != written) return "the settings read back differently";
  if (settings.Temp()->ToJson() != written) return "the working copy differs";
  return {};
}

inline std::string RoundTrip(const Player::PlayerProgress& progress, const char* when) {
  const std::string written = progress.ToJson();
  Player::PlayerProgress back;
  Player::StoredFiles::ReadProblems again;
  if (!back.LoadFromJsonText(written, again) || !again.empty())
    return std::string("the progress written ") + when + " does not read back: " + again.Summary();
  if (back.ToJson() != written) return std::string("the progress written ") + when + " reads back differently";
  return {};
}

inline std::string CheckProgress(std::string_view data) {
  Player::PlayerProgress progress;
  Player::StoredFiles::ReadProblems problems;
  if (!progress.LoadFromJsonText(data, problems)) return {};
  if (auto failure = RoundTrip(progress, "as read"); !failure.empty()) return failure;

  // What the screens do with a loaded progress, over every location it holds.
  (void)progress.GetAnyLevelsSkipped();
  (void)progress.GetSceneLevelsCompleteCount(false);
  (void)progress.GetTotalLevelsCount(true);
  (void)progress.GetTotalItemCount();
  (void)progress.GetZubboCount();
  std::vector<std::string> names;
  for (const auto& [name, scene] : progress.Scenes()) names.push_back(name);
  Playkit::Random random(1);
  for (const auto& name : names) {
    const int level = std::min(progress.GetLevelIndex(name, false), 64);
    (void)progress.GetHasPlayerLevelPreviouslyBeenPlayed(name, level);
    (void)progress.GetHintCountForLevel(name, level);
    (void)progress.GetLevelForGameMode(name, "word", level);
    progress.GetPlayerItemCount(name, "items").OnFound("fuzz");
    progress.SetPlayerLevelProgress(name, level, "word", 1.5f, 10, 0, 0, false);
    progress.SetLevelIndex(name, progress.GetLevelIndex(name, false), false);
    (void)progress.GetSpecialItemOrder(name, 4, random);
  }
  progress.ClearMainGame();
  progress.ClearUnlimitedMode();
  return RoundTrip(progress, "after play");
}

}  // namespace PlayerFuzz
