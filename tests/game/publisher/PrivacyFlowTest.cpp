// The privacy notice of the start-up service with the pack's real dialog: shown until it has been
// accepted once on the device, the acceptance kept in the preference "gdpr".
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "game/Controllers/Dialogs/DialogPrivacy.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplStartup.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "testkit/DialogSceneFixture.h"

using Monetization::Impl::Tovimar::TovimarImplStartup;

namespace {

class PrivacyFlow : public Testkit::DialogSceneFixture {
 protected:
  PrivacyFlow() : DialogSceneFixture(SEEKSCAPE_CONTENT_DIR, 0.05f) {}

  void SetUp() override {
    DialogSceneFixture::SetUp();
    data = UseDataFolder("privacy");
    UseTerms();
    profiles = SetUpPlayers(settings, progress);
    BuildScreen();
    container.Bind<Player::PlayerSettings>().FromInstance(&settings);
    container.Bind<Player::PlayerProgress>().FromInstance(&progress);
    container.Bind<Player::PlayerProfiles>().FromInstance(profiles);
    FinishScreen();
    privacy = Engine::Resources::Load<Controllers::DialogPrivacy>("Dialogs/dialog_privacy");
    ASSERT_NE(privacy, nullptr);
    container.Inject(*privacy);
    startup = Engine::SceneObject::Create("Startup")->AddComponent<TovimarImplStartup>();
    startup->SetDialogPrivacy(privacy);
    stepper.Frames(1);
  }

  static Engine::SceneObject* Child(Engine::SceneObject* at, const std::string& name) {
    for (int i = 0; at && i < at->ChildCount(); ++i)
      if (at->GetChild(i)->Name() == name) return at->GetChild(i);
    return nullptr;
  }
  // Accepts the notice that is up, as the player does.
  void Accept() {
    ASSERT_NE(privacy->DialogView(), nullptr);
    Engine::SceneObject* accept = Child(Child(privacy->DialogView()->Owner(), "Panel"), "Accept");
    ASSERT_NE(accept, nullptr);
    ClickObject(*accept);
    RunUntilClosed(*privacy);
  }
  // The preference as the next run reads it from disk.
  int StoredGdpr() const { return Engine::Preferences(data).GetInt(TovimarImplStartup::GdprKey, 0); }

  std::filesystem::path data;
  Player::PlayerSettings settings;
  Player::PlayerProgress progress;
  Player::PlayerProfiles* profiles = nullptr;
  Controllers::DialogPrivacy* privacy = nullptr;
  TovimarImplStartup* startup = nullptr;
};

}  // namespace

TEST_F(PrivacyFlow, TheFirstRunShowsTheNoticeAndStoresItsAcceptanceAtOnce) {
  const Engine::Task<void> shown = startup->ShowPrivacyDialog();
  stepper.Seconds(1.5f);
  EXPECT_EQ(privacy->State(), UI::DialogBaseCore::States::Open);
  EXPECT_FALSE(shown.GetIsCompleted());
  EXPECT_EQ(StoredGdpr(), 0);
  Accept();
  stepper.Frames(2);
  EXPECT_TRUE(shown.GetIsCompletedSuccessfully());
  EXPECT_EQ(preferences->GetInt("gdpr"), 1);
  EXPECT_EQ(StoredGdpr(), 1) << "saved at once, not at quit";
  EXPECT_EQ(Testkit::CountLogEntries("TovimarImplStartup", "show privacy gdpr False", Engine::Log::LogLevel::Information), 1);

  const Engine::Task<void> again = startup->ShowPrivacyDialog();
  EXPECT_TRUE(again.GetIsCompletedSuccessfully()) << "accepted on this device: no notice";
  EXPECT_EQ(privacy->State(), UI::DialogBaseCore::States::Closed);
  EXPECT_EQ(Testkit::CountLogEntries("TovimarImplStartup", "show privacy gdpr True", Engine::Log::LogLevel::Information), 1);
}

TEST_F(PrivacyFlow, AValueOtherThanOneCountsAsNotAccepted) {
  preferences->SetInt("gdpr", 2);
  const Engine::Task<void> shown = startup->ShowPrivacyDialog();
  stepper.Seconds(1.5f);
  EXPECT_EQ(privacy->State(), UI::DialogBaseCore::States::Open);
  Accept();
  stepper.Frames(2);
  EXPECT_TRUE(shown.GetIsCompletedSuccessfully());
  EXPECT_EQ(StoredGdpr(), 1);
}
