// The busy and loading overlays: fades that a newer request replaces, the spinner, the progress.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/LoadingProgressManager.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

class Overlays : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    busyObject = Engine::SceneObject::Create("Busy", canvasObject, true);
    group = busyObject->AddComponent<Engine::UI::CanvasGroup>();
    Engine::SceneObject* spinner = Engine::SceneObject::Create("Spinner", busyObject, true);
    busy = busyObject->AddComponent<UI::BusyIndicator>();
    busy->indicator = spinner->AddComponent<Engine::UI::Image>();
    busy->duration = 0.2f;

    Engine::SceneObject* loadingObject = Engine::SceneObject::Create("Loading", canvasObject, true);
    Engine::SceneObject* loadingGroupObject = Engine::SceneObject::Create("Group", loadingObject, true);
    loading = loadingObject->AddComponent<UI::LoadingProgressManager>();
    loading->loadingGroup = loadingGroupObject->AddComponent<Engine::UI::CanvasGroup>();
    loading->loadingValue = Engine::SceneObject::Create("Value", loadingGroupObject, true)->AddComponent<Engine::UI::Label>();
    loading->loadingFill = Engine::SceneObject::Create("Fill", loadingGroupObject, true)->AddComponent<Engine::UI::Image>();
    loading->loadingGroupFadeDuration = 0.2f;
    Frames(1);
  }
  void TearDown() override {
    Engine::Text::Culture::SetCurrent(Engine::Text::Culture::Invariant());
    UiFixture::TearDown();
  }

  Engine::SceneObject* busyObject = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  UI::BusyIndicator* busy = nullptr;
  UI::LoadingProgressManager* loading = nullptr;
};

TEST_F(Overlays, AShowAfterAHideThatIsStillFadingStaysShown) {
  busy->ShowBusy(true);
  Seconds(0.5f);
  busy->ShowBusy(false);
  Frames(1);
  busy->ShowBusy(true);
  Seconds(0.5f);
  EXPECT_TRUE(busy->IsEnabled());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(Overlays, HidingAHiddenIndicatorShowsNothing) {
  busy->ShowBusy(true);
  Seconds(0.5f);
  busy->ShowBusy(false);
  Seconds(0.5f);
  EXPECT_FALSE(busy->IsEnabled());
  busy->ShowBusy(false);
  EXPECT_FALSE(busy->IsEnabled()) << "nothing becomes visible";
  Seconds(0.5f);
  EXPECT_FALSE(busy->IsEnabled());
}

TEST_F(Overlays, TheSpinnerTurnsClockwiseFasterAndFaster) {
  busy->ShowBusy(true);
  Frames(2);
  Engine::Transform* t = busy->indicator->GetTransform();
  const float a0 = t->LocalEulerZ();
  Frames(1);
  const float a1 = t->LocalEulerZ();
  Seconds(2.0f);
  const float a2 = t->LocalEulerZ();
  Frames(1);
  const float a3 = t->LocalEulerZ();
  EXPECT_LT(a1, a0);
  EXPECT_LT(a3 - a2, a1 - a0) << "the step grows with the running time";
}

TEST_F(Overlays, TheLoadingOverlayStartsHiddenAtZero) {
  EXPECT_FALSE(loading->loadingGroup->Owner()->ActiveSelf());
  EXPECT_FLOAT_EQ(loading->loadingGroup->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(loading->loadingFill->FillAmount(), 0.0f);
}

TEST_F(Overlays, TheProgressShowsAWholePercentInTheCurrentCulture) {
  Engine::Text::Culture::SetCurrent(Engine::Text::Culture("en-US"));
  loading->SetLoadingProgress(0.456f);
  EXPECT_EQ(loading->loadingValue->GetText(), "46%");
  EXPECT_FLOAT_EQ(loading->loadingFill->FillAmount(), 0.456f);
  Engine::Text::Culture::SetCurrent(Engine::Text::Culture("de-DE"));
  loading->SetLoadingProgress(0.456f);
  EXPECT_EQ(loading->loadingValue->GetText(), "46\u00a0%");
}

TEST_F(Overlays, ALoadingShowAfterAHideStaysShown) {
  loading->ShowLoading(true);
  Seconds(0.5f);
  loading->ShowLoading(false);
  Frames(1);
  loading->ShowLoading(true);
  Seconds(0.5f);
  EXPECT_TRUE(loading->loadingGroup->Owner()->ActiveSelf());
  EXPECT_FLOAT_EQ(loading->loadingGroup->Alpha(), 1.0f);
}

}  // namespace
}  // namespace UiTest

namespace UiTest {
namespace {

TEST_F(Overlays, AnIndicatorAuthoredInactiveFadesInWhenShown) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Sleeping", canvasObject, true);
  o->SetActive(false);
  auto* g = o->AddComponent<Engine::UI::CanvasGroup>();
  g->SetAlpha(0);
  auto* sleeping = o->AddComponent<UI::BusyIndicator>();
  sleeping->duration = 0.2f;
  sleeping->ShowBusy(true);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(g->Alpha(), 1.0f);
}

}  // namespace
}  // namespace UiTest
