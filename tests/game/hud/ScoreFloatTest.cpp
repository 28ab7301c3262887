// The floating scores over a location through the frame stepper: their texts and colours, the
// number format of the configured language, floats kept inside the canvas, the rise and the fade
// in place, and each float removing itself at its end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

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

// The box a float's text takes on the screen now: around its rect's centre, its own text's size
// at the canvas scale and the float's current scale (a punch enlarges it for a moment).
Engine::Rect TextBox(Views::ScoreFloat& f, float canvasScale) {
  const Engine::Rect r = Engine::UI::RectUtility::ScreenRect(*f.Body()->GetLayoutRect());
  const Engine::Vector3 scale = f.RectTransform()->LocalScale();
  const float w = f.Body()->PreferredWidth() * canvasScale * std::abs(scale.x);
  const float h = f.Body()->PreferredHeight() * canvasScale * std::abs(scale.y);
  return {r.x + r.width / 2 - w / 2, r.y + r.height / 2 - h / 2, w, h};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A float made in a corner shows whole from its start to the top of its rise: the two-line speed
// bonus too, which is wider and taller than the template's text.
TEST_F(Floats, AFloatInACornerStaysWholeOnTheScreenAllTheWayUp) {
  for (const Engine::Vector2 corner : {Engine::Vector2{0, 0}, {screen.x, 0}, {0, screen.y}, {screen.x, screen.y}}) {
    for (const bool speed : {false, true}) {
      SCOPED_TRACE(std::to_string(corner.x) + "," + std::to_string(corner.y) + (speed ? " speed bonus" : " score"));
      Views::ScoreFloat* f = speed ? floats->ShowSpeedBonus(150, ToWorld(corner)) : floats->ShowScore(12345, ToWorld(corner));
      ASSERT_NE(f, nullptr);
      const Engine::Ref<Views::ScoreFloat> alive(f);
      const float risen = f->fadeInDuration + f->punchDuration + f->moveDelay + f->moveDuration;
      for (float t = 0; alive && t < risen; t += 0.05f) {
        const Engine::Rect box = TextBox(*f, canvas->ScaleFactor());
        EXPECT_GE(box.x, -0.5f) << t;
        EXPECT_GE(box.y, -0.5f) << t;
        EXPECT_LE(box.x + box.width, screen.x + 0.5f) << t;
        EXPECT_LE(box.y + box.height, screen.y + 0.5f) << t;
        stepper.Seconds(0.05f);
      }
      stepper.Seconds(3);
    }
  }
}

// Floats made at once, or one while another still shows, stack so that every one can be read:
// no two texts cover each other at any moment of their rise, the punch included; at the bottom
// edge, with no room below, the later one goes above.
TEST_F(Floats, FloatsShownTogetherNeverCoverOneAnother) {
  struct Case {
    const char* name;
    Engine::Vector2 at;  // screen pixels
    float later;         // seconds between the two pairs of floats
  };
  const Case cases[] = {{"middle at once", {640, 400}, 0}, {"middle one after another", {640, 400}, 0.4f},
                        {"bottom edge", {640, 20}, 0}, {"top edge", {200, 790}, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Engine::Ref<Views::ScoreFloat>> shown;
    const Engine::Vector3 at = ToWorld(c.at);
    shown.emplace_back(floats->ShowScore(100, at));
    shown.emplace_back(floats->ShowSpeedBonus(50, at));
    stepper.Seconds(c.later);
    shown.emplace_back(floats->ShowScore(100, at));
    shown.emplace_back(floats->ShowHiddenBonus(500, at));
    for (const auto& f : shown) ASSERT_TRUE(f);
    int alive = 4;
    for (int step = 0; alive > 1 && step < 200; ++step) {
      alive = 0;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) continue;
        ++alive;
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          if (!shown[j]) continue;
          EXPECT_FALSE(Overlap(TextBox(*shown[i], canvas->ScaleFactor()), TextBox(*shown[j], canvas->ScaleFactor())))
              << "floats " << i << " and " << j << " at step " << step;
        }
      }
      stepper.Seconds(0.05f);
    }
    stepper.Seconds(3);
    EXPECT_EQ(Live(), 0);
  }
  using Game::ScoreFloatManager;
  struct Clear {
    float wanted;
    std::vector<std::pair<float, float>> taken;
    float y;
  };
  for (const Clear& c : std::vector<Clear>{{0, {}, 0},
                                           {0, {{-10, 10}}, -10},
                                           {0, {{-10, 10}, {-30, -5}}, -30},
                                           {-90, {{-100, 10}}, 10},
                                           {0, {{-100, 10}, {5, 200}}, 0},
                                           {10, {{-10, 10}}, 10}})
    EXPECT_FLOAT_EQ(ScoreFloatManager::ClearY(c.wanted, -95, 150, c.taken), c.y) << c.wanted;
  EXPECT_FLOAT_EQ(Game::ScoreFloatManager::FitY(390, 20, 100, 400), 290) << "room for the rise below the top";
  EXPECT_FLOAT_EQ(Game::ScoreFloatManager::FitY(-395, 20, 100, 400), -390);
  EXPECT_FLOAT_EQ(Game::ScoreFloatManager::FitY(0, 20, 100, 400), 0);
}

}  // namespace
