#pragma once
// A mixer: groups in a tree, each with a volume in decibels, and parameters exposed by name that
// set a group's volume. A source sends its sound to a group; its linear volume is its own volume
// times 10^(dB/20) of that group and of every group above it. Volumes stay within -80..20 dB, the
// mixer's range (-80 is how the game mutes).
//   {"$type": "AudioMixer",
//    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": 0},
//               {"name": "Sfx", "parent": "Master"}],
//    "exposed": {"musicVol": "Music", "sfxVol": "Sfx"}}
// A source names its group as a part of the mixer asset: {"$asset": "Audio/Mixer", "sub": "Music"}.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetType.h"
#include "engine/resources/DataAsset.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup final : public Object {
 public:
  AudioMixer* Mixer() const { return mixer_; }
  AudioMixerGroup* Parent() const { return parent_; }
  float VolumeDb() const { return volumeDb_; }
  void SetVolumeDb(float db);
  // 10^(dB/20) of this group times that of every group above it.
  float EffectiveVolume() const;

 private:
  friend class AudioMixer;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  float volumeDb_ = 0;
  float authoredDb_ = 0;
};

class AudioMixer final : public DataAsset, public IHasSubAssets {
 public:
  static constexpr float kMinDb = -80;
  static constexpr float kMaxDb = 20;
  static float DbToLinear(float db);
  // 0 and below give the bottom of the range.
  static float LinearToDb(float linear);

  AudioMixer();
  ~AudioMixer() override;

  // The first group is the master; a group without a parent goes under it.
  AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr, float volumeDb = 0);
  AudioMixerGroup* FindGroup(std::string_view name) const;
  AudioMixerGroup* Master() const { return groups_.empty() ? nullptr : groups_.front().get(); }
  // Makes `name` set the group's volume.
  void ExposeParameter(std::string name, AudioMixerGroup* group);

  // False for a name that is not exposed.
  bool SetFloat(std::string_view name, float db);
  bool GetFloat(std::string_view name, float& db) const;
  // Back to the authored volume.
  bool ClearFloat(std::string_view name);

  Object* FindSubAsset(std::string_view name) const override { return FindGroup(name); }
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 private:
  AudioMixerGroup* Exposed(std::string_view name) const;

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<std::pair<std::string, AudioMixerGroup*>> exposed_;
};

}  // namespace Engine
