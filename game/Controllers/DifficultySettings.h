#pragma once
// What the difficulty dialogs share. Their toggle rows are tables: each toggle stands for one
// value of one setting. A page shows the stored settings through its table and writes the chosen
// values back through it, in table order, so that of two toggles of one setting that are on the
// later wins and a setting with none on keeps its value.
#include <optional>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/UIToggleButton.h"

namespace Player {
class PlayerProfiles;
class PlayerProgress;
}  // namespace Player

namespace Engine::Text {
class Localization;
}

namespace UI {
class UIMultiTextGroup;
}

namespace Controllers::DifficultySettings {

template <class TView>
struct Entry {
  Engine::Ref<UI::UIToggleButton> TView::*toggle;
  // True when the settings hold the value this toggle stands for.
  bool (*holds)(const Player::PlayerSettings&);
  void (*write)(Player::PlayerSettings&);
};

template <class TView>
UI::UIToggleButton* ToggleOf(const TView& view, const Entry<TView>& entry) {
  return (view.*entry.toggle).Get();
}

// On first, then off: a grouped toggle only goes off once another of its group is on.
template <class TView>
void Show(const TView& view, std::span<const Entry<TView>> table, const Player::PlayerSettings& settings) {
  for (const Entry<TView>& e : table)
    if (UI::UIToggleButton* t = ToggleOf(view, e); t && e.holds(settings)) t->SetIsOn(true);
  for (const Entry<TView>& e : table)
    if (UI::UIToggleButton* t = ToggleOf(view, e); t && !e.holds(settings)) t->SetIsOn(false);
}

template <class TView>
void WriteChosen(const TView& view, std::span<const Entry<TView>> table, Player::PlayerSettings& target) {
  for (const Entry<TView>& e : table)
    if (UI::UIToggleButton* t = ToggleOf(view, e); t && t->IsOn()) e.write(target);
}

// Every change of a toggle's state from here on runs `onChanged` (the pages' click sound).
template <class TView, class TOwner>
void AttachChangeListeners(const TView& view, std::span<const Entry<TView>> table, TOwner* owner,
                           void (TOwner::*onChanged)(bool)) {
  for (const Entry<TView>& e : table)
    if (UI::UIToggleButton* t = ToggleOf(view, e)) {
      t->onValueChanged.ReplaceListeners(owner, onChanged);
    }
}

// A page title: a term's text followed by a fixed suffix (" 1/2"), shown at once and again on
// every language change for as long as the title's labels live.
class LocalizedTitle {
 public:
  void Show(UI::UIMultiTextGroup* group, std::string term, std::string suffix);
  // Stops following the language (the next Show does it too).
  void Stop();

 private:
  Engine::Text::Localization* localization_ = nullptr;
  std::optional<Engine::HandlerId> subscription_;
};

// The sound every toggle of these dialogs plays when its state changes after setup.
inline constexpr const char* ToggleSfxId = "click";

// After a commit of the difficulty modes: the play-mode choice follows the default word mode
// (forced), then the progress and the settings are saved into the current player's folder, in
// that order. Without a current player nothing is written (a warning says so).
void CommitForCurrentPlayer(Player::PlayerProfiles* profiles, Player::PlayerProgress* progress,
                            Player::PlayerSettings* settings);

}  // namespace Controllers::DifficultySettings
