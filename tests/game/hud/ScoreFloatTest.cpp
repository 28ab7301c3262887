// The floating scores over a location through the frame stepper: their texts and colours, the
// number format of the configured language, floats kept inside the canvas, the rise and the fade
// in place, and each float removing itself at its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudFixture.h"
#include "engine/core/LayoutRect.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectUtility.h"
#include "game/Core/Config.h"
#include "game/Game/HudSceneVariants.h"
#include "game/Game/ScoreFloatManager.h"

namespace {

class Floats : public HudTest::HudFixture {
 protected:
  void BindServices() override {
    config = Engine::Resources::NewCopy<Core::Config>("config");
    ASSERT_NE(config, nullptr);
    config->SetDefaultLanguage("de");
    container.Bind<Core::Config>().FromInstance(config.get());
  }
  void SetUp() override {
    HudFixture::SetUp();
    auto* t = Engine::Resources::Load<Engine::Template>("UI/Hud/HudScene");
    ASSERT_NE(t, nullptr);
    Engine::SceneObject* root = container.InstantiatePrefab(*t, canvasObject);
    stepper.Frames(1);
    floats = root->GetComponent<Game::HudSceneVariants>()->scoreFloatManager.Get();
    ASSERT_NE(floats, nullptr);
  }
  static std::string Text(const Views::ScoreFloat* f) { return f ? f->Body()->GetText() : "<none>"; }
  int Live() const { return floats->Owner()->ChildCount(); }

  std::unique_ptr<Core::Config> config;
  Game::ScoreFloatManager* floats = nullptr;
};

TEST_F(Floats, EachKindShowsItsTextInTheLanguagesNumbers) {
  EXPECT_EQ(Text(floats->ShowScore(0, {0, 0, 0})), "+0");
  EXPECT_EQ(Text(floats->ShowScore(-50, {0, 0, 0})), "-50");
  EXPECT_EQ(Text(floats->ShowScore(12345, {0, 0, 0})), "+12.345") << "German groups with a point";
  EXPECT_EQ(Text(floats->ShowPenalty(5, {0, 0, 0})), "<color=red>-5</color>");
  EXPECT_EQ(Text(floats->ShowHiddenBonus(500, {0, 0, 0})), "<color=yellow>+500</color>");
  EXPECT_EQ(Text(floats->ShowComboBonus(200, {0, 0, 0})), "<color=yellow>+200</color>");
  const Views::ScoreFloat* speed = floats->ShowSpeedBonus(150, {0, 0, 0});
  EXPECT_EQ(Text(speed), "Tempobonus!\n<color=yellow>+150</color>") << "the configured language is German";
  const Views::ScoreFloat* colour = floats->ShowScoreWithColor(7, {0, 1, 0, 1}, {0, 0, 0});
  EXPECT_EQ(Text(colour), "7");
  EXPECT_EQ(colour->Body()->GetColor(), (Engine::Color{0, 1, 0, 1}));
}

TEST_F(Floats, AFloatRisesFadesAndGoes) {
  Views::ScoreFloat* f = floats->ShowPenalty(5, {0, 0, 0});
  Engine::LayoutRect* rect = f->RectTransform();
  const float startY = rect->AnchoredPosition().y;
  const Engine::Ref<Views::ScoreFloat> alive(f);
  stepper.Seconds(f->fadeInDuration + f->punchDuration + f->moveDelay + f->moveDuration * 0.5f);
  ASSERT_TRUE(alive);
  EXPECT_GT(rect->AnchoredPosition().y, startY + 1);
  stepper.Seconds(f->moveDuration + f->fadeOutDelay + f->fadeOutDuration + 0.1f);
  EXPECT_FALSE(alive) << "it removes itself";
  EXPECT_EQ(Live(), 0);
}

TEST_F(Floats, AFadeInPlaceStaysWhereItWasMade) {
  Views::ScoreFloat* f = floats->ShowScoreWithColorAndFadeOut(30, {1, 1, 1, 1}, {2, 1, 0});
  EXPECT_FLOAT_EQ(f->Body()->FontSize(), static_cast<float>(f->MinFontSize()));
  const Engine::Vector2 at = f->RectTransform()->AnchoredPosition();
  const Engine::Ref<Views::ScoreFloat> alive(f);
  stepper.Seconds(f->fadeInDuration + f->fadeOutDelay * 0.5f);
  ASSERT_TRUE(alive);
  EXPECT_EQ(f->RectTransform()->AnchoredPosition().y, at.y);
  EXPECT_NEAR(f->canvasGroup->Alpha(), 1, 1e-3f);
  stepper.Seconds(f->fadeOutDelay + f->fadeOutDuration);
  EXPECT_FALSE(alive);
}

TEST_F(Floats, FloatsAtTheEdgesAreMovedInsideTheCanvas) {
  const Engine::Vector3 left = ToWorld({0, screen.y / 2});
  const Engine::Vector3 right = ToWorld({screen.x, screen.y / 2});
  for (const Engine::Vector3& at : {left, right}) {
    Views::ScoreFloat* f = floats->ShowScore(100, at);
    const Engine::Rect r = Engine::UI::RectUtility::ScreenRect(*f->Body()->GetLayoutRect());
    const float half = f->Body()->PreferredWidth() * 0.5f * canvas->ScaleFactor();
    const float centre = r.x + r.width / 2;
    EXPECT_GE(centre - half, -0.5f) << at.x;
    EXPECT_LE(centre + half, screen.x + 0.5f) << at.x;
  }
  // In the middle it stays on its spot.
  Views::ScoreFloat* middle = floats->ShowScore(100, {0, 0, 0});
  EXPECT_NEAR(middle->RectTransform()->AnchoredPosition().x, 0, 0.5f);
  EXPECT_FLOAT_EQ(Game::ScoreFloatManager::FitX(-500, 200, 400), -300);
  EXPECT_FLOAT_EQ(Game::ScoreFloatManager::FitX(390, 200, 400), 300);
  EXPECT_FLOAT_EQ(Game::ScoreFloatManager::FitX(10, 200, 400), 10);
}

}  // namespace
