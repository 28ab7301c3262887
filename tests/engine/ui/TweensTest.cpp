#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tweens.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;

class UiTweensTest : public UiFixture {};

TEST_F(UiTweensTest, FadesAndFillsReachTheirEndAndDieWithTheirTarget) {
  SceneObject* o = MakeAt(root, "Panel", Rect{0, 0, 100, 100});
  auto* group = o->AddComponent<CanvasGroup>();
  auto* image = o->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  image->SetColor({1, 0, 0, 1});
  Tweening::DoFade(group, 0, 0.5f).SetEase(Tweening::Ease::Linear);
  Tweening::DoFillAmount(image, 0.25f, 0.5f);
  Tweening::DoColor(image, {0, 0, 1, 0.5f}, 0.5f);
  stepper.Seconds(0.25f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
  stepper.Seconds(0.3f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
  EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 0.5f}));

  Tweening::Tween fade = Tweening::DoFade(image, 1, 1);
  EXPECT_TRUE(fade.GetIsActive());
  SceneObject::Destroy(o);
  stepper.Seconds(0.2f);  // the tween dies with the image instead of writing to it
  EXPECT_FALSE(fade.GetIsActive());
  EXPECT_FALSE(Tweening::DoFade(static_cast<Graphic*>(nullptr), 1, 1).GetIsActive());
}

TEST_F(UiTweensTest, SingleCharactersOfALabelFadeAndPunch) {
  auto* label = MakeAt(root, "Label", Rect{0, 0, 400, 100})->AddComponent<Label>();
  label->SetText("ab");
  Tweening::DoFadeChar(label, 1, 0, 0.2f);
  Tweening::DoPunchCharScale(label, 0, 0.5f, 0.4f, 1, 1);
  stepper.Seconds(0.1f);
  EXPECT_GT(label->CharacterScale(0), 1);
  EXPECT_LT(label->CharacterAlpha(1), 1);
  stepper.Seconds(0.4f);
  EXPECT_FLOAT_EQ(label->CharacterAlpha(1), 0);
  EXPECT_NEAR(label->CharacterScale(0), 1, 1e-4f);  // a punch ends where it started
}

TEST_F(UiTweensTest, ScrollPositionsAndSliderValuesTween) {
  SceneObject* view = MakeAt(root, "View", Rect{0, 0, 100, 100});
  SceneObject* content = SceneObject::Create("Content", view, true);
  content->GetLayoutRect()->SetAnchors({0, 1}, {0, 1});
  content->GetLayoutRect()->SetPivot({0, 1});
  content->GetLayoutRect()->SetSizeDelta({100, 500});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetContent(content->GetLayoutRect());
  Tweening::DoVerticalNormalizedPos(scroll, 0, 0.3f);
  auto* slider = MakeAt(root, "Slider", Rect{0, 200, 100, 10})->AddComponent<Slider>();
  Tweening::DoValue(slider, 0.75f, 0.3f);
  stepper.Seconds(0.4f);
  EXPECT_FLOAT_EQ(content->GetLayoutRect()->AnchoredPosition().y, 400);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

}  // namespace
