#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;

// --- input fields

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    SceneObject* o = MakeAt(root, "Field", Rect{100, 100, 300, 50});
    o->AddComponent<Image>();
    SceneObject* text = MakeRect(o, "Text", {}, {300, 50});
    label = text->AddComponent<Label>();
    SceneObject* hint = MakeRect(o, "Placeholder", {}, {300, 50});
    placeholder = hint->AddComponent<Label>();
    placeholder->SetText("Your name");
    field = o->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
  }
  // The runtime outlives these members; its teardown ends the edit.
  ~InputFieldTest() override {
    field->onValueChanged.RemoveAllListeners();
    field->onEndEdit.RemoveAllListeners();
  }
  InputField* field = nullptr;
  Label* label = nullptr;
  Label* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingWhileSelectedEntersTextUpToTheLimit) {
  field->SetCharacterLimit(5);
  stepper.Type("ignored");  // not selected yet
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(placeholder->Enabled());
  Click({200, 120});
  EXPECT_TRUE(field->GetIsFocused());
  stepper.Type("Zoë");
  stepper.Type("abcdef");
  EXPECT_EQ(field->Text(), "Zoëab");
  EXPECT_EQ(label->GetText(), "Zoëab");
  EXPECT_FALSE(placeholder->Enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"Z", "Zo", "Zoë", "Zoëa", "Zoëab"}));
  stepper.Key(KeyCode::Backspace);
  EXPECT_EQ(field->Text(), "Zoëa");
  stepper.Key(KeyCode::Return);
  EXPECT_FALSE(field->GetIsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Zoëa"}));
  stepper.Type("x");
  EXPECT_EQ(field->Text(), "Zoëa");
}

TEST_F(InputFieldTest, AContentTypeFiltersAndCodeIsFilteredToo) {
  field->SetContentType(InputField::ContentType::Alphanumeric);
  field->SetText("a-b c!9");
  EXPECT_EQ(field->Text(), "abc9");
  field->SetContentType(InputField::ContentType::IntegerNumber);
  EXPECT_EQ(field->Text(), "9");
  field->SetText("-12-3x");
  EXPECT_EQ(field->Text(), "-123");
  field->SetContentType(InputField::ContentType::Name);
  field->SetText("anna  maria");
  EXPECT_EQ(field->Text(), "Anna Maria");
  field->SetContentType(InputField::ContentType::Password);
  field->SetText("secret");
  EXPECT_EQ(label->GetText(), "******");
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEditAndEscapeRestoresTheText) {
  field->SetText("old");
  Click({200, 120});
  stepper.Type("er");
  Click({700, 700});
  EXPECT_FALSE(field->GetIsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"older"}));
  Click({200, 120});
  stepper.Type("!!");
  stepper.Key(KeyCode::Escape);
  EXPECT_EQ(field->Text(), "older");
  EXPECT_EQ(ends.back(), "older");
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheInsertPoint) {
  Click({200, 120});
  stepper.Type("ab");
  SceneObject* caret = label->Owner()->Find("Caret");
  ASSERT_NE(caret, nullptr);
  // Two characters of the default size 36 (18 units each) from the left of the text rect.
  EXPECT_FLOAT_EQ(caret->GetLayoutRect()->WorldRect().Center().x, 100 + 36);
  stepper.Key(KeyCode::LeftArrow);
  EXPECT_EQ(field->CaretPosition(), 1);
  stepper.Type("X");
  EXPECT_EQ(field->Text(), "aXb");
  bool shown = false, hidden = false;
  for (int i = 0; i < 90; ++i) {
    stepper.Frames(1);
    (field->GetIsCaretVisible() ? shown : hidden) = true;
  }
  EXPECT_TRUE(shown && hidden);
}

TEST_F(InputFieldTest, AFieldThatIsNotInteractableDoesNotStartEditing) {
  field->Owner()->AddComponent<CanvasGroup>()->SetInteractable(false);
  Click({200, 120});
  stepper.Type("x");
  EXPECT_FALSE(field->GetIsFocused());
  EXPECT_EQ(field->Text(), "");
}

// --- toggles

class ToggleTest : public UiFixture {
 protected:
  Toggle* MakeToggle(const std::string& name, Rect r, ToggleGroup* group, bool on) {
    SceneObject* o = MakeAt(root, name, r);
    o->AddComponent<Image>();
    SceneObject* mark = MakeRect(o, "Check", {}, {10, 10});
    auto* t = o->AddComponent<Toggle>();
    t->SetGraphic(mark->AddComponent<Image>());
    t->SetIsOnWithoutNotify(on);
    t->SetGroup(group);
    t->onValueChanged.AddListener([this, name](bool v) { log.push_back(name + (v ? "+" : "-")); });
    return t;
  }
  ToggleGroup* MakeGroup() { return SceneObject::Create("Group", root, true)->AddComponent<ToggleGroup>(); }
  std::vector<std::string> log;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneToggleOn) {
  ToggleGroup* g = MakeGroup();
  Toggle* a = MakeToggle("A", Rect{100, 100, 50, 50}, g, true);
  Toggle* b = MakeToggle("B", Rect{200, 100, 50, 50}, g, false);
  Click({225, 125});
  EXPECT_FALSE(a->IsOn());
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(log, (std::vector<std::string>{"A-", "B+"}));
  log.clear();
  Click({225, 125});  // the one that is on can't go off: it says so
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(log, (std::vector<std::string>{"B+"}));
  EXPECT_EQ(g->GetFirstActiveToggle(), b);

  g->SetAllowSwitchOff(true);
  Click({225, 125});
  EXPECT_FALSE(g->AnyTogglesOn());
  // The check mark fades with the state.
  stepper.Seconds(0.2f);
  EXPECT_FLOAT_EQ(b->GetGraphic()->Tint().a, 0);
}

TEST_F(ToggleTest, AGroupStartsValidWhateverTheAuthoredStates) {
  ToggleGroup* none = MakeGroup();
  Toggle* a = MakeToggle("A", Rect{0, 0, 10, 10}, none, false);
  Toggle* b = MakeToggle("B", Rect{0, 20, 10, 10}, none, false);
  none->EnsureValidState();
  EXPECT_TRUE(a->IsOn());
  EXPECT_FALSE(b->IsOn());

  ToggleGroup* two = MakeGroup();
  Toggle* c = MakeToggle("C", Rect{0, 40, 10, 10}, nullptr, true);
  Toggle* d = MakeToggle("D", Rect{0, 60, 10, 10}, nullptr, true);
  c->SetGroup(two);
  d->SetGroup(two);  // joining on turns the one already on off
  EXPECT_FALSE(c->IsOn());
  EXPECT_TRUE(d->IsOn());
  // A disabled toggle leaves its group.
  d->SetEnabled(false);
  EXPECT_EQ(two->Toggles().size(), 1u);
}

TEST_F(ToggleTest, AToggleWithoutAGroupSwitchesFreelyAndOnlyForTheLeftButton) {
  Toggle* t = MakeToggle("T", Rect{100, 100, 50, 50}, nullptr, false);
  Click({125, 125});
  EXPECT_TRUE(t->IsOn());
  stepper.Click(125, UiTesting::kScreen.y - 125, 1);
  EXPECT_TRUE(t->IsOn());
  Click({125, 125});
  EXPECT_FALSE(t->IsOn());
}

// --- sliders

class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    SceneObject* o = MakeAt(root, "Slider", Rect{100, 100, 200, 20});
    o->AddComponent<Image>();
    SceneObject* fillArea = MakeRect(o, "Fill Area", {}, {200, 20});
    SceneObject* fill = MakeRect(fillArea, "Fill", {}, {0, 0});
    fill->AddComponent<Image>();
    SceneObject* handleArea = MakeRect(o, "Handle Area", {}, {200, 20});
    SceneObject* handle = MakeRect(handleArea, "Handle", {}, {20, 20});
    handle->AddComponent<Image>();
    slider = o->AddComponent<Slider>();
    slider->SetFillRect(fill->GetLayoutRect());
    slider->SetHandleRect(handle->GetLayoutRect());
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  Rect HandleRect() { return slider->HandleRect()->WorldRect(); }
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressingBesideTheHandleJumpsAndDraggingFollows) {
  Down({150, 110});
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
  EXPECT_NEAR(HandleRect().Center().x, 150, 1e-3f);
  EXPECT_NEAR(slider->FillRect()->WorldRect().width, 50, 1e-3f);
  Move({153, 110});  // a slider drags without a threshold
  EXPECT_NEAR(slider->Value(), 0.265f, 1e-4f);
  Move({400, 110});
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  Up({400, 110});
  EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsTheGrabPointAndWholeNumbersRound) {
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetValue(5);  // the handle's centre at 200
  values.clear();
  Down({205, 110});
  EXPECT_FLOAT_EQ(slider->Value(), 5);
  EXPECT_TRUE(values.empty());
  Move({225, 110});
  EXPECT_NEAR(slider->Value(), 6, 1e-4f);
  Up({225, 110});
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 3);
  slider->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_NEAR(HandleRect().Center().x, 100 + 200 * 0.7f, 1e-3f);
  slider->SetValueWithoutNotify(8);
  EXPECT_FLOAT_EQ(values.back(), 3);
}

}  // namespace
