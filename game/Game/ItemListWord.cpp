/*
 * Shows sets as localized words. Setup stores the mode, locale and alternative-text weighting that
 * the later calls read, so it comes before FillItemList and StartSequence. In sequence mode one
 * label at a time, picked by a cursor, takes a set and counts down; otherwise each shown label
 * takes one. After a find or time-out UpdateItemList locates the label by its set and moves it on,
 * and the label's NextItemEvent comes back to OnItemTabNextItem, which writes the new text.
 */
#include "game/Game/ItemListWord.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/text/Unicode.h"
#include "game/Core/Config.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/Item.h"
#include "game/Game/SceneInfos.h"
#include "game/Game/Set.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ItemListWord, "Game.ItemListWord");

namespace Game {

namespace {

const std::shared_ptr<Loomlog::ILog>& Log() {
  static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("ItemListWord");
  return log;
}

bool GetIsInteractive(const Set* set) { return dynamic_cast<const InteractiveSet*>(set) != nullptr; }

bool GetIsShown(const ItemLabel& label) { return label.Owner() && label.Owner()->ActiveInHierarchy(); }

}  // namespace

void ItemListWord::Inject(Engine::Di::Container& container) {
  config_ = container.TryResolve<Core::Config>();
  gameManager_ = container.TryResolve<GameManager>();
}

// Falls back step by step: without configured languages the requested one is the whole list, and
// without scene infos the active scene's name is used. With no current runtime either, the scene
// list stays empty.
std::unique_ptr<SceneLocale> ItemListWord::MakeSceneLocale(const std::string& languageId,
                                                           const std::string& sceneName) const {
  // Only known languages and locations make a resource path.
  std::vector<std::string> languages = config_ ? config_->SupportedLanguages() : std::vector<std::string>{};
  if (languages.empty()) languages.push_back(languageId);
  std::vector<std::string> scenes;
  if (const SceneInfos* infos = gameManager_ ? gameManager_->GetSceneInfos() : nullptr)
    for (const SceneInfo& info : infos->Scenes()) scenes.push_back(info.Name());
  if (scenes.empty() && Engine::Runtime::HasCurrent())
    if (const Engine::Scene* active = Engine::Runtime::Current().Scenes().GetActiveScene()) scenes.push_back(active->Name());
  return std::make_unique<SceneLocale>(languageId, sceneName, languages, scenes);
}

void ItemListWord::Setup(const GameMode* gameMode, const std::string& languageId, const std::string& sceneName,
                         float altWeighting, float scrambleAmount, float sequenceDuration) {
  sceneLocale_ = MakeSceneLocale(languageId, sceneName);
  altWeighting_ = altWeighting;
  isSequenceMode_ = GameModeEx::GetIsSequence(gameMode);
  // A new setup starts the sequence at the first label again.
  itemLabelCursor_ = 0;
  const bool isScramble = gameMode && gameMode->GetSceneMode() == SceneMode::Scramble;
  for (auto& ref : itemLabels) {
    ItemLabel* label = ref.Get();
    if (!label) continue;
    label->SetGameMode(gameMode);
    // The callbacks capture this list by raw pointer, so labels must not raise them once the list
    // is gone.
    label->NextItemEvent = [this](ItemLabel* l) { OnItemTabNextItem(l); };
    label->OnTimeOut = [this](ItemLabel* l) { OnLabelTimeOut(l); };
    if (isScramble) label->SetScrambleAmount(scrambleAmount);
    label->SetSequenceDuration(sequenceDuration);
    if (Engine::UI::Label* text = label->Label()) {
      text->SetText("");
      text->SetColor(normalColor);
    }
  }
}

// Draws a random number only when an alternative text exists and the weighting is above zero. At a
// weighting of 0.25 a draw of 0.2 picks the alternative and 0.6 the normal text. Each call draws
// anew, so the same set can change form between calls.
bool ItemListWord::GetUseAltText(const Set* set) const {
  if (!(altWeighting_ > 0) || !set || !sceneLocale_ || !sceneLocale_->ContainsKey(set->GetAltText())) return false;
  return Engine::Random::Value() <= altWeighting_;
}

// A missing key or locale gives an empty string, not the key.
std::string ItemListWord::GetText(const std::string& textId) const {
  return sceneLocale_ ? sceneLocale_->GetText(textId).value_or("") : std::string();
}

// Interactive sets are shown in single quotes, so "lamp" becomes "'lamp'". The quotes are added
// here and not in the overload by key, which keeps them out of the punctuation check.
std::string ItemListWord::GetText(const Set* set) const {
  if (!set) return {};
  const std::string text = GetText(GetUseAltText(set) ? set->GetAltText() : set->GetTextId());
  return GetIsInteractive(set) ? "'" + text + "'" : text;
}

void ItemListWord::ApplyColor(ItemLabel& label) const {
  if (Engine::UI::Label* text = label.Label()) text->SetColor(GetIsInteractive(label.GetSet()) ? interactiveColor : normalColor);
}

// The set is stored first because ApplyColor reads it back from the label. When no set comes out
// of the queue the label keeps what it had.
void ItemListWord::FillItemLabel(ItemLabel& label, const DequeueSets& dequeueSets, const ActiveAction& activeAction) {
  Set* set = dequeueSets ? dequeueSets() : nullptr;
  if (!set) return;
  label.SetSet(set);
  label.SetText(GetText(set));
  ApplyColor(label);
  if (activeAction) activeAction(set);
}

ItemLabel* ItemListWord::CurrentSequenceLabel() const {
  if (itemLabelCursor_ >= itemLabels.size()) return nullptr;
  return itemLabels[itemLabelCursor_].Get();
}

ItemLabel* ItemListWord::GetNextItemLabelForSequence() {
  if (itemLabels.empty()) return nullptr;
  // Wraps round: with three labels, cursor 2 goes to 0. With a single label the next one is the
  // same label.
  itemLabelCursor_ = (itemLabelCursor_ + 1) % itemLabels.size();
  return CurrentSequenceLabel();
}

ItemLabel* ItemListWord::GetLabelFor(const Set* set) const {
  if (!set) return nullptr;
  for (const auto& ref : itemLabels)
    if (ItemLabel* label = ref.Get(); label && label->GetSet() == set) return label;
  return nullptr;
}

void ItemListWord::FillItemList(const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                                const ActiveAction& activeAction) {
  // Only the cursor's label is filled, and its countdown is not started here; that waits for
  // StartSequence.
  if (isSequenceMode_) {
    ItemLabel* label = CurrentSequenceLabel();
    if (!label) return;
    if (sets.empty()) {
      Log()->Warning("a sequence level without a set to show");
      return;
    }
    label->ShowSequence();
    FillItemLabel(*label, dequeueSets, activeAction);
    return;
  }
  std::size_t left = sets.size();
  for (auto& ref : itemLabels) {
    ItemLabel* label = ref.Get();
    // Hidden labels are passed over before a set is taken, so no set lands where the player cannot
    // see it.
    if (!label || !GetIsShown(*label)) continue;
    if (left == 0) break;
    FillItemLabel(*label, dequeueSets, activeAction);
    --left;
  }
}

// Returns true once a label is found, even if nothing on it changes. GetLabelFor gives null for a
// null set, so set can be used freely after that check.
bool ItemListWord::UpdateItemList(Item* item, const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                                  const ActiveAction& activeAction, const UpdateAction& updateAction) {
  Set* set = item ? item->GetSet() : nullptr;
  ItemLabel* label = GetLabelFor(set);
  if (!label) {
    Log()->Warning("no label shows the set of {Item}", item ? item->Id() : std::string("none"));
    if (updateAction) updateAction(item);
    return false;
  }
  const bool clickedThrough = set->IsClicked();
  if (isSequenceMode_) {
    // The running countdown ends first, whichever branch follows, so it cannot time out a set that
    // has just been dealt with.
    label->StopSequence();
    if (clickedThrough) {
      label->ShowSetComplete();
      // The finished label keeps its set and the next set goes to the following label. With three
      // labels and the cursor at 1, label 2 takes it, and the find after that goes back to label
      // 0.
      if (!sets.empty())
        if (ItemLabel* next = GetNextItemLabelForSequence()) {
          next->ShowSequence();
          next->StartSequence();
          FillItemLabel(*next, dequeueSets, activeAction);
        }
    } else if (!set->IsTimedOut()) {
      // A set with items left keeps its label, so its later finds still have one: the label moves
      // on to its next key and counts down again.
      label->ShowNextItem();
    } else if (!sets.empty()) {
      // A timed-out set gives up its label to the next queued one. If the queue is empty, only
      // updateAction runs.
      if (Set* nextSet = dequeueSets ? dequeueSets() : nullptr) {
        label->SetSet(nextSet);
        label->ShowNextItem();
        if (activeAction) activeAction(nextSet);
      }
    }
    if (updateAction) updateAction(item);
    return true;
  }
  // Outside sequence mode a partial find returns without updateAction. A plain set moves to its
  // next text; an interactive one keeps its text, and a sequence step reports the same set as
  // active again.
  if (!clickedThrough) {
    if (!GetIsInteractive(set)) {
      label->ShowNextItem();
    } else if (static_cast<const InteractiveSet*>(set)->IsSequenceStep()) {
      if (activeAction) activeAction(set);
    }
    return true;
  }
  Set* nextSet = !sets.empty() && dequeueSets ? dequeueSets() : nullptr;
  if (nextSet) {
    // SetSet comes before ShowNextItem because OnItemTabNextItem takes the text from the label's
    // current set.
    label->SetSet(nextSet);
    label->ShowNextItem();
    if (activeAction) activeAction(nextSet);
  } else {
    label->ShowSetComplete();
  }
  if (updateAction) updateAction(item);
  return true;
}

// Sets the colour along with the text, since the new set may be interactive where the old one was
// not. In sequence mode the countdown starts again only after the text is in place.
void ItemListWord::OnItemTabNextItem(ItemLabel* label) {
  if (!label) return;
  label->SetText(GetText(label->GetSet()));
  ApplyColor(*label);
  if (isSequenceMode_) {
    label->ShowSequence();
    label->StartSequence();
  }
}

void ItemListWord::OnLabelTimeOut(ItemLabel* label) {
  Set* set = label ? label->GetSet() : nullptr;
  if (!set) return;
  // Marked before the event goes out, so that UpdateItemList can tell a time-out from a partial
  // find.
  set->SetIsTimedOut(true);
  OnSequenceTimeOut(set->CurrentItem());
}

void ItemListWord::StartSequence() {
  if (!isSequenceMode_) return;
  if (ItemLabel* label = CurrentSequenceLabel()) label->StartSequence();
}

// Reaches all labels, not just the cursor's, unlike StartSequence.
void ItemListWord::StopSequence() {
  if (!isSequenceMode_) return;
  for (auto& ref : itemLabels)
    if (ItemLabel* label = ref.Get()) label->StopSequence();
}

void ItemListWord::PauseSequence(bool isPaused) {
  if (!isSequenceMode_) return;
  for (auto& ref : itemLabels)
    if (ItemLabel* label = ref.Get()) label->PauseSequence(isPaused);
}

void ItemListWord::RefreshList(const std::string& languageId, const std::string& sceneName, float altWeighting) {
  // The locale is replaced before the loop because GetText reads from it. Colours stay, as each
  // label keeps its set.
  sceneLocale_ = MakeSceneLocale(languageId, sceneName);
  altWeighting_ = altWeighting;
  for (auto& ref : itemLabels) {
    ItemLabel* label = ref.Get();
    if (label && GetIsShown(*label) && label->GetSet()) label->SetText(GetText(label->GetSet()));
  }
}

void ItemListWord::UpdateItemVisibility(Item* item, float percentVisible) {
  ItemLabel* label = GetLabelFor(item ? item->GetSet() : nullptr);
  Engine::UI::Label* text = label ? label->Label() : nullptr;
  if (text) text->SetAlpha(percentVisible);
}

bool ItemListWord::GetTextContainsPunctuation(const std::string& text) {
  for (const std::string& element : Engine::Text::ToTextElements(text)) {
    if (Engine::Text::IsPunctuation(element)) {
      Log()->Method("punctuation '{Text}'", text, "GetTextContainsPunctuation");
      return true;
    }
  }
  return false;
}

// Lists the base key, then one key per possible item count. For id "cup" with a larger count of 3
// that is cup, cup3, cup2, cup1; with a count of 1 it is just cup. Interactive sets have only the
// base key.
std::vector<std::string> ItemListWord::GetShowableTextIds(const Set& set) {
  // A set trimmed or split later shows keys of fewer items than it has now, so every count counts.
  std::vector<std::string> keys = {set.Id()};
  if (GetIsInteractive(&set)) return keys;
  const int most = std::max(set.Count(), static_cast<int>(set.ItemsById().size()));
  if (most >= 2)
    for (int n = most; n >= 1; --n) keys.push_back(set.Id() + std::to_string(n));
  return keys;
}

// Checks every text the set could show, not one random pick, so the answer does not depend on a
// draw. Alternative texts count only when the weighting allows them, and a key without a text adds
// nothing.
bool ItemListWord::GetSetTextContainsPunctuation(const Set* set) const {
  if (!set) return false;
  const bool alt = altWeighting_ > 0 && sceneLocale_;
  for (const std::string& key : GetShowableTextIds(*set)) {
    if (GetTextContainsPunctuation(GetText(key))) return true;
    if (alt && sceneLocale_->ContainsKey(key + "Alt") && GetTextContainsPunctuation(GetText(key + "Alt"))) return true;
  }
  return false;
}

void ItemListWord::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ItemList::Deserialize(data, ctx);
  ctx.Read(data, "normalColor", normalColor);
  ctx.Read(data, "interactiveColor", interactiveColor);
  ctx.ReadRefList(data, "itemLabels", itemLabels);
}

}  // namespace Game
