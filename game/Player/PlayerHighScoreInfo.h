#pragma once
// One row of the high-score list: a preset row of the authored table, or the row of a profile
// made from that profile's stored progress.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Player {

class PlayerProfile;
class PlayerProgress;
namespace StoredFiles {
class ReadProblems;
}

class PlayerHighScoreInfo {
 public:
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Avatar() const { return avatar; }
  void SetAvatar(std::string value) { avatar = std::move(value); }
  int Score() const { return score; }
  void SetScore(int value) { score = value; }
  // Total play time in seconds.
  float Time() const { return time; }
  void SetTime(float value) { time = value; }
  int SpecialItemCount() const { return specialItemCount; }
  void SetSpecialItemCount(int value) { specialItemCount = value; }
  int BonusItemCount() const { return bonusItemCount; }
  void SetBonusItemCount(int value) { bonusItemCount = value; }
  int ZubboCount() const { return zubboCount; }
  void SetZubboCount(int value) { zubboCount = value; }
  int BearCount() const { return bearCount; }
  void SetBearCount(int value) { bearCount = value; }
  int NinjaCount() const { return ninjaCount; }
  void SetNinjaCount(int value) { ninjaCount = value; }
  // The profile id of a profile's row; empty for a preset row. Not authored.
  const std::string& Id() const { return id_; }
  void SetId(std::string value) { id_ = std::move(value); }

  // The row of a profile: its id, name and avatar, and the totals of the progress stored in
  // `profilePath` (a separate progress object, not cleared first: no file gives zeros).
  static PlayerHighScoreInfo FromProfile(const PlayerProfile& profile, const std::filesystem::path& profilePath);
  // The same from a progress at hand (its getters add the entries they are asked for: give a
  // copy of a progress that is saved later).
  static PlayerHighScoreInfo FromProgress(const PlayerProfile& profile, PlayerProgress& progress);

  // An authored row; members that are missing keep their values, as do those of the wrong type
  // (listed in `problems` under `where`).
  void ReadAuthored(const nlohmann::json& data, const std::string& where, StoredFiles::ReadProblems& problems);

  bool operator==(const PlayerHighScoreInfo&) const = default;

  // Authored fields.
  std::string name;
  std::string avatar;
  int score = 0;
  float time = 0;
  int specialItemCount = 0;
  int bonusItemCount = 0;
  int zubboCount = 0;
  int bearCount = 0;
  int ninjaCount = 0;

 private:
  std::string id_;
};

}  // namespace Player
