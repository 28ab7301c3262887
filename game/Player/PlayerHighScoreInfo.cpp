#include "game/Player/PlayerHighScoreInfo.h"

#include <nlohmann/json.hpp>

#include "game/Player/PlayerProfile.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/StoredFiles.h"

namespace Player {

PlayerHighScoreInfo PlayerHighScoreInfo::FromProfile(const PlayerProfile& profile,
                                                     const std::filesystem::path& profilePath) {
  PlayerProgress progress;
  progress.Load(profilePath);
  return FromProgress(profile, progress);
}

PlayerHighScoreInfo PlayerHighScoreInfo::FromProgress(const PlayerProfile& profile, PlayerProgress& progress) {
  PlayerHighScoreInfo row;
  row.SetId(profile.Id());
  row.SetName(profile.Name());
  row.SetAvatar(profile.Avatar());
  row.SetScore(progress.TotalScore());
  row.SetSpecialItemCount(progress.GetSpecialItemCount());
  row.SetBonusItemCount(progress.GetBonusItemCount());
  row.SetTime(progress.TotalTime());
  row.SetZubboCount(progress.GetZubboCount());
  row.SetBearCount(progress.GetBearCount());
  row.SetNinjaCount(progress.GetNinjaCount());
  return row;
}

void PlayerHighScoreInfo::ReadAuthored(const nlohmann::json& data, const std::string& where,
                                       StoredFiles::ReadProblems& problems) {
  if (!data.is_object()) {
    problems.Add(where, "not an object");
    return;
  }
  for (const auto& [k, item] : data.items()) {
    const std::string& key = k;
    const std::string at = StoredFiles::Join(where, key);
    if (key == "name") StoredFiles::ReadString(item, at, problems, name);
    else if (key == "avatar") StoredFiles::ReadString(item, at, problems, avatar);
    else if (key == "score") StoredFiles::ReadInt(item, at, problems, score);
    else if (key == "time") StoredFiles::ReadFloat(item, at, problems, time);
    else if (key == "specialItemCount") StoredFiles::ReadInt(item, at, problems, specialItemCount);
    else if (key == "bonusItemCount") StoredFiles::ReadInt(item, at, problems, bonusItemCount);
    else if (key == "zubboCount") StoredFiles::ReadInt(item, at, problems, zubboCount);
    else if (key == "bearCount") StoredFiles::ReadInt(item, at, problems, bearCount);
    else if (key == "ninjaCount") StoredFiles::ReadInt(item, at, problems, ninjaCount);
  }
}

}  // namespace Player
