// The controller with an item list of six slots: the list is set up and filled from the queue, a
// drag-to-target set is pulled into the first group of slots, and a sequence label that runs out
// gives its slot the next queued set, whose items become findable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Game/InteractiveItem.h"
#include "tests/game/scene/FakeItemList.h"
#include "tests/game/scene/SceneFixture.h"

namespace SceneTest {
namespace {

class SceneList : public SceneFixture {
 public:
  SceneList() {
    list = Engine::SceneObject::Create("List")->AddComponent<FakeItemList>();
    for (int i = 0; i < 9; ++i) {
      const std::string name = "item" + std::to_string(i);
      Add(name, {i * 2.0f - 9, 0});
      AddSet(name, {name});
    }
  }
  // A drag-to-target set of two pieces, one found three times before: it is listed (one piece is
  // new) and, as the most used, ordered last.
  void AddDragSet() {
    for (const char* piece : {"rope", "rope2"}) {
      auto* start = Add<Game::InteractiveStartItem>(piece, {piece[4] ? 4.0f : -4.0f, 4});
      start->SetEndItemId("hook");
    }
    Add<Game::InteractiveEndItem>("hook", {0, 6});
    AddSet("rope_hook", {"rope", "rope2"}, true);
    auto& counts = progress.GetPlayerItemCount("harbor", Player::PlayerItemCount::Items);
    for (int i = 0; i < 3; ++i) counts.OnFound("rope");
  }
  Controllers::Scene& StartWithList(int seed = 1) {
    Make(seed);
    controller->itemList = list;
    controller->isInteractiveInFirstGroup = firstGroup;
    stepper.Frames(3);
    return *controller;
  }
  static int IndexOfDragSet(const std::vector<Game::Set*>& sets) {
    const auto it = std::find_if(sets.begin(), sets.end(), [](Game::Set* s) { return dynamic_cast<Game::InteractiveSet*>(s); });
    return it == sets.end() ? -1 : static_cast<int>(it - sets.begin());
  }

  FakeItemList* list = nullptr;
  bool firstGroup = false;
};

TEST_F(SceneList, TheListShowsTheFirstSetsOfTheQueueAndOnlyTheirItemsAreFindable) {
  modeInfo.totalSets = 8;
  Controllers::Scene& scene = StartWithList();
  ASSERT_EQ(list->shown.size(), 6u);
  EXPECT_EQ(std::vector<Game::Set*>(scene.SelectedSets().begin(), scene.SelectedSets().begin() + 6), list->shown);
  EXPECT_EQ(scene.ActiveItems().size(), 6u);
  EXPECT_EQ(scene.setQueue.size(), 2u);
  EXPECT_EQ(list->calls.front(), "Setup en-US harbor 45") << "no timings table: 45 seconds a label";
  EXPECT_NE(std::find(list->calls.begin(), list->calls.end(), "StartSequence"), list->calls.end());
  Game::Item* waiting = scene.setQueue.front()->Items().front();
  const Engine::Vector3 at = waiting->Owner()->GetTransform()->Position();
  Tap({at.x, at.y});
  EXPECT_FALSE(waiting->IsClicked()) << "a queued set is not findable yet";
}

TEST_F(SceneList, ADragSetOrderedPastTheFirstGroupIsSwappedIntoIt) {
  AddDragSet();
  modeInfo.totalSets = 10;
  for (const bool pulled : {false, true}) {
    SCOPED_TRACE(pulled);
    firstGroup = pulled;
    if (controller) Engine::SceneObject::DestroyImmediate(controller->Owner());
    list->shown.clear();
    Controllers::Scene& scene = StartWithList(7);
    ASSERT_EQ(scene.SelectedSets().size(), 10u);
    const int index = IndexOfDragSet(scene.SelectedSets());
    if (pulled) {
      EXPECT_LT(index, 6) << "among the six slots";
      EXPECT_GE(IndexOfDragSet(list->shown), 0);
    } else {
      EXPECT_EQ(index, 9) << "the most used set comes last";
    }
  }
}

TEST_F(SceneList, ASequenceLabelThatRunsOutTakesTheNextQueuedSet) {
  UseMode("sequence", Game::SceneMode::Word);
  list->slots = 3;
  modeInfo.totalSets = 5;
  Controllers::Scene& scene = StartWithList();
  ASSERT_EQ(scene.setQueue.size(), 2u);
  Game::Set* next = scene.setQueue.front();
  Game::Set* first = list->shown.front();
  Game::Item* item = first->CurrentItem();
  first->SetIsTimedOut(true);
  scene.ItemListOnOnSequenceTimeOutEvent(*item);
  EXPECT_EQ(list->shown.front(), next);
  EXPECT_NE(std::find(scene.ActiveItems().begin(), scene.ActiveItems().end(), next->Items().front()), scene.ActiveItems().end())
      << "the new label's item is findable";
  EXPECT_EQ(std::find(scene.ActiveItems().begin(), scene.ActiveItems().end(), item), scene.ActiveItems().end());
  EXPECT_FALSE(scene.IsCompleted());
}

TEST_F(SceneList, TheMenuPausesTheLabelsAndAResumeAfterALanguageChangeRedrawsThem) {
  Controllers::Scene& scene = StartWithList();
  list->calls.clear();
  scene.OnMenuButtonClicked();  // no menu is bound here: play goes on at once
  EXPECT_EQ(list->calls, (std::vector<std::string>{"PauseSequence on", "PauseSequence off"}));
  scene.SetLanguage("de");
  EXPECT_EQ(list->calls.back(), "RefreshList de");
}

}  // namespace
}  // namespace SceneTest
