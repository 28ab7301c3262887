#pragma once
// A run's player services as the main installer binds them, over a sandboxed persistent-data
// folder: settings, progress, configuration, fake music and sound players, the profiles.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/text/Localization.h"
#include "game/Core/Config.h"
#include "game/Player/IPlayerAudio.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace PlayerTest {

class FakeAudio : public Player::IPlayerAudio {
 public:
  void SetVolumeFromUserSettings() override { calls.push_back("volume"); }
  void Mute(bool isMuted) override { calls.push_back(isMuted ? "mute" : "unmute"); }
  std::vector<std::string> calls;
};

class ProfilesFixture : public Sandbox {
 protected:
  void SetUp() override {
    Sandbox::SetUp();
    Engine::Text::LanguageSource terms;
    english_ = terms.AddLanguage("English", "en-US");
    terms.AddLanguage("German", "de");
    localization_.AddSource(std::move(terms));
    Engine::Text::Localization::SetCurrent(&localization_);
    config.languageCode = "en-US";
    MakeProfiles();
  }
  void TearDown() override {
    profiles.reset();
    Engine::Text::Localization::SetCurrent(nullptr);
    Sandbox::TearDown();
  }

  // A fresh component injected with the services, as a new run would have it.
  void MakeProfiles() {
    container = std::make_unique<Engine::Di::Container>();
    container->Bind<Player::PlayerSettings>().FromInstance(&settings);
    container->Bind<Player::PlayerProgress>().FromInstance(&progress);
    container->BindInterfacesAndSelfTo<Core::Config, Player::ILanguageConfig>().FromInstance(&config);
    container->Bind<Player::IPlayerAudio, FakeAudio>().FromInstance(&music).WithId(
        std::string(Player::PlayerProfiles::MusicPlayerId));
    container->Bind<Player::IPlayerAudio, FakeAudio>().FromInstance(&sfx).WithId(
        std::string(Player::PlayerProfiles::SfxPlayerId));
    profiles = std::make_unique<Player::PlayerProfiles>();
    profiles->Inject(*container);
  }

  void SetTranslation(const std::string& term, const std::string& text) {
    localization_.GetSource(0).SetTranslation(term, english_, text);
  }
  const std::string& CurrentLanguageCode() const { return localization_.CurrentLanguageCode(); }

  std::filesystem::path FolderOf(const Player::PlayerProfile& profile) const { return DataFolder() / profile.Id(); }
  std::filesystem::path ProfilesFile() const { return DataFolder() / "profiles.json"; }

  // A profile made the way a player makes one, with a settings and a progress file told apart by
  // their values.
  std::shared_ptr<Player::PlayerProfile> MakeStoredProfile(const std::string& name, int totalScore,
                                                           Player::PlayerSettings::Difficulty difficulty) {
    auto profile = profiles->CreateNewPlayerProfile(name, "bear");
    Player::PlayerProgress stored;
    stored.Clear();
    stored.SetTotalScore(totalScore);
    stored.GetPlayerItemCount("harbour", "items").OnFound("cup");
    stored.Save(FolderOf(*profile));
    Player::PlayerSettings storedSettings;
    storedSettings.LoadFromDefault();
    storedSettings.NewSettings();
    storedSettings.SetCurrentDifficulty(difficulty);
    storedSettings.SetDefaults();
    storedSettings.SetLanguageCode(name == "Berta" ? "de" : "en-US");
    storedSettings.Save(FolderOf(*profile));
    return profile;
  }

  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Core::Config config;
  FakeAudio music;
  FakeAudio sfx;
  std::unique_ptr<Engine::Di::Container> container;
  std::unique_ptr<Player::PlayerProfiles> profiles;

 private:
  Engine::Text::Localization localization_;
  int english_ = 0;
};

}  // namespace PlayerTest
