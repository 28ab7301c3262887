// Toggle buttons alone and in groups: exactly one on, and what a click on each one does.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/UI/UIToggleButton.h"
#include "game/UI/UIToggleGroup.h"
#include "tests/game/ui/UiFixture.h"
#include "testkit/ParamName.h"

namespace UiTest {
namespace {

// Builds toggle buttons from bare scene objects, clicks them, and compares their states and the
// order of their change events. MakeToggle makes one button with its picture and a listener that
// writes to the fixture's log; MakeGroup makes a row of them under one group and runs a frame so
// that the group can settle which one is on. The tests then read the row through States() and the
// log through Events(). Tests that need to act before that first frame, or need no group, call
// MakeToggle themselves.
class Toggles : public UiFixture {
 protected:
  // Toggles made inside one frame, as a view's are: their group checks itself at its start.
  void MakeGroup(std::vector<bool> initial) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Group", canvasObject, true);
    group = root->AddComponent<UI::UIToggleGroup>();
    // MakeToggle runs before push_back, so toggles.size() is still the new toggle's index while it
    // is being placed.
    for (std::size_t i = 0; i < initial.size(); ++i) toggles.push_back(MakeToggle(root, "T" + std::to_string(i), initial[i], group));
    Frames(1);
  }
  UI::UIToggleButton* MakeToggle(Engine::SceneObject* parent, const std::string& name, bool on, UI::UIToggleGroup* g) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name, parent, true);
    o->GetLayoutRect()->SetSizeDelta({100, 100});
    // Spreads the row by index: 0, 1 and 2 land at x = -300, -150 and 0. With a width of 100 that
    // leaves gaps of 50, so a click meets one toggle only.
    o->GetLayoutRect()->SetAnchoredPosition({static_cast<float>(toggles.size()) * 150.0f - 300.0f, 0});
    o->AddComponent<Engine::UI::Image>();
    Engine::SceneObject* tick = Engine::SceneObject::Create("Selected", o, true);
    auto* selected = tick->AddComponent<Engine::UI::Image>();
    // The picture lies over the button, so it must not catch the pointer in its place.
    selected->SetRaycastTarget(false);
    o->SetActive(false);  // fields first, then enable, as authored data arrives
    auto* t = o->AddComponent<UI::UIToggleButton>();
    t->SetIsOn(on);
    t->selected = selected;
    t->duration = 0.1f;
    // The toggle animates its own object, which is why a test can read the scale from the owner's
    // transform.
    t->targets = {Engine::Ref<Engine::Transform>(o->GetTransform())};
    if (g) t->SetToggleGroup(g, true);
    // Added after SetIsOn and SetToggleGroup, so the setup calls above leave nothing in the log.
    // The name is captured by copy, as the parameter is gone by the time a click comes.
    t->onValueChanged.AddListener([this, name](bool v) { Log(name + (v ? " on" : " off")); });
    o->SetActive(true);
    return t;
  }
  std::vector<bool> States() const {
    std::vector<bool> out;
    for (auto* t : toggles) out.push_back(t->IsOn());
    return out;
  }

  UI::UIToggleGroup* group = nullptr;
  std::vector<UI::UIToggleButton*> toggles;
};

struct StartCase {
  std::vector<bool> initial;
  std::vector<bool> expected;
};

class GroupStart : public Toggles, public ::testing::WithParamInterface<StartCase> {};

// With none on, the group switches on the first. With several on, the first of them stays: off,
// on, on becomes off, on, off.
TEST_P(GroupStart, KeepsExactlyOneOn) {
  MakeGroup(GetParam().initial);
  EXPECT_EQ(States(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupStart,
                         ::testing::Values(StartCase{{false, false, false}, {true, false, false}},
                                           StartCase{{false, true, true}, {false, true, false}},
                                           StartCase{{true, true, true}, {true, false, false}},
                                           StartCase{{false, false, true}, {false, false, true}}),
                         Testkit::NameBy([](const StartCase& c) {
                           // Spells the start states, so the second case gives off_on_on_. The
                           // four patterns differ, which keeps the names apart.
                           std::string s;
                           for (bool on : c.initial) s += on ? "on_" : "off_";
                           return s;
                         }));

TEST_F(Toggles, ClickingTheToggleThatIsOnLeavesItOnAndReplaysItsEffect) {
  MakeGroup({true, false});
  auto* selected = toggles[0]->selected.Get();
  Frames(3);
  ClickObject(*toggles[0]->Owner());
  EXPECT_EQ(States(), (std::vector<bool>{true, false}));
  // The state did not change, yet the click reports "on" again. A single entry also shows that the
  // group's start reported nothing for a row that was already valid.
  EXPECT_EQ(Events(), std::vector<std::string>{"T0 on"});
  EXPECT_LT(selected->GetAlpha(), 1.0f) << "the selected picture fades in again from 0";
  // Enough frames for the 0.1 s fade to finish.
  Frames(4);
  EXPECT_FLOAT_EQ(selected->GetAlpha(), 1.0f);
  EXPECT_TRUE(selected->Enabled());
}

TEST_F(Toggles, ClickingAnotherSwitchesTheFirstOffAndItOn) {
  MakeGroup({true, false, false});
  ClickObject(*toggles[2]->Owner());
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // T1 was off and stays off, so it must not report at all.
  EXPECT_EQ(Events(), (std::vector<std::string>{"T0 off", "T2 on"})) << "the one going off reports first";
  Frames(4);
  // Enabled() here is that of the image component; the picture's object is not what gets switched.
  EXPECT_FALSE(toggles[0]->selected->Enabled()) << "hidden at the end of its fade";
  EXPECT_EQ(toggles[2]->Owner()->GetTransform()->LocalScale(), toggles[2]->scale);
}

TEST_F(Toggles, CodeThatSetsAToggleOnBeforeTheGroupStartsWins) {
  Engine::SceneObject* root = Engine::SceneObject::Create("Group", canvasObject, true);
  group = root->AddComponent<UI::UIToggleGroup>();
  toggles.push_back(MakeToggle(root, "T0", true, group));
  toggles.push_back(MakeToggle(root, "T1", false, group));
  // No frame has run yet, so the group has not checked itself. If both were still on at its start,
  // the rule of the first one on would keep T0; the call must therefore already have switched T0
  // off.
  toggles[1]->SetIsOn(true);  // a dialog's Setup right after its view was made
  Frames(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, true}));
}

TEST_F(Toggles, AToggleWithoutAGroupSwitchesFreely) {
  toggles.push_back(MakeToggle(canvasObject, "Free", false, nullptr));
  Frames(1);
  ClickObject(*toggles[0]->Owner());
  EXPECT_TRUE(toggles[0]->IsOn());
  // Without a group the second click switches it off, where a grouped toggle would have stayed on.
  ClickObject(*toggles[0]->Owner());
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_EQ(Events(), (std::vector<std::string>{"Free on", "Free off"}));
}

TEST_F(Toggles, ARightClickDoesNothing) {
  toggles.push_back(MakeToggle(canvasObject, "Free", false, nullptr));
  Frames(1);
  const Engine::Vector2 p = ScreenPointOf(*toggles[0]->Owner());
  // The last argument picks the mouse button, here the right one.
  stepper.Click(p.x, p.y, 1);
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(Events().empty());
}

TEST_F(Toggles, ADisabledToggleLeavesTheGroupsRules) {
  MakeGroup({true, false});
  // Disabling takes the toggle out of the group within the call, with no frame needed. The group
  // is then left with none on: T1 is not switched on to fill the place.
  toggles[0]->SetEnabled(false);
  EXPECT_EQ(group->ToggleButtons().size(), 1u);
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[0]->SetEnabled(true);
  EXPECT_EQ(group->ToggleButtons().size(), 2u);
  // T0 kept its own on state while it was disabled, so it comes back as the one that is on.
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
}

}  // namespace
}  // namespace UiTest
