// Both display variants on 16:10, 16:9 and 4:3 screens (and a wide phone): the safe, clip and
// exclusion areas in the world where the bars leave the picture, every button and panel on the
// screen without covering another, and the interface hit test.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "HudFixture.h"
#include "engine/core/LayoutRect.h"
#include "engine/ui/RectUtility.h"
#include "game/Game/HudSceneDesktop.h"
#include "game/Game/HudSceneMobile.h"
#include "testkit/ParamName.h"

namespace {

using Param = std::tuple<std::string, std::string>;  // variant, screen

constexpr float kTolerance = 0.02f;

struct Parts {
  std::string topBar;
  std::string bottomBar;
  std::vector<std::string> apart;  // parts that must neither leave the screen nor cover each other
  std::string button;             // a part whose centre is a tap on the interface
  std::string clear;              // one over the picture that takes no taps
};

Parts PartsOf(const std::string& variant) {
  if (variant == "HudSceneDesktop")
    return {"TopBar",
            "BottomBar",
            {"TopBar/Menu", "TopBar/Score", "TopBar/Time", "TopBar/Found", "TopBar/Shields", "TopBar/Robots", "BottomBar/Hint",
             "BottomBar/SuperHint", "BottomBar/ItemListWord", "BottomBar/Magnify"},
            "BottomBar/Hint",
            "SafeArea"};
  return {"",
          "BottomBar",
          {"Top/Menu", "Top/Score", "Top/Time", "Top/Found", "Objects/Shield", "Objects/Robot", "Objects/Character",
           "BottomBar/Hint", "BottomBar/SuperHint", "BottomBar/PanelWord", "Combo"},
          "Objects/Robot",
          "Combo/Step3"};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 && a.y < b.y + b.height - 1 && b.y < a.y + a.height - 1;
}

Engine::Vector2 Centre(const Engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

class HudLayout : public HudTest::HudFixture, public ::testing::WithParamInterface<Param> {
 protected:
  HudLayout() : HudFixture(HudTest::ScreenOf(std::get<1>(GetParam()))) {}
  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NE(MakeHud(std::get<0>(GetParam())), nullptr);
    parts = PartsOf(std::get<0>(GetParam()));
  }

  // World y of a screen rect's edge.
  float WorldY(float screenY) const { return ToWorld({0, screenY}).y; }

  Parts parts;
};

TEST_P(HudLayout, TheTemplateReadsWithEveryReferenceAndPictureInPlace) {
  for (const auto& m : stepper.Messages()) {
    EXPECT_NE(m.type, Engine::LogType::Error) << m.message;
    EXPECT_NE(m.type, Engine::LogType::Warning) << m.message;
  }
  EXPECT_NE(hud->HintButton(), nullptr);
  EXPECT_NE(hud->SuperHintButton(), nullptr);
  EXPECT_NE(hud->MenuButton(), nullptr);
  EXPECT_EQ(hud->GetItemListWord()->DisplayCount(), 6);
  EXPECT_GE(hud->GetItemListSilhouette()->DisplayCount(), 5);
  EXPECT_FALSE(hud->GetIsInteractable()) << "until play begins";
}

TEST_P(HudLayout, TheAreasLieInTheWorldWhereTheBarsLeaveThePicture) {
  const Engine::Bounds view = mainCamera->ViewBounds();
  const Engine::Bounds safe = hud->GetSafeAreaBounds();
  const Engine::Bounds clip = hud->GetClipBounds();
  const Engine::Bounds exclusion = hud->GetExclusionBounds();

  // The safe area spans the view's width, from the bottom bar's top to the top bar's bottom (or
  // the counters' reach on mobile).
  EXPECT_NEAR(safe.Min().x, view.Min().x, kTolerance);
  EXPECT_NEAR(safe.Max().x, view.Max().x, kTolerance);
  const Engine::Rect bottom = ScreenRect(parts.bottomBar);
  EXPECT_NEAR(safe.Min().y, WorldY(bottom.y + bottom.height), kTolerance);
  if (!parts.topBar.empty()) {
    EXPECT_NEAR(safe.Max().y, WorldY(ScreenRect(parts.topBar).y), kTolerance);
  } else {
    EXPECT_LT(safe.Max().y, view.Max().y);
    EXPECT_LE(safe.Max().y, WorldY(ScreenRect("Top/Score").y) + kTolerance) << "the counters stand above it";
  }
  // The clip area is inside the safe one, the exclusion area is the bottom bar's.
  EXPECT_GT(clip.Min().x, safe.Min().x);
  EXPECT_LT(clip.Max().x, safe.Max().x);
  EXPECT_GT(clip.Min().y, safe.Min().y);
  EXPECT_LT(clip.Max().y, safe.Max().y);
  EXPECT_NEAR(exclusion.Min().y, view.Min().y, kTolerance);
  EXPECT_NEAR(exclusion.Max().y, safe.Min().y, kTolerance);
  EXPECT_NEAR(exclusion.Min().x, view.Min().x, kTolerance);
  EXPECT_NEAR(exclusion.Max().x, view.Max().x, kTolerance);
  // Asked again (the mobile display moves its rect the first time), the answer stands.
  const Engine::Bounds again = hud->GetExclusionBounds();
  EXPECT_NEAR(again.center.y, exclusion.center.y, 1e-4f);
  EXPECT_NEAR(again.extents.y, exclusion.extents.y, 1e-4f);
}

TEST_P(HudLayout, EveryPartIsOnTheScreenAndCoversNoOther) {
  std::vector<Engine::Rect> rects;
  for (const std::string& path : parts.apart) {
    ASSERT_NE(Find(path), nullptr) << path;
    const Engine::Rect r = ScreenRect(path);
    EXPECT_GE(r.x, -0.5f) << path;
    EXPECT_GE(r.y, -0.5f) << path;
    EXPECT_LE(r.x + r.width, screen.x + 0.5f) << path;
    EXPECT_LE(r.y + r.height, screen.y + 0.5f) << path;
    rects.push_back(r);
  }
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << parts.apart[i] << " covers " << parts.apart[j];
}

TEST_P(HudLayout, ATapOnTheInterfaceIsNoSearchAndOneOnThePictureIs) {
  EXPECT_TRUE(hud->GetIsTouched(Centre(ScreenRect(parts.button))));
  EXPECT_TRUE(hud->GetIsTouched(Centre(ScreenRect(parts.bottomBar))));
  EXPECT_FALSE(hud->GetIsTouched(Centre(ScreenRect("SafeArea")))) << "the middle of the picture";
  // An image that takes no pointer rays does not count.
  EXPECT_FALSE(hud->GetIsTouched(Centre(ScreenRect(parts.clear))));
}

INSTANTIATE_TEST_SUITE_P(VariantsAndScreens, HudLayout,
                         ::testing::Combine(::testing::Values("HudSceneDesktop", "HudSceneMobile"),
                                            ::testing::Values("1280x800", "1920x1080", "1600x1200", "2560x1600",
                                                              "2400x1080")),
                         Testkit::NameBy([](const Param& p) { return std::get<0>(p) + "_" + std::get<1>(p); }));


class DesktopLens : public HudTest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    hud = MakeHud("HudSceneDesktop");
    ASSERT_NE(hud, nullptr);
  }
};

TEST_F(DesktopLens, TheLensWasOffAtTheStartSoItNeverCountsAsTheInterface) {
  auto* desktop = static_cast<Game::HudSceneDesktop*>(hud);
  EXPECT_NE(desktop->MagnifyButton(), nullptr);
  desktop->EnableMagnify(true);
  EXPECT_TRUE(desktop->IsMagnifyActiveAndEnabled());
  Engine::LayoutRect* lens = desktop->magnify->RectTransform();
  const Engine::Rect safe = ScreenRect("SafeArea");
  const Engine::Vector2 middle{safe.x + safe.width / 2, safe.y + safe.height / 2};
  lens->SetPosition({middle.x, middle.y, 0});
  stepper.Frames(1);
  EXPECT_TRUE(Engine::UI::RectUtility::RectangleContainsScreenPoint(*lens, middle));
  EXPECT_FALSE(hud->GetIsTouched(middle));
}

}  // namespace
