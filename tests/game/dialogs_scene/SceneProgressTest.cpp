// The level-progress meter: its reset, the immediate display of a count of a total, the pair it
// showed last, where its markers and beacon sit on the bar, and the animated display's timeline
// (fade-in after the delay, marker pops, fill and count-ups, two beacon pulses at the end).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SceneFixture.h"
#include "engine/core/LayoutRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogSceneEnter.h"
#include "game/Views/SceneProgress.h"

namespace SceneDialogsTest {
namespace {

class Meter : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    // The meter of the scene-entry dialog's template, the one the world map's cards reuse.
    showcase->dialogSceneEnter->Load();
    meter = showcase->dialogSceneEnter->DialogView()->sceneProgress.Get();
    ASSERT_NE(meter, nullptr);
    meter->Setup();
  }
  std::string Levels() const { return meter->progressLevelsLabel->GetText(); }
  std::string Percent() const { return meter->progressPercentLabel->GetText(); }
  float Alpha() const { return meter->CanvasGroup()->Alpha(); }
  static bool Shown(const Engine::Component* c) { return c->Owner()->ActiveSelf(); }
  static float Scale(const Engine::Component* c) { return c->Owner()->GetTransform()->LocalScale().x; }

  Views::SceneProgress* meter = nullptr;
};

TEST_F(Meter, SetupEmptiesItAndLeavesItTransparent) {
  EXPECT_FLOAT_EQ(meter->progressMeter->FillAmount(), 0);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(Shown(meter->progressMid.Get()));
  EXPECT_FALSE(Shown(meter->progressCompleted.Get()));
  EXPECT_EQ(Levels(), "");
  EXPECT_EQ(Percent(), "");
}

struct ShowCase {
  int count, total;
  float fill;
  bool mid, completed;
  const char* levels;
  const char* percent;
};

class MeterShows : public Meter, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(MeterShows, ACountOfATotalAtOnce) {
  const ShowCase& c = GetParam();
  meter->ShowProgress(c.count, c.total, false, 0);
  EXPECT_FLOAT_EQ(meter->progressMeter->FillAmount(), c.fill);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FLOAT_EQ(meter->progressGroup->Alpha(), 1);
  EXPECT_EQ(Shown(meter->progressMid.Get()), c.mid);
  EXPECT_EQ(Shown(meter->progressCompleted.Get()), c.completed);
  EXPECT_EQ(Levels(), c.levels);
  EXPECT_EQ(Percent(), c.percent);
}

INSTANTIATE_TEST_SUITE_P(, MeterShows,
                         ::testing::Values(ShowCase{0, 10, 0, false, false, "0 / 10", "0%"},
                                           ShowCase{4, 10, 0.4f, false, false, "4 / 10", "40%"},
                                           ShowCase{5, 10, 0.5f, true, false, "5 / 10", "50%"},
                                           ShowCase{2, 3, 2.f / 3.f, true, false, "2 / 3", "67%"},
                                           ShowCase{10, 10, 1, true, true, "10 / 10", "100%"}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) {
                           return fmt::format("{}_of_{}", info.param.count, info.param.total);
                         });

TEST_F(Meter, ATotalOfZeroLeavesItTransparent) {
  meter->ShowProgress(3, 0, false, 0);
  meter->ShowProgress(3, 0, true, 0);
  stepper.Seconds(3);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(Levels(), "");
}

TEST_F(Meter, ThePairShownLastShowsNothingAgainEvenAfterASetup) {
  meter->ShowProgress(3, 8, false, 0);
  meter->Setup();
  meter->ShowProgress(3, 8, false, 0);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(Levels(), "");
  meter->ShowProgress(4, 8, false, 0);
  EXPECT_EQ(Levels(), "4 / 8");
  EXPECT_EQ(meter->LastCount(), 4);
  EXPECT_EQ(meter->LastTotal(), 8);
}

TEST_F(Meter, TheMarkersSitAtTheStartTheHalfAndTheEndOfTheBar) {
  const Engine::Rect bar = meter->progressMeter->Owner()->GetLayoutRect()->WorldRect();
  // Where each marker's centre lies along the bar: 0 its start, 1 its end.
  auto along = [&](const Engine::Component* c) {
    return (c->Owner()->GetLayoutRect()->WorldRect().Center().x - bar.x) / bar.width;
  };
  const struct {
    const char* name;
    const Engine::Component* marker;
    float at;
  } cases[] = {{"start", meter->progressStart.Get(), 0},          {"half-way", meter->progressMid.Get(), 0.5f},
               {"completed", meter->progressCompleted.Get(), 1},   {"beacon", meter->progressBeacon.Get(), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(along(c.marker), c.at, 0.01f);
  }
}

TEST_F(Meter, TheAnimatedDisplayFadesInPopsTheMarkersCountsUpAndPulsesTheBeaconTwice) {
  // Authored: fade 0.25, scale 0.3, update 0.8, beacon 0.6 seconds.
  ASSERT_FLOAT_EQ(meter->fadeDuration, 0.25f);
  ASSERT_FLOAT_EQ(meter->scaleDuration, 0.3f);
  ASSERT_FLOAT_EQ(meter->updateDuration, 0.8f);
  ASSERT_FLOAT_EQ(meter->beaconDuration, 0.6f);
  meter->ShowProgress(4, 4, true, 0.2f);
  // Applied at once, when the sequence is built.
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FLOAT_EQ(Scale(meter->progressStart.Get()), 0);
  EXPECT_FLOAT_EQ(Scale(meter->progressMid.Get()), 0);
  EXPECT_FLOAT_EQ(Scale(meter->progressCompleted.Get()), 0);
  EXPECT_TRUE(Shown(meter->progressMid.Get()));
  EXPECT_TRUE(Shown(meter->progressCompleted.Get()));
  EXPECT_FLOAT_EQ(meter->progressBeacon->GetColor().a, 1);
  EXPECT_FLOAT_EQ(Scale(meter->progressBeacon.Get()), 0);

  // The timeline from the call: delay 0.2, fade to 0.45, start pop to 0.75, fill and count-ups
  // 0.75 to 1.55, half-way pop from 0.85, completed pop from 1.25, beacon 1.55 to 2.75 twice.
  // Each marker at a moment: 0 not begun (scale 0), 1 done (scale 1), -1 popping (not checked).
  struct Moment {
    float at;
    bool faded;
    int start, mid, completed;
    bool beaconPulsing;
  };
  const Moment moments[] = {
      {0.1f, false, 0, 0, 0, false}, {0.4f, false, 0, 0, 0, false}, {0.8f, true, 1, 0, 0, false},
      {1.2f, true, 1, 1, 0, false},  {1.6f, true, 1, 1, 1, true},   {2.0f, true, 1, 1, 1, true},
      {3.2f, true, 1, 1, 1, false},
  };
  auto check = [](const char* name, float scale, int expected) {
    if (expected >= 0) {
      EXPECT_NEAR(scale, static_cast<float>(expected), 1e-3f) << name;
    }
  };
  float now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(fmt::format("at {}", m.at));
    stepper.Seconds(m.at - now);
    now = m.at;
    EXPECT_EQ(Alpha() >= 0.999f, m.faded) << Alpha();
    check("start", Scale(meter->progressStart.Get()), m.start);
    check("half-way", Scale(meter->progressMid.Get()), m.mid);
    check("completed", Scale(meter->progressCompleted.Get()), m.completed);
    const float beacon = meter->progressBeacon->GetColor().a;
    EXPECT_EQ(beacon > 0.01f && beacon < 0.99f, m.beaconPulsing) << beacon;
  }
  EXPECT_NEAR(Scale(meter->progressBeacon.Get()), meter->scale.x, 0.01f) << "ends at the authored scale";
  EXPECT_FLOAT_EQ(meter->progressMeter->FillAmount(), 1);
  EXPECT_EQ(Levels(), "4 / 4");
  EXPECT_EQ(Percent(), "100%");
}

TEST_F(Meter, TheCountUpPassesThroughTheValuesBetween) {
  meter->ShowProgress(8, 10, true, 0);
  // The count-ups start after the fade and the start pop (0.55 s) and last 0.8 s.
  stepper.Seconds(0.95f);
  const std::string midway = Levels();
  EXPECT_NE(midway, "0 / 10");
  EXPECT_NE(midway, "8 / 10");
  EXPECT_TRUE(midway.ends_with(" / 10")) << midway;
  stepper.Seconds(1);
  EXPECT_EQ(Levels(), "8 / 10");
  EXPECT_EQ(Percent(), "80%");
  EXPECT_FALSE(Shown(meter->progressCompleted.Get()));
}

TEST_F(Meter, KillTweensStopsARunningDisplay) {
  meter->ShowProgress(4, 4, true, 0);
  stepper.Seconds(0.3f);
  meter->KillTweens();
  const float alpha = Alpha();
  stepper.Seconds(3);
  EXPECT_FLOAT_EQ(Alpha(), alpha);
  EXPECT_NE(Levels(), "4 / 4");
}

}  // namespace
}  // namespace SceneDialogsTest
