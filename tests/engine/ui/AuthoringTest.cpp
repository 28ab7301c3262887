// The toolkit's components read from an authored template, as scenes carry them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/Registry.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Material.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "testkit/Stepper.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class UiAuthoring : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-ui-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "Scenes");
    std::filesystem::create_directories(root_ / "Resources" / "UI");
    Authoring::InstallSceneBuilder(stepper.Runtime(), root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  SceneObject* Instantiate(const std::string& templateJson) {
    std::ofstream(root_ / "Resources" / "UI" / "View.json") << templateJson;
    const auto* t = Resources::Load<Template>("UI/View");
    EXPECT_NE(t, nullptr);
    return t ? Engine::Instantiate(*t) : nullptr;
  }
  void WriteResource(const std::string& path, const std::string& text) {
    std::ofstream(root_ / "Resources" / path) << text;
  }

  Testkit::Stepper stepper;
  std::filesystem::path root_;
};

TEST_F(UiAuthoring, EveryComponentIsRegisteredByItsName) {
  for (const char* name : {"Canvas", "GraphicRaycaster", "CanvasGroup", "Image", "Label", "Mask", "RectMask2D",
                           "Selectable", "Button", "Toggle", "ToggleGroup", "Slider", "ScrollRect", "InputField",
                           "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement",
                           "ContentSizeFitter"})
    EXPECT_NE(Authoring::ComponentRegistry::Find(name), nullptr) << name;
  EXPECT_NE(Authoring::AssetRegistry::Find("UI.Material"), nullptr);
}

TEST_F(UiAuthoring, FieldsAndReferencesAreRead) {
  WriteResource("UI/Blur.json", R"({"$type": "UI.Material", "floats": {"_Size": 0.25}})");
  SceneObject* view = Instantiate(R"({"$template": {"name": "View", "ui": true,
    "components": [
      {"type": "Canvas", "sortingOrder": 3, "scaleMode": "ScaleWithScreenSize", "referenceResolution": [2560, 1600],
       "matchWidthOrHeight": 0.5},
      {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": true},
      {"type": "HorizontalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 7, "childAlignment": "MiddleCenter",
       "childForceExpandWidth": false}],
    "children": [
      {"name": "Backdrop", "ui": true, "components": [
        {"type": "Image", "type": "Image", "material": "UI/Blur", "color": "#ff000080", "raycastTarget": false,
         "fillMethod": "Radial180", "fillAmount": 0.5, "fillOrigin": 2, "fillClockwise": false,
         "alphaHitTestMinimumThreshold": 0.3}]},
      {"name": "Button", "ui": true, "components": [
        {"type": "Image"},
        {"type": "Button", "interactable": false, "transition": "SpriteSwap", "targetGraphic": {"$ref": "Button"},
         "colors": {"pressedColor": [0, 1, 0, 1], "fadeDuration": 0.25}}],
       "children": [{"name": "Caption", "ui": true, "components": [
         {"type": "Label", "text": "<b>Go</b>", "font": "Fonts/Other", "fontSize": 48, "fontStyle": ["Bold", "Underline"],
          "alignment": "BottomRight", "overflowMode": "Ellipsis", "enableAutoSizing": true, "fontSizeMin": 20,
          "fontSizeMax": 60, "enableWordWrapping": false, "richText": false}]}]},
      {"name": "List", "ui": true, "components": [
        {"type": "ScrollRect", "content": {"$ref": "List/Content"}, "horizontal": false, "movementType": 2,
         "decelerationRate": 0.5}],
       "children": [{"name": "Content", "ui": true}]},
      {"name": "Choices", "ui": true, "components": [{"type": "ToggleGroup", "allowSwitchOff": true}],
       "children": [{"name": "One", "ui": true, "components": [
         {"type": "Toggle", "isOn": true, "group": {"$ref": "Choices"}, "graphic": {"$ref": "Button"}}]}]},
      {"name": "Volume", "ui": true, "components": [
        {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 4, "wholeNumbers": true, "direction": "BottomToTop",
         "handleRect": {"$ref": "Volume/Handle"}}],
       "children": [{"name": "Handle", "ui": true}]},
      {"name": "Name", "ui": true, "components": [
        {"type": "InputField", "characterLimit": 12, "contentType": "Alphanumeric", "text": "ab-c",
         "textComponent": {"$ref": "Button/Caption"}}]}]}})");
  ASSERT_NE(view, nullptr);
  stepper.Frames(1);

  auto* canvas = view->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->SortingOrder(), 3);
  EXPECT_FLOAT_EQ(canvas->MatchWidthOrHeight(), 0.5f);
  auto* group = view->GetComponent<CanvasGroup>();
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  EXPECT_FALSE(group->Interactable());
  auto* row = view->GetComponent<HorizontalLayoutGroup>();
  EXPECT_FLOAT_EQ(row->Padding().right, 2);
  EXPECT_FLOAT_EQ(row->Padding().top, 3);
  EXPECT_FLOAT_EQ(row->Spacing(), 7);
  EXPECT_EQ(row->GetChildAlignment(), ChildAlignment::MiddleCenter);
  EXPECT_FALSE(row->ChildForceExpandWidth());

  auto* backdrop = view->Find("Backdrop")->GetComponent<Image>();
  EXPECT_FLOAT_EQ(backdrop->GetMaterialFloat(Material::BlurParameter), 0.25f);
  EXPECT_EQ(backdrop->GetColor(), (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_FALSE(backdrop->RaycastTarget());
  EXPECT_EQ(backdrop->GetFillMethod(), Image::FillMethod::Radial180);
  EXPECT_FLOAT_EQ(backdrop->FillAmount(), 0.5f);
  EXPECT_EQ(backdrop->FillOrigin(), 2);
  EXPECT_FALSE(backdrop->FillClockwise());
  EXPECT_FLOAT_EQ(backdrop->AlphaHitTestMinimumThreshold(), 0.3f);

  auto* button = view->Find("Button")->GetComponent<Button>();
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(button->GetTransition(), Selectable::Transition::SpriteSwap);
  EXPECT_EQ(button->TargetGraphic(), view->Find("Button")->GetComponent<Image>());
  EXPECT_EQ(button->Colors().pressedColor, (Color{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(button->Colors().fadeDuration, 0.25f);

  auto* label = view->Find("Button/Caption")->GetComponent<Label>();
  EXPECT_EQ(label->Font(), "Fonts/Other");
  EXPECT_FLOAT_EQ(label->FontSize(), 48);
  EXPECT_EQ(label->FontStyle(), Bold | Underline);
  EXPECT_EQ(label->Alignment(), TextAlignment::BottomRight);
  EXPECT_EQ(label->Overflow(), Label::OverflowMode::Ellipsis);
  EXPECT_TRUE(label->EnableAutoSizing());
  EXPECT_FLOAT_EQ(label->FontSizeMax(), 60);
  EXPECT_FALSE(label->EnableWordWrapping());

  auto* scroll = view->Find("List")->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->Content(), view->Find("List/Content")->GetLayoutRect());
  EXPECT_FALSE(scroll->Horizontal());
  EXPECT_EQ(scroll->GetMovementType(), ScrollRect::MovementType::Clamped);
  EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 0.5f);

  auto* toggle = view->Find("Choices/One")->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(toggle->Group(), view->Find("Choices")->GetComponent<ToggleGroup>());
  EXPECT_TRUE(toggle->Group()->AllowSwitchOff());
  EXPECT_EQ(toggle->Group()->Toggles().size(), 1u);

  auto* slider = view->Find("Volume")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 4);
  EXPECT_EQ(slider->GetDirection(), Slider::Direction::BottomToTop);
  EXPECT_EQ(slider->HandleRect()->AnchorMin().y, 0.4f);

  auto* field = view->Find("Name")->GetComponent<InputField>();
  EXPECT_EQ(field->Text(), "abc");
  EXPECT_EQ(field->CharacterLimit(), 12);
  EXPECT_EQ(label->GetText(), "abc");  // the field shows its text through its label
}

TEST_F(UiAuthoring, AnUnknownValueIsAWarningAndKeepsTheDefault) {
  SceneObject* view = Instantiate(R"({"$template": {"name": "View", "ui": true,
    "components": [{"type": "Image", "type": "Image", "fillMethod": "Sideways"}]}})");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetComponent<Image>()->GetFillMethod(), Image::FillMethod::Radial360);
  EXPECT_TRUE(stepper.GetHasMessage(LogType::Warning, "unknown value 'Sideways'"));
}

}  // namespace
