#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

namespace Engine {

void AudioMixerGroup::SetVolumeDb(float db) { volumeDb_ = std::clamp(db, AudioMixer::kMinDb, AudioMixer::kMaxDb); }

float AudioMixerGroup::EffectiveVolume() const {
  float v = 1;
  for (const AudioMixerGroup* g = this; g; g = g->parent_) v *= AudioMixer::DbToLinear(g->volumeDb_);
  return v;
}

float AudioMixer::DbToLinear(float db) { return std::pow(10.0f, db / 20.0f); }

float AudioMixer::LinearToDb(float linear) {
  return linear > 0 ? std::max(kMinDb, 20.0f * std::log10(linear)) : kMinDb;
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent, float volumeDb) {
  auto g = std::make_unique<AudioMixerGroup>();
  g->SetName(std::move(name));
  g->mixer_ = this;
  g->parent_ = parent ? parent : Master();
  g->SetVolumeDb(volumeDb);
  g->authoredDb_ = g->volumeDb_;
  groups_.push_back(std::move(g));
  return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (auto& g : groups_)
    if (g->Name() == name) return g.get();
  return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, AudioMixerGroup* group) {
  if (!group) return;
  for (auto& [n, g] : exposed_)
    if (n == name) {
      g = group;
      return;
    }
  exposed_.emplace_back(std::move(name), group);
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view name) const {
  for (auto& [n, g] : exposed_)
    if (n == name) return g;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
  AudioMixerGroup* g = Exposed(name);
  if (!g) return false;
  g->SetVolumeDb(db);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
  const AudioMixerGroup* g = Exposed(name);
  if (!g) return false;
  db = g->VolumeDb();
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  AudioMixerGroup* g = Exposed(name);
  if (!g) return false;
  g->volumeDb_ = g->authoredDb_;
  return true;
}

void AudioMixer::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  if (auto it = data.find("groups"); it != data.end()) {
    if (!it->is_array()) {
      ctx.Warning(data, "groups", "groups are [{\"name\": \"Master\"}, {\"name\": \"Music\", \"parent\": \"Master\"}]");
    } else {
      for (const auto& g : *it) {
        std::string name, parent;
        float volume = 0;
        if (!g.is_object() || !ctx.Read(g, "name", name) || name.empty()) {
          ctx.Warning(g, {}, "a group needs a name");
          continue;
        }
        if (FindGroup(name)) {
          ctx.Warning(g, "name", "a second group named '" + name + "'");
          continue;
        }
        ctx.Read(g, "volume", volume);
        AudioMixerGroup* above = nullptr;
        if (ctx.Read(g, "parent", parent) && !(above = FindGroup(parent)))
          ctx.Warning(g, "parent", "no group '" + parent + "' before this one");
        AddGroup(name, above, volume);
      }
    }
  }
  if (groups_.empty()) AddGroup("Master");
  auto exposed = data.find("exposed");
  if (exposed == data.end()) return;
  if (!exposed->is_object()) {
    ctx.Warning(data, "exposed", "exposed parameters are {\"name\": \"Group\"}");
    return;
  }
  for (auto it = exposed->begin(); it != exposed->end(); ++it) {
    AudioMixerGroup* g = it->is_string() ? FindGroup(it->get<std::string>()) : nullptr;
    if (!g) {
      ctx.Warning(*exposed, it.key(), "names no group of this mixer");
      continue;
    }
    ExposeParameter(it.key(), g);
  }
}

SEEKSCAPE_REGISTER_ASSET(Engine::AudioMixer, "AudioMixer");

}  // namespace Engine
