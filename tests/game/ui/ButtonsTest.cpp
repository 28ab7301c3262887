// Buttons: the interaction gate through the canvas groups, hover highlights, click delays, the
// disabled look and the companions that scale, pulse, slide and close.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/IUIButtonHighlight.h"
#include "game/UI/IUIButtonSelected.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIButtonContainerFocus.h"
#include "game/UI/UIButtonContainerScaler.h"
#include "game/UI/UIButtonDisable.h"
#include "game/UI/UIButtonLink.h"
#include "game/UI/UIButtonsSlideOut.h"
#include "game/UI/UICanvasGroup.h"
#include "game/UI/UICloseButton.h"
#include "game/UI/UIScaleOnStart.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

class CountingHighlight : public Engine::Component, public UI::IUIButtonHighlight {
 public:
  void SetHighlight(bool isEnabled) override { calls.push_back(isEnabled); }
  std::vector<bool> calls;
};

class CountingSelected : public Engine::Component, public UI::IUIButtonSelected {
 public:
  void ShowSelected() override { ++shown; }
  int shown = 0;
};

std::shared_ptr<Engine::Sprite> MakeSprite() {
  auto texture = std::make_shared<Engine::SpriteTexture>();
  texture->width = 4;
  texture->height = 4;
  texture->pixels.assign(4 * 4 * 4, 255);
  return std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 4, 4});
}

class Buttons : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    panel = Engine::SceneObject::Create("Panel", canvasObject, true);
    panel->GetLayoutRect()->SetSizeDelta({1000, 600});
    panelGroup = panel->AddComponent<Engine::UI::CanvasGroup>();
    buttonObject = Engine::SceneObject::Create("Button", panel, true);
    buttonObject->GetLayoutRect()->SetSizeDelta({300, 100});
    image = buttonObject->AddComponent<Engine::UI::Image>();
    highlight = buttonObject->AddComponent<CountingHighlight>();
    selected = buttonObject->AddComponent<CountingSelected>();
    disable = buttonObject->AddComponent<UI::UIButtonDisable>();
    disable->image = image;
    disabledSprite = MakeSprite();
    disable->sprite = disabledSprite.get();
    button = buttonObject->AddComponent<UI::UIButton>();
    button->onClick.AddListener([this] { Log("click"); });
    Frames(1);
  }

  Engine::SceneObject* panel = nullptr;
  Engine::UI::CanvasGroup* panelGroup = nullptr;
  Engine::SceneObject* buttonObject = nullptr;
  Engine::UI::Image* image = nullptr;
  CountingHighlight* highlight = nullptr;
  CountingSelected* selected = nullptr;
  UI::UIButtonDisable* disable = nullptr;
  std::shared_ptr<Engine::Sprite> disabledSprite;
  UI::UIButton* button = nullptr;
};

TEST_F(Buttons, AClickRunsTheListenersClearsTheHighlightAndShowsTheEffect) {
  ClickObject(*buttonObject);
  EXPECT_EQ(Events(), std::vector<std::string>{"click"});
  EXPECT_EQ(selected->shown, 1);
  ASSERT_FALSE(highlight->calls.empty());
  EXPECT_FALSE(highlight->calls.back()) << "no highlight stays after a click";
}

TEST_F(Buttons, HoverHighlightsOnTheDesktop) {
  const Engine::Vector2 p = ScreenPointOf(*buttonObject);
  stepper.PointerMove(p.x, p.y);
  stepper.PointerMove(5, 5);
  EXPECT_EQ(highlight->calls, (std::vector<bool>{true, false}));
}

TEST_F(Buttons, HoverNeverHighlightsOnAPhone) {
  Engine::Platform phone(std::make_unique<Engine::HeadlessPlatformBackend>(Engine::HeadlessPlatformBackend::Config::Mobile()));
  Engine::Platform::SetCurrent(&phone);
  const Engine::Vector2 p = ScreenPointOf(*buttonObject);
  stepper.PointerMove(p.x, p.y);
  stepper.PointerMove(5, 5);
  Engine::Platform::SetCurrent(nullptr);
  EXPECT_TRUE(highlight->calls.empty());
}

TEST_F(Buttons, ANonInteractableGroupAboveBlocksClicksAndHoverAndShowsTheDisabledLook) {
  panelGroup->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(image->OverrideSprite(), disabledSprite.get());
  EXPECT_FALSE(image->RaycastTarget());
  button->Click();
  const Engine::Vector2 p = ScreenPointOf(*buttonObject);
  stepper.PointerMove(p.x, p.y);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(highlight->calls.empty());
  panelGroup->SetInteractable(true);
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(image->OverrideSprite(), nullptr);
}

TEST_F(Buttons, AGroupThatIgnoresItsParentsEndsTheWalk) {
  panelGroup->SetInteractable(false);
  auto* own = buttonObject->AddComponent<Engine::UI::CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  EXPECT_TRUE(button->IsInteractable()) << "interactable inside a non-interactable dialog";
}

TEST_F(Buttons, TwoQuickClicksOnADelayedButtonRunItOnce) {
  button->SetClickDelay(0.2f);
  button->Click();
  Frames(1);
  button->Click();
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(selected->shown, 1) << "the second click was ignored outright";
  Frames(5);
  EXPECT_EQ(Events(), std::vector<std::string>{"click"});
  EXPECT_FALSE(button->GetIsClickPending());
  button->Click();
  Frames(5);
  EXPECT_EQ(Events(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(Buttons, ADelayedClickIsDroppedWhenItsViewBeganClosing) {
  button->SetClickDelay(0.2f);
  button->Click();
  Frames(1);
  panelGroup->SetInteractable(false);  // the view's close makes it non-interactable
  Frames(6);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(button->GetIsClickPending()) << "and the button takes clicks again later";
}

TEST_F(Buttons, ADelayedClickOfADestroyedButtonDoesNothing) {
  button->SetClickDelay(0.2f);
  button->Click();
  Engine::SceneObject::Destroy(buttonObject);
  Frames(6);
  EXPECT_TRUE(Events().empty());
}

TEST_F(Buttons, TheDisabledLookWithItsOwnFlagOffChangesOnlyWhenForced) {
  disable->isInteractable = false;
  panelGroup->SetInteractable(false);
  EXPECT_EQ(image->OverrideSprite(), nullptr);
  disable->SetDisable(true, true);
  EXPECT_EQ(image->OverrideSprite(), disabledSprite.get());
}

TEST_F(Buttons, AContainerWithoutScaleOnStartDoesNotScaleIn) {
  auto* container = buttonObject->AddComponent<UI::UIButtonContainer>();
  buttonObject->GetLayoutRect()->SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_FALSE(container->DoScaleIn().has_value());
  EXPECT_EQ(buttonObject->GetLayoutRect()->LocalScale(), (Engine::Vector3{0.5f, 0.5f, 1}));
  auto* scale = buttonObject->AddComponent<UI::UIScaleOnStart>();
  scale->onStart = false;
  scale->duration = 0.2f;
  auto tween = container->DoScaleIn();
  ASSERT_TRUE(tween.has_value());
  EXPECT_EQ(buttonObject->GetLayoutRect()->LocalScale(), Engine::Vector3{});
  Frames(6);
  EXPECT_EQ(buttonObject->GetLayoutRect()->LocalScale(), Engine::Vector3::One());
}

TEST_F(Buttons, TheScalerShowsThenEnablesAndDisablesThenHides) {
  auto* container = buttonObject->AddComponent<UI::UIButtonContainer>();
  container->SetButton(button);
  Engine::SceneObject* holder = Engine::SceneObject::Create("Scaler", panel, true);
  auto* scaler = holder->AddComponent<UI::UIButtonContainerScaler>();
  scaler->uiButtonContainer = container;
  scaler->duration = 0.2f;
  Frames(1);
  EXPECT_FALSE(buttonObject->ActiveSelf()) << "hidden when first enabled";
  button->SetInteractable(false);
  scaler->SetActive(true);
  EXPECT_TRUE(buttonObject->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(button->Interactable()) << "interactable only at the end";
  Frames(4);
  EXPECT_TRUE(button->Interactable());
  scaler->SetActive(false);
  EXPECT_FALSE(button->Interactable()) << "at once";
  Frames(6);
  EXPECT_FALSE(buttonObject->ActiveSelf());
}

TEST_F(Buttons, TheCloseButtonClosesItsViewThroughTheContainer) {
  WriteDialogTemplate("Views/Closable", R"({"duration": 0.1})", R"({"duration": 0.1})");
  Engine::SceneObject* o = container.InstantiatePrefab(*LoadTemplate("Views/Closable"), canvasObject);
  auto* view = o->GetComponent<UI::UICanvasGroup>();
  Engine::SceneObject* closeObject = o->Find("Close");
  auto* close = closeObject->AddComponent<UI::UICloseButton>();
  close->uiCanvasGroup = view;
  view->AfterCloseEvent.Add([this](UI::UICanvasGroup*) { Log("closed"); });
  Frames(1);
  ClickObject(*closeObject);
  EXPECT_FALSE(view->GetIsInteractable());
  Frames(4);
  EXPECT_EQ(Events(), std::vector<std::string>{"closed"});
}

TEST_F(Buttons, TheSlideOutBarGoesJustBelowItsAnchorLineAndBack) {
  Engine::SceneObject* bar = Engine::SceneObject::Create("Bar", canvasObject, true);
  bar->GetLayoutRect()->SetSizeDelta({600, 120});
  bar->GetLayoutRect()->SetPivot({0.5f, 0.25f});
  bar->GetLayoutRect()->SetAnchoredPosition({40, 200});
  auto* slide = bar->AddComponent<UI::UIButtonsSlideOut>();
  slide->duration = 0.2f;
  Frames(1);
  EXPECT_EQ(slide->EndPosition(), (Engine::Vector3{40, -30, 0}));
  slide->Hide();
  Frames(6);
  EXPECT_EQ(bar->GetLayoutRect()->AnchoredPosition(), (Engine::Vector2{40, -30}));
  slide->Show();
  Frames(6);
  EXPECT_EQ(bar->GetLayoutRect()->AnchoredPosition(), (Engine::Vector2{40, 200}));
}

TEST_F(Buttons, TheFocusPulseRepeatsEndlessly) {
  auto* c = buttonObject->AddComponent<UI::UIButtonContainer>();
  c->SetButton(button);
  auto* focus = buttonObject->AddComponent<UI::UIButtonContainerFocus>();
  focus->pause = 0.1f;
  focus->scaleInDuration = 0.1f;
  focus->scaleOutDuration = 0.1f;
  Frames(40);
  EXPECT_TRUE(focus->GetIsPulsing());
  Engine::SceneObject::Destroy(buttonObject);
  Frames(1);
}

TEST(ButtonLink, TheLabelShowsTheAddressAsAnUnderlinedLink) {
  EXPECT_EQ(UI::UIButtonLink::LinkText("https://example.org/help"),
            "<u><link=\"https://example.org/help\">https://example.org/help</link></u>");
}

}  // namespace
}  // namespace UiTest
