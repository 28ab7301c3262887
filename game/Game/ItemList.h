#pragma once
// The base of the play screen's item lists (words and silhouettes): slots that show the chosen
// sets and take the next queued set when theirs is found.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Game {

class GameMode;
class Item;
class Set;

class ItemList : public Engine::Component {
 public:
  using DequeueSets = std::function<Set*()>;
  using ActiveAction = std::function<void(Set*)>;
  using UpdateAction = std::function<void(Item*)>;

  // Set by the controller to its sequence time-out handler.
  std::function<void(Item*)> OnSequenceTimeOutEvent;

  virtual int DisplayCount() const = 0;
  virtual void Setup(const GameMode* gameMode, const std::string& languageId, const std::string& sceneName,
                     float altWeighting, float scrambleAmount, float sequenceDuration) = 0;
  virtual void StartSequence() {}
  virtual void StopSequence() {}
  virtual void PauseSequence(bool /*isPaused*/) {}
  virtual void RefreshList(const std::string& languageId, const std::string& sceneName, float altWeighting) = 0;
  // `sets` is the controller's queue; `dequeueSets` takes its next set (none when it is empty).
  virtual void FillItemList(const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                            const ActiveAction& activeAction) = 0;
  // After a find or a time-out. An item whose set no slot shows changes no slot: that is logged,
  // updateAction still runs (the find goes on to its end) and the answer is false.
  virtual bool UpdateItemList(Item* item, const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                              const ActiveAction& activeAction, const UpdateAction& updateAction) = 0;
  virtual void UpdateItemVisibility(Item* item, float percentVisible) = 0;
  virtual bool GetSetTextContainsPunctuation(const Set* /*set*/) const { return false; }

  // Fades the list's canvas group, when it has one.
  void FadeItemList(float duration, float targetAlpha);
  void OnSequenceTimeOut(Item* item);

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace Game
