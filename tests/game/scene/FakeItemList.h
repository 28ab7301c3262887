#pragma once
// An item list of a given number of slots that records what the controller asks of it: the sets
// it was filled with and each update, taking the next queued set into a slot whose set is done.
#include <string>
#include <vector>

#include "game/Game/Item.h"
#include "game/Game/ItemList.h"
#include "game/Game/Set.h"

namespace SceneTest {

class FakeItemList final : public Game::ItemList {
 public:
  int slots = 6;
  std::vector<Game::Set*> shown;  // one per slot
  std::vector<std::string> calls;

  int DisplayCount() const override { return slots; }
  void Setup(const Game::GameMode*, const std::string& languageId, const std::string& sceneName, float, float,
             float sequenceDuration) override {
    calls.push_back("Setup " + languageId + " " + sceneName + " " + std::to_string(static_cast<int>(sequenceDuration)));
  }
  void StartSequence() override { calls.push_back("StartSequence"); }
  void PauseSequence(bool isPaused) override { calls.push_back(isPaused ? "PauseSequence on" : "PauseSequence off"); }
  void RefreshList(const std::string& languageId, const std::string&, float) override { calls.push_back("RefreshList " + languageId); }
  void FillItemList(const std::vector<Game::Set*>&, const DequeueSets& dequeueSets, const ActiveAction& activeAction) override {
    for (int i = 0; i < slots; ++i) {
      Game::Set* set = dequeueSets();
      if (!set) break;
      shown.push_back(set);
      activeAction(set);
    }
  }
  bool UpdateItemList(Game::Item* item, const std::vector<Game::Set*>& sets, const DequeueSets& dequeueSets,
                      const ActiveAction& activeAction, const UpdateAction& updateAction) override {
    calls.push_back("UpdateItemList " + item->Id());
    bool shownHere = false;
    for (Game::Set*& slot : shown) {
      if (slot != item->GetSet()) continue;
      shownHere = true;
      if ((slot->IsClicked() || slot->IsTimedOut()) && !sets.empty()) {
        slot = dequeueSets();
        if (slot) activeAction(slot);
      }
    }
    updateAction(item);
    return shownHere;
  }
  void UpdateItemVisibility(Game::Item*, float) override {}
};

}  // namespace SceneTest
