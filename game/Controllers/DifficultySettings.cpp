/*
 * Stores the current player's difficulty choices and keeps a page title in the current language.
 * The commit works only on the services it is handed. The title remembers the localization it
 * subscribed to and its handler id, so that a later Show or Stop can undo that subscription.
 */
#include "game/Controllers/DifficultySettings.h"

#include <memory>

#include "engine/text/Localization.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/Localize.h"
#include "game/UI/UIMultiTextGroup.h"

namespace Controllers::DifficultySettings {

namespace {
const std::shared_ptr<Loomlog::ILog>& Log() {
  static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DifficultySettings");
  return log;
}
}  // namespace

void CommitForCurrentPlayer(Player::PlayerProfiles* profiles, Player::PlayerProgress* progress,
                            Player::PlayerSettings* settings) {
  Log()->Method("CommitForCurrentPlayer");
  if (!profiles || !progress || !settings) {
    Log()->Warning("difficulty settings not stored: no player services");
    return;
  }
  profiles->UpdateModeSelect(true);
  const auto folder = profiles->GetPlayerProfileDataPath();
  // An empty path means there is no current player. The mode choice above has been updated by
  // then, but nothing is saved.
  if (folder.empty()) {
    Log()->Warning("difficulty settings not stored: no current player");
    return;
  }
  progress->Save(folder);
  settings->Save(folder);
}

void LocalizedTitle::Show(UI::UIMultiTextGroup* group, std::string term, std::string suffix) {
  Log()->Method("Show");
  // Drops the earlier title first, so that one object never keeps two handlers; with a null group
  // it then stays stopped.
  Stop();
  if (!group) return;
  const Engine::Ref<UI::UIMultiTextGroup> target(group);
  auto show = [target, term = std::move(term), suffix = std::move(suffix)] {
    if (target) target->SetText(UI::Localize::GetText(term) + suffix);
  };
  // Runs before the move below takes the captured strings away.
  show();
  localization_ = &Engine::Text::Localization::Current();
  // Holds no controller: once the view is gone the handler does nothing.
  subscription_ = localization_->Relocalize.Add(std::move(show));
}

void LocalizedTitle::Stop() {
  // Only from the localization that is still current: another may have replaced (and freed) it.
  if (subscription_ && localization_ == &Engine::Text::Localization::Current())
    localization_->Relocalize.Remove(*subscription_);
  subscription_.reset();
  localization_ = nullptr;
}

}  // namespace Controllers::DifficultySettings
