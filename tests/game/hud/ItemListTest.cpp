// The item lists of the display through the frame stepper, with the harbor's texts: how the word
// list fills its slots, refills them from the queue and completes them, a three-item set's keys,
// drag-to-target sets, alternative texts, the sequence mode's turns and countdowns (a multi-item
// set keeping its label), a language change, an item no slot shows, and the silhouette slots.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/Item.h"
#include "game/Game/ItemListSilhouette.h"
#include "game/Game/ItemListWord.h"
#include "game/Game/Scene.h"
#include "game/Game/SceneLocale.h"
#include "game/Game/Set.h"

namespace {

class ItemLists : public HudTest::HudFixture {
 protected:
  // The location list the lists read texts by.
  void BindServices() override {
    // The manager is a real one holding the shipped location list, bound in the container so the
    // lists can look texts up by location and key.
    Engine::SceneObject* state = Engine::SceneObject::Create("GameManager");
    gameManager = state->AddComponent<Game::GameManager>();
    gameManager->SetSceneInfos(Engine::Resources::Load<Game::SceneInfos>("Levels.SE/Scenes/scene_infos"));
    ASSERT_NE(gameManager->GetSceneInfos(), nullptr);
    container.Bind<Game::GameManager>().FromInstance(gameManager);
  }

  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NE(MakeHud("HudSceneDesktop"), nullptr);
    list = hud->GetItemListWord();
    items = Engine::SceneObject::Create("Items");
  }

  void SetupList(const std::string& mode, const std::string& language = "en-US", float altWeighting = 0) {
    // The last argument is the sequence countdown in seconds; the time-out test below waits for
    // the one-second delay plus these 5.
    list->Setup(Engine::Resources::Load<Game::GameMode>("GameModes/" + mode), language, "harbor", altWeighting, 0.5f, 5);
  }

  // A set of `count` items, its id a text key stem of the harbor.
  template <class S = Game::Set>
  Game::Set* MakeSet(const std::string& id, int count = 1) {
    // The items are created first because the set takes them in its constructor, and each gets its
    // pointer back to the set once that exists. The fixture's sets vector owns the set; the queue
    // and the lists hold plain pointers to it, so sets must not be cleared while a list is in use.
    std::vector<Game::Item*> made;
    for (int i = 0; i < count; ++i) {
      Engine::SceneObject* o = Engine::SceneObject::Create(id + "_" + std::to_string(i + 1), items);
      made.push_back(o->AddComponent<Game::Item>());
    }
    sets.push_back(std::make_unique<S>(id, made));
    for (Game::Item* item : made) item->SetSet(sets.back().get());
    return sets.back().get();
  }

  void Queue(const std::vector<std::string>& ids) {
    // Each id goes into sets and queue in the same order. Taking from the queue leaves sets alone,
    // so in a test that starts with Queue, sets[i] is the set of the i-th id for the whole test.
    for (const std::string& id : ids) queue.push_back(MakeSet(id));
  }

  std::vector<Game::Set*> QueueList() const { return {queue.begin(), queue.end()}; }
  Game::ItemList::DequeueSets Dequeue() {
    return [this]() -> Game::Set* {
      // Null is the sign that nothing is left to show. The list must take it as the end of the
      // queue and keep or empty its slot.
      if (queue.empty()) return nullptr;
      Game::Set* s = queue.front();
      queue.pop_front();
      return s;
    };
  }
  Game::ItemList::ActiveAction Activate() {
    // Keeps the ids in the order the list activates them, so a test can check the order as well as
    // the number.
    return [this](Game::Set* s) { activated.push_back(s->Id()); };
  }
  Game::ItemList::UpdateAction Updated() {
    return [this](Game::Item*) { ++updates; };
  }

  // The items start (a started item is untapped) before the list takes them.
  void Fill() {
    // One frame lets the items start before the list is filled.
    stepper.Frames(1);
    list->FillItemList(QueueList(), Dequeue(), Activate());
  }
  // The item tapped, then the list told, then its animations run out.
  bool Find(Game::Item* item) {
    // The order matters: the item is marked as tapped, its set then takes note of the find, and
    // only after that does the list look at what the set has left. Told earlier, the list would
    // work from the old count.
    item->OnMouseDownHandler();
    item->GetSet()->OnItemFound();
    const bool shown = list->UpdateItemList(item, QueueList(), Dequeue(), Activate(), Updated());
    // Long enough for the stroke, the fade and a refill to finish, so the checks after a Find see
    // the label at rest.
    stepper.Seconds(1.5f);
    return shown;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    // Empty slots are included as empty strings, so a comparison also fixes which slot holds which
    // text.
    for (const auto& label : list->itemLabels) texts.push_back(label->Label()->GetText());
    return texts;
  }
  static bool GetIsStruck(const Game::ItemLabel* label) { return label->Stroke()->Owner()->ActiveSelf(); }

  Game::GameManager* gameManager = nullptr;
  Game::ItemListWord* list = nullptr;
  Engine::SceneObject* items = nullptr;
  std::vector<std::unique_ptr<Game::Set>> sets;
  std::deque<Game::Set*> queue;
  std::vector<std::string> activated;
  int updates = 0;
};

TEST_F(ItemLists, SixSlotsAndFourSetsFillFourAndAFindCompletesItsLabel) {
  SetupList("word");
  Queue({"anchor", "book", "camera", "candle"});
  Fill();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Anchor", "Book", "Camera", "Candle", "", ""}));
  EXPECT_EQ(activated, (std::vector<std::string>{"anchor", "book", "camera", "candle"}));
  ASSERT_TRUE(Find(sets[1]->Items().front()));
  EXPECT_TRUE(GetIsStruck(list->itemLabels[1].Get()));
  EXPECT_EQ(list->itemLabels[1]->Label()->GetText(), "Book");
  // With an empty queue the found label keeps its text, struck through and dimmed to its
  // strokeAlpha, instead of being cleared.
  EXPECT_NEAR(list->itemLabels[1]->Label()->GetAlpha(), list->itemLabels[1]->strokeAlpha, 0.01f);
  EXPECT_EQ(updates, 1);
}

TEST_F(ItemLists, TenSetsInSixSlotsRefillUntilTheQueueIsEmptyThenCompleteInPlace) {
  SetupList("word");
  Queue({"anchor", "book", "camera", "candle", "clock", "compass", "crab", "dolphin", "duck", "feather"});
  Fill();
  EXPECT_EQ(queue.size(), 4u);
  // Six sets fill the slots and four wait. The first four finds hand slots 0 to 3 to crab,
  // dolphin, duck and feather, while slots 4 and 5 keep their sets, so the shown order is not the
  // queue's order.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Find(sets[static_cast<std::size_t>(i)]->Items().front()));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Crab", "Dolphin", "Duck", "Feather", "Alarm clock", "Compass"}));
  EXPECT_TRUE(queue.empty());
  // Nothing waits any more, so these six finds strike their labels where they stand.
  for (int i = 4; i < 10; ++i) ASSERT_TRUE(Find(sets[static_cast<std::size_t>(i)]->Items().front()));
  for (const auto& label : list->itemLabels) EXPECT_TRUE(GetIsStruck(label.Get())) << label->Text();
  EXPECT_EQ(updates, 10);
}

TEST_F(ItemLists, AThreeItemSetWalksDownItsKeysOnTheSameLabel) {
  SetupList("word");
  Game::Set* coins = MakeSet("coins", 3);
  queue.push_back(coins);
  Fill();
  Game::ItemLabel* label = list->itemLabels[0].Get();
  EXPECT_EQ(label->Label()->GetText(), "3 Coins");
  ASSERT_TRUE(Find(coins->Items()[0]));
  // The text key is the set's id with the number of items left, so one find moves the label from
  // coins3 to coins2. The set keeps its slot throughout.
  EXPECT_EQ(label->Label()->GetText(), "2 Coins");
  ASSERT_TRUE(Find(coins->Items()[1]));
  EXPECT_EQ(label->Label()->GetText(), "1 Coin");
  EXPECT_EQ(updates, 0) << "the counter moves only when the set is through";
  ASSERT_TRUE(Find(coins->Items()[2]));
  EXPECT_TRUE(GetIsStruck(label));
  EXPECT_EQ(updates, 1);
}

TEST_F(ItemLists, ADragToTargetSetShowsItsTextInQuotesAndItsOwnColour) {
  SetupList("word");
  queue.push_back(MakeSet<Game::InteractiveSet>("anchor"));
  Queue({"book"});
  Fill();
  EXPECT_EQ(list->itemLabels[0]->Label()->GetText(), "'Anchor'");
  // The colour depends on the type of set, and the plain set beside it has to keep the normal one.
  EXPECT_EQ(list->itemLabels[0]->Label()->GetColor(), list->interactiveColor);
  EXPECT_EQ(list->itemLabels[1]->Label()->GetColor(), list->normalColor);
}

TEST_F(ItemLists, AlternativeTextsComeByTheirWeighting) {
  Engine::Random::InitState(7);
  SetupList("riddle", "en-US", 0.5f);
  Game::Set* anchor = MakeSet("anchor");
  int alt = 0;
  // At a weighting of 0.5 the expected count is 200 of 400 with a standard deviation of 10. The
  // limits of 150 and 250 leave five deviations on each side, and the seed keeps the draws the
  // same from run to run.
  for (int i = 0; i < 400; ++i) alt += list->GetText(anchor) == "It holds a ship where it is." ? 1 : 0;
  EXPECT_GT(alt, 150);
  EXPECT_LT(alt, 250);
  // A key the texts do not have in an alternative form is never drawn as one.
  Game::Set* unknown = MakeSet("kite");
  // The weighting is still 0.5 here, so fifty refusals in a row come from the missing alternative
  // text and not from the draw.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(list->GetUseAltText(unknown));
  SetupList("riddle", "en-US", 0);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(list->GetText(anchor), "Anchor");
}

TEST_F(ItemLists, InSequenceModeTheLabelsTakeTurnsWithACountdownEach) {
  SetupList("sequence");
  Queue({"anchor", "book", "camera", "candle", "clock", "compass", "crab", "dolphin"});
  Fill();
  list->StartSequence();
  // All eight sets are queued but a single label is filled: the others stay blank until their
  // turn.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Anchor", "", "", "", "", ""}));
  EXPECT_TRUE(list->itemLabels[0]->GetIsSequenceRunning());
  for (std::size_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(Find(sets[i]->Items().front()));
    EXPECT_TRUE(GetIsStruck(list->itemLabels[i].Get()));
  }
  // After the sixth the first label takes the next set.
  EXPECT_EQ(list->CurrentSequenceLabel(), list->itemLabels[0].Get());
  // Sets 0 to 5 used up labels 0 to 5 in turn. The seventh set, sets[6], goes round to label 0,
  // whose stroke from the first find has to give way to a new countdown.
  EXPECT_EQ(list->itemLabels[0]->GetSet(), sets[6].get());
  EXPECT_TRUE(list->itemLabels[0]->GetIsSequenceRunning());
}

TEST_F(ItemLists, ASequenceCountdownThatRunsOutGivesItsSetUpToTheNextOne) {
  SetupList("sequence");
  Queue({"anchor", "book"});
  Game::Item* timedOut = nullptr;
  list->OnSequenceTimeOutEvent = [&](Game::Item* item) {
    timedOut = item;
    // The list reports the time-out and leaves the next step to its listener. The handler passes
    // the item back through UpdateItemList, the same way as a find, although nobody tapped it.
    list->UpdateItemList(item, QueueList(), Dequeue(), Activate(), Updated());
  };
  Fill();
  list->StartSequence();
  // Paused for a menu, it stands; resumed, it runs out after its delay and duration.
  list->PauseSequence(true);
  // Ten seconds are more than the delay and the countdown together, so an unpaused countdown would
  // have run out here.
  stepper.Seconds(10);
  EXPECT_EQ(timedOut, nullptr);
  list->PauseSequence(false);
  stepper.Seconds(1 + 5 + 0.1f);
  ASSERT_EQ(timedOut, sets[0]->Items().front());
  EXPECT_TRUE(sets[0]->IsTimedOut());
  stepper.Seconds(1.5f);
  // After a find the turn moves on to the next label; after a time-out the next set takes the same
  // one.
  EXPECT_EQ(list->itemLabels[0]->GetSet(), sets[1].get());
  EXPECT_EQ(list->itemLabels[0]->Label()->GetText(), "Book");
  EXPECT_TRUE(list->itemLabels[0]->GetIsSequenceRunning()) << "the new set counts down afresh";
}

// A multi-item set in sequence mode keeps its label, so the later finds of its items have one and
// finish as finds do.
TEST_F(ItemLists, InSequenceModeASetWithItemsLeftKeepsItsLabel) {
  SetupList("sequence");
  Game::Set* coins = MakeSet("coins", 3);
  queue.push_back(coins);
  Queue({"anchor"});
  Fill();
  list->StartSequence();
  Game::ItemLabel* label = list->itemLabels[0].Get();
  ASSERT_TRUE(Find(coins->Items()[0]));
  // Moving on after the first of three items would leave the other two without a label, so the
  // turn passes when the set has no items left.
  EXPECT_EQ(label->GetSet(), coins);
  EXPECT_EQ(label->Label()->GetText(), "2 Coins");
  EXPECT_TRUE(label->GetIsSequenceRunning());
  ASSERT_TRUE(Find(coins->Items()[1]));
  ASSERT_TRUE(Find(coins->Items()[2]));
  EXPECT_TRUE(GetIsStruck(label));
  EXPECT_EQ(list->itemLabels[1]->GetSet(), sets.back().get());
  // Each of the three finds is reported in sequence mode. In word mode the same set reports once,
  // when its last item is found.
  EXPECT_EQ(updates, 3);
}

TEST_F(ItemLists, ALanguageChangeRedrawsTheTextsAndKeepsTheCountdownRunning) {
  SetupList("sequence");
  Queue({"lobster", "anchor"});
  Fill();
  list->StartSequence();
  stepper.Seconds(2);
  // The refresh comes two seconds in, past the one-second delay, so it meets a countdown that is
  // already running. It must replace the text without stopping it.
  list->RefreshList("de", "harbor", 0);
  EXPECT_EQ(list->itemLabels[0]->Label()->GetText(), "Hummer");
  EXPECT_TRUE(list->itemLabels[0]->GetIsSequenceRunning());
}

TEST_F(ItemLists, AnItemThatNoSlotShowsChangesNoSlotButTheFindGoesOn) {
  SetupList("word");
  Queue({"anchor"});
  Fill();
  Game::Set* other = MakeSet("book");
  other->Items().front()->OnMouseDownHandler();
  // The set was made but not queued, so no label holds it. The false result tells the caller that
  // no slot changed, while the update action still runs and the find is counted.
  EXPECT_FALSE(list->UpdateItemList(other->Items().front(), QueueList(), Dequeue(), Activate(), Updated()));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Shown()[0], "Anchor");
  list->UpdateItemVisibility(other->Items().front(), 0.5f);  // ignored
  list->UpdateItemVisibility(sets[0]->Items().front(), 0.5f);
  EXPECT_FLOAT_EQ(list->itemLabels[0]->Label()->GetAlpha(), 0.5f);
}

TEST(ItemListTexts, PunctuationIsLookedForInEveryKeyASetCanShow) {
  Game::Set three("coins", std::vector<std::string>{"a", "b", "c"});
  // A set of three lists its bare id and then the id with 3, 2 and 1, since any of these keys may
  // be the one on show. A set of one has the bare id alone, and so has an interactive set, even
  // with two items.
  EXPECT_EQ(Game::ItemListWord::GetShowableTextIds(three),
            (std::vector<std::string>{"coins", "coins3", "coins2", "coins1"}))
      << "a trimmed or split set shows the keys of fewer items";
  Game::Set one("anchor", std::vector<std::string>{"a"});
  EXPECT_EQ(Game::ItemListWord::GetShowableTextIds(one), (std::vector<std::string>{"anchor"}));
  Game::InteractiveSet drag("rope", std::vector<std::string>{"a", "b"});
  EXPECT_EQ(Game::ItemListWord::GetShowableTextIds(drag), (std::vector<std::string>{"rope"}));

  // Hyphens, apostrophes, brackets, full stops and typographic quotes count as punctuation.
  // Blanks, digits and umlauts do not.
  for (const auto& [text, has] : std::vector<std::pair<std::string, bool>>{
           {"Anchor", false}, {"Alarm clock", false}, {"Round money. (1)", true}, {"Rock 'n' roll", true},
           {"Tee-Kanne", true}, {"„Hut“", true}, {"3 Coins", false}, {"Äpfel", false}})
    EXPECT_EQ(Game::ItemListWord::GetTextContainsPunctuation(text), has) << text;
}

TEST_F(ItemLists, APunctuatedAlternativeCountsOnlyWhenAlternativesAreUsed) {
  SetupList("word", "en-US", 0);
  Game::Set* coins = MakeSet("coins", 3);
  EXPECT_FALSE(list->GetSetTextContainsPunctuation(coins));
  SetupList("word", "en-US", 0.5f);
  // The plain coin texts have no punctuation, the alternative ones do. With a weighting above zero
  // either may be drawn, so the alternative has to be counted.
  EXPECT_TRUE(list->GetSetTextContainsPunctuation(coins)) << "\"Round money that jingles. (2)\"";
}

TEST_F(ItemLists, TheSilhouetteSlotsShowTheFirstItemsPictureAndTheNextAfterTheOldFades) {
  Game::ItemListSilhouette* silhouettes = hud->GetItemListSilhouette();
  silhouettes->Owner()->SetActive(true);
  auto* layoutTemplate = Engine::Resources::Load<Engine::Template>("Scenes/harbor");
  ASSERT_NE(layoutTemplate, nullptr);
  // The harbor is built from its real template because the slots need items that carry silhouette
  // pictures, which the bare items of MakeSet do not get here. A frame has to pass before InitSets
  // so the new items have started.
  auto* layout = container.InstantiatePrefabForComponent<Game::Scene>(*layoutTemplate, nullptr);
  ASSERT_NE(layout, nullptr);
  stepper.Frames(1);
  layout->InitSets();
  std::vector<Game::Set*> harbor;
  for (const auto& set : layout->Sets())
    if (set->Count() == 1 && !set->Items().front()->SilhouetteSprites().empty()) harbor.push_back(set.get());
  ASSERT_GE(harbor.size(), 2u);
  Engine::Sprite* first = harbor[0]->Items().front()->SilhouetteSprites().front();
  Engine::Sprite* second = harbor[1]->Items().front()->SilhouetteSprites().front();
  queue = {harbor[0]};
  // The queue is filled beforehand because FillItemList takes its set through Dequeue, not from
  // the list passed first.
  silhouettes->FillItemList({harbor[0]}, Dequeue(), Activate());
  Game::ItemSilhouette* slot = silhouettes->itemSilhouettes[0].Get();
  EXPECT_EQ(slot->image->GetSprite(), first);
  EXPECT_EQ(silhouettes->itemSilhouettes[1]->GetSet(), nullptr) << "one set, one slot";

  Game::Item* found = harbor[0]->Items().front();
  found->OnMouseDownHandler();
  queue = {harbor[1]};
  // The slot takes over the second set while the first picture is still visible. The picture is
  // swapped when the fade-out ends, and the new one then fades in; an earlier swap would make it
  // jump.
  EXPECT_TRUE(silhouettes->UpdateItemList(found, {harbor[1]}, Dequeue(), Activate(), Updated()));
  stepper.Seconds(slot->fadeOutDuration * 0.5f);
  EXPECT_EQ(slot->image->GetSprite(), first) << "the old picture is still fading";
  stepper.Seconds(slot->fadeOutDuration * 0.5f + 0.05f);
  EXPECT_EQ(slot->image->GetSprite(), second);
  stepper.Seconds(slot->fadeInDuration + 0.05f);
  EXPECT_NEAR(slot->image->GetAlpha(), 1, 1e-3f);
  EXPECT_EQ(slot->GetSet(), harbor[1]);
  EXPECT_EQ(updates, 1);
  // The last set found with nothing queued: the slot fades out and stays so.
  harbor[1]->Items().front()->OnMouseDownHandler();
  // The second set has left the queue, so Dequeue now answers null. There is no picture to swap
  // in, and the alpha stays at zero after the fade-out.
  EXPECT_TRUE(silhouettes->UpdateItemList(harbor[1]->Items().front(), {}, Dequeue(), Activate(), Updated()));
  stepper.Seconds(slot->fadeOutDuration + 0.05f);
  EXPECT_NEAR(slot->image->GetAlpha(), 0, 1e-3f);
}

}  // namespace
