// The hint's cool-down on the level's session, through the controller: one press is taken per
// cool-down, the cool-down stands still behind a dialog, and its end asks what the button becomes
// (the out-of-hints notice is marked seen the first time the level's one hint is spent).
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "tests/game/scene/SceneFixture.h"

namespace SceneTest {
namespace {

using HintMode = Player::PlayerSettings::HintMode;

struct Case {
  const char* name;
  HintMode mode;
  int hintsAfterTheCooldown;  // the count after a press once the cool-down has ended
  int noticesSeen;            // "dialog_outofhints.scene" opened, after the cool-down
};

class SceneHintCooldown : public SceneFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SceneHintCooldown, OnePressACooldownThatStandsBehindADialog) {
  const Case& c = GetParam();
  constexpr float dt = 0.25f;
  constexpr float cooldown = 4;  // no display: no dial adds its grow-in and shrink-out
  stepper.SetDeltaTime(dt);
  settings.SetCurrentHintMode(c.mode);
  content.Write("Resources/Fx/Hint.json", R"({"$template": {"components": [{"type": "Transform"}]}})");
  for (const char* name : {"cup", "hat"}) {
    Add(name, {name[0] == 'c' ? -4.0f : 4.0f, 0});
    AddSet(name, {name});
  }
  Controllers::Scene& scene = Make();
  scene.hintTimer = cooldown;
  scene.hintEffect = Engine::Resources::Load<Engine::Template>("Fx/Hint");
  ASSERT_NE(scene.hintEffect, nullptr);
  stepper.Frames(3);
  const Game::PlaySession& session = scene.Session();
  ASSERT_TRUE(session.GetIsRunning());

  scene.OnHintButtonClicked();
  EXPECT_EQ(session.HintCount(), 1);
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), cooldown);
  scene.OnHintButtonClicked();
  EXPECT_EQ(session.HintCount(), 1) << "cooling down";

  stepper.Frames(8);
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), cooldown - 8 * dt);
  scene.EnableScene(false, true);  // a dialog opens
  stepper.Frames(40);
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), cooldown - 8 * dt) << "it stands behind the dialog";
  scene.EnableScene(true, true);

  stepper.Frames(7);
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), dt);
  EXPECT_EQ(progress.GetDialogOpenedCount("dialog_outofhints.scene"), 0) << "not asked before the end";
  stepper.Frames(1);
  EXPECT_FLOAT_EQ(session.HintCooldownLeft(), 0);
  EXPECT_EQ(progress.GetDialogOpenedCount("dialog_outofhints.scene"), c.noticesSeen);
  scene.OnHintButtonClicked();
  EXPECT_EQ(session.HintCount(), c.hintsAfterTheCooldown);
}

INSTANTIATE_TEST_SUITE_P(Modes, SceneHintCooldown,
                         ::testing::Values(Case{"unlimited", HintMode::Unlimited, 2, 0},
                                           Case{"one_per_level", HintMode::OnePerLevel, 1, 1}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace SceneTest
