#pragma once
// The word item list: its slots are labels. In sequence mode one label at a time shows its set
// with a countdown, the labels taking turns.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/Game/ItemLabel.h"
#include "game/Game/ItemList.h"
#include "game/Game/SceneLocale.h"

namespace Core {
class Config;
}

namespace Game {

class GameManager;

class ItemListWord : public ItemList {
 public:
  void Inject(Engine::Di::Container& container) override;
  int DisplayCount() const override { return static_cast<int>(itemLabels.size()); }
  void Setup(const GameMode* gameMode, const std::string& languageId, const std::string& sceneName,
             float altWeighting, float scrambleAmount, float sequenceDuration) override;
  void StartSequence() override;
  void StopSequence() override;
  void PauseSequence(bool isPaused) override;
  void RefreshList(const std::string& languageId, const std::string& sceneName, float altWeighting) override;
  void FillItemList(const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                    const ActiveAction& activeAction) override;
  bool UpdateItemList(Item* item, const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                      const ActiveAction& activeAction, const UpdateAction& updateAction) override;
  void UpdateItemVisibility(Item* item, float percentVisible) override;
  bool GetSetTextContainsPunctuation(const Set* set) const override;

  // The text a set shows now (its alternative text drawn by AltWeighting), in quotes for a
  // drag-to-target set.
  std::string GetText(const Set* set) const;
  std::string GetText(const std::string& textId) const;
  bool GetUseAltText(const Set* set) const;
  static bool GetTextContainsPunctuation(const std::string& text);
  // Every text key the set can show in this level, whatever trims and splits make of it.
  static std::vector<std::string> GetShowableTextIds(const Set& set);

  float AltWeighting() const { return altWeighting_; }
  void SetAltWeighting(float value) { altWeighting_ = value; }
  bool CanUseAltText() const { return altWeighting_ > 0; }
  // The label whose set is that one, or none.
  ItemLabel* GetLabelFor(const Set* set) const;
  ItemLabel* CurrentSequenceLabel() const;

  Engine::Color normalColor{0.16f, 0.12f, 0.08f, 1};
  Engine::Color interactiveColor{0.1f, 0.35f, 0.7f, 1};
  std::vector<Engine::Ref<ItemLabel>> itemLabels;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  void FillItemLabel(ItemLabel& label, const DequeueSets& dequeueSets, const ActiveAction& activeAction);
  void ApplyColor(ItemLabel& label) const;
  ItemLabel* GetNextItemLabelForSequence();
  void OnItemTabNextItem(ItemLabel* label);
  void OnLabelTimeOut(ItemLabel* label);

  std::unique_ptr<SceneLocale> MakeSceneLocale(const std::string& languageId, const std::string& sceneName) const;

  Core::Config* config_ = nullptr;
  GameManager* gameManager_ = nullptr;
  std::unique_ptr<SceneLocale> sceneLocale_;
  bool isSequenceMode_ = false;
  std::size_t itemLabelCursor_ = 0;
  float altWeighting_ = 0;
};

}  // namespace Game
