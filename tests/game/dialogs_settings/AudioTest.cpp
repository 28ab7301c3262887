// The audio dialog: the stored values on open, the live preview on the players, what apply stores,
// that every other close puts the players back, and the speaker icons of the mute switches.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Slider.h"
#include "game/Views/VolumeToggle.h"
#include "tests/game/dialogs_settings/SettingsFixture.h"
#include "testkit/ParamName.h"

namespace SettingsTest {
namespace {

// The tests count on the fixture's stored values: music at 0.7, effects at 0.8, neither muted.
// Moving a control changes the players at once, while the settings change only on apply.
class AudioDialog : public SettingsFixture {
 protected:
  Views::DialogSettingsAudio* View() const { return audio->DialogView(); }
  // Sliders and settings hold linear values but the players report decibels, so expected player
  // volumes are converted first.
  float Db(float linear) const { return settings.ConvertToDb(linear); }
  Views::VolumeToggle* MusicIcon() const { return View()->MusicToggle()->Owner()->GetComponent<Views::VolumeToggle>(); }
  // Uses the dialog's own formatter, so the label checks compare which value is shown; the format
  // itself has a separate test.
  std::string Percent(float v) const { return Controllers::DialogSettingsAudio::FormatVolume(v); }
};

TEST_F(AudioDialog, OpensOnTheStoredValuesAndPreviewsNothing) {
  OpenAndSettle(*audio);
  ASSERT_NE(View(), nullptr);
  EXPECT_FLOAT_EQ(View()->MusicSlider()->Value(), 0.7f);
  EXPECT_FLOAT_EQ(View()->SfxSlider()->Value(), 0.8f);
  EXPECT_EQ(View()->MusicSliderValue()->GetText(), Percent(0.7f));
  EXPECT_EQ(View()->SfxSliderValue()->GetText(), Percent(0.8f));
  EXPECT_FALSE(View()->MusicToggle()->IsOn());
  EXPECT_FLOAT_EQ(music->CurrentVolume(), Db(0.7f));
  EXPECT_FLOAT_EQ(sfxPlayer->CurrentVolume(), Db(0.8f));
  // 0.7 lies above the last threshold, 0.6, which gives the top stage.
  EXPECT_EQ(MusicIcon()->Stage(), 3);
}

TEST_F(AudioDialog, ThePercentageIsAWholeNumber) {
  EXPECT_NE(Percent(0.7f).find("70"), std::string::npos);
  // 0.456 must become 46: "45.6" would mean that decimals are shown, and a plain cut would give
  // 45. Searching for the digits leaves the rest of the text free.
  EXPECT_EQ(Percent(0.456f).find("45.6"), std::string::npos);
  EXPECT_NE(Percent(0.456f).find("46"), std::string::npos);
}

TEST_F(AudioDialog, MovingASliderIsHeardAtOnceAndApplyStoresAndSavesIt) {
  OpenAndSettle(*audio);
  View()->MusicSlider()->SetValue(0.25f);
  View()->SfxSlider()->SetValue(0.5f);
  EXPECT_FLOAT_EQ(music->CurrentVolume(), Db(0.25f));
  EXPECT_FLOAT_EQ(sfxPlayer->CurrentVolume(), Db(0.5f));
  EXPECT_EQ(View()->MusicSliderValue()->GetText(), Percent(0.25f));
  EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.7f) << "nothing stored before apply";
  Click(View()->ApplyButton());
  RunUntilClosed(*audio);
  EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(settings.SfxVolume(), 0.5f);
  // Stops the test if nothing was written, before the stored settings are dereferenced.
  ASSERT_TRUE(GetHasStoredSettings());
  EXPECT_FLOAT_EQ(ReadStoredSettings()->MusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(music->CurrentVolume(), Db(0.25f)) << "the players keep what was heard";
}

// No slider moves here, so a changed flag alone must be enough for apply to store something.
TEST_F(AudioDialog, ApplyAfterOnlyTogglingAMuteSwitchStoresThatFlag) {
  OpenAndSettle(*audio);
  Click(View()->SfxToggle());
  stepper.Frames(2);
  EXPECT_TRUE(sfxPlayer->IsMuted()) << "heard at once";
  Click(View()->ApplyButton());
  RunUntilClosed(*audio);
  EXPECT_TRUE(settings.IsSfxMuted());
  EXPECT_FALSE(settings.IsMusicMuted());
  ASSERT_TRUE(GetHasStoredSettings());
  EXPECT_TRUE(ReadStoredSettings()->IsSfxMuted());
}

class AudioCloses : public AudioDialog, public ::testing::WithParamInterface<bool> {};

// Both volumes and one mute flag are changed first, so each of them has something to be put back.
TEST_P(AudioCloses, AnyCloseButApplyPutsThePlayersBackAndStoresNothing) {
  const bool byEscape = GetParam();
  OpenAndSettle(*audio);
  View()->MusicSlider()->SetValue(0.1f);
  View()->SfxSlider()->SetValue(0.2f);
  Click(View()->MusicToggle());
  stepper.Frames(2);
  // Proves that the preview reached the player; otherwise the unmuted check after the close would
  // pass without any restoring.
  ASSERT_TRUE(music->IsMuted());
  if (byEscape) {
    Escape();
  } else {
    Click(View()->CancelButton());
  }
  RunUntilClosed(*audio);
  EXPECT_EQ(audio->State(), States::Closed);
  EXPECT_FLOAT_EQ(music->CurrentVolume(), Db(0.7f));
  EXPECT_FLOAT_EQ(sfxPlayer->CurrentVolume(), Db(0.8f));
  EXPECT_FALSE(music->IsMuted());
  EXPECT_FALSE(sfxPlayer->IsMuted());
  EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.7f);
  EXPECT_FALSE(settings.IsMusicMuted());
  // Nothing may be written at all, not even the old values.
  EXPECT_FALSE(GetHasStoredSettings());
}

INSTANTIATE_TEST_SUITE_P(CancelOrEscape, AudioCloses, ::testing::Bool(),
                                                      Testkit::NameBy([](bool byEscape) {
                                                        return byEscape ? "EscapeKey" : "CancelButton";
                                                      }));

TEST_F(AudioDialog, RaisingAMutedChannelUnmutesItAndCancelMutesItAgain) {
  settings.SetIsMusicMuted(true);
  // The settings and the players are muted separately, so that the dialog opens on a state where
  // both agree.
  profiles->MuteAudio(true, false);
  OpenAndSettle(*audio);
  ASSERT_TRUE(View()->MusicToggle()->IsOn());
  EXPECT_TRUE(music->IsMuted());
  View()->MusicSlider()->SetValue(0.5f);
  EXPECT_FALSE(View()->MusicToggle()->IsOn());
  EXPECT_FALSE(music->IsMuted()) << "heard while the dialog is open";
  Click(View()->CancelButton());
  RunUntilClosed(*audio);
  // The unmuting was only a preview: cancel takes the player back to the flag in the settings,
  // which never changed.
  EXPECT_TRUE(music->IsMuted());
  EXPECT_TRUE(settings.IsMusicMuted());
}

// Silence and mute are separate states: a volume of 0 gives the icon's stage 0, yet the switch and
// the player's mute flag stay off.
TEST_F(AudioDialog, SlidingToSilenceShowsTheSilentIconWithoutMuting) {
  OpenAndSettle(*audio);
  View()->MusicSlider()->SetValue(0.0f);
  EXPECT_EQ(MusicIcon()->Stage(), 0);
  EXPECT_FALSE(View()->MusicToggle()->IsOn());
  EXPECT_FALSE(music->IsMuted());
}

struct StageCase {
  float volume;
  int stage;
};

// StageFor is static and needs only a number, so these cases run without the scene or the settings
// fixture.
class VolumeStages : public ::testing::TestWithParam<StageCase> {};

TEST_P(VolumeStages, EachThresholdBelongsToTheStageBelow) {
  EXPECT_EQ(Views::VolumeToggle::StageFor(GetParam().volume), GetParam().stage) << GetParam().volume;
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeStages,
                         ::testing::Values(StageCase{0.0f, 0}, StageCase{0.001f, 0}, StageCase{0.0011f, 1},
                                           StageCase{0.3f, 1}, StageCase{0.301f, 2}, StageCase{0.6f, 2},
                                           StageCase{0.601f, 3}, StageCase{1.0f, 3}),
                         Testkit::NameBy([](const StageCase& c) { return fmt::format("volume_{}", c.volume); }));

}  // namespace
}  // namespace SettingsTest
