/*
 * Opens a language picker on the player's stored code and, on apply, switches the running game,
 * stores and saves the new code, and reports the change. Setup only attaches handlers; the list is
 * filled by a handler that runs once, on the view's before-open event. The configuration and the
 * analytics events are optional: without the first the language is set directly on the
 * localization, without the second the report is left out.
 */
#include "game/Controllers/Dialogs/DialogSettingsLanguages.h"

#include <string>

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/text/Localization.h"
#include "game/Core/Config.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSettingsLanguages, "Controllers.DialogSettingsLanguages");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSettingsLanguages::log =
    Loomlog::LogManager::GetLogger("DialogSettingsLanguages");

void DialogSettingsLanguages::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  // Both lookups may find nothing, so the uses in OnApply check for null.
  monetizationEvents = container.TryResolve<Monetization::IMonetizationEvents>();
  config_ = container.TryResolve<Core::Config>();
}

void DialogSettingsLanguages::Setup() {
  log->Method("Setup");
  Views::DialogSettingsLanguages* view = DialogView();
  if (!view) return;
  if (UI::UIButton* b = view->ApplyButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsLanguages::OnApply);
  }
  if (UI::UIButton* b = view->CancelButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsLanguages::OnCancel);
  }
  // Removing first keeps a single handler when Setup runs again on the same view; otherwise the
  // list would be filled twice.
  view->BeforeOpenEvent.Remove(this, &DialogSettingsLanguages::OnBeforeOpen);
  view->BeforeOpenEvent.Add(this, &DialogSettingsLanguages::OnBeforeOpen);
}

void DialogSettingsLanguages::OnBeforeOpen(UI::UICanvasGroup* canvasGroup) {
  log->Method("OnBeforeOpen");
  // The handler takes itself off after one opening, and the next Setup attaches it again.
  if (canvasGroup) canvasGroup->BeforeOpenEvent.Remove(this, &DialogSettingsLanguages::OnBeforeOpen);
  const Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  const std::string stored = playerSettings ? playerSettings->LanguageCode() : std::string();
  log->Information("region {Region} regionCode {RegionCode} languageCode {LanguageCode}", localization.CurrentRegion(),
                   localization.CurrentRegionCode(), stored);
  if (Views::DialogSettingsLanguages* view = DialogView()) view->SetupLanguages(stored);
}

void DialogSettingsLanguages::OnApply() {
  log->Method("OnApply");
  // The dialog closes in every case; the early return below only skips the language change.
  Close(false);
  Views::DialogSettingsLanguages* view = DialogView();
  const std::string newCode = view ? view->GetSelectedLanguageCode() : std::string();
  // Without a page there is no choice: an empty code would wipe the stored language.
  if (newCode.empty() || !playerSettings) return;
  // Taken before the setter overwrites it, because the report at the end needs both codes. A
  // change from "en" to "de" is reported as "de", "en", the new code first.
  const std::string oldCode = playerSettings->LanguageCode();
  Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  // Through the configuration when there is one: it also tells the crash reporter.
  if (config_) {
    config_->SetLanguage(newCode);
  } else {
    localization.SetCurrentLanguageCode(newCode);
  }
  playerSettings->SetLanguageCode(newCode);
  log->Information("CurrentLanguageCode {CurrentLanguageCode} PlayerSettingsLanguageCode {PlayerSettingsLanguageCode}",
                   localization.CurrentLanguageCode(), playerSettings->LanguageCode());
  // Saving needs a profile folder. Without one the new language still applies to the running game
  // and to the settings in memory, but is not written out.
  if (Player::PlayerProfiles* profiles = GetPlayerProfiles()) {
    const auto folder = profiles->GetPlayerProfileDataPath();
    if (!folder.empty()) playerSettings->Save(folder);
  }
  if (monetizationEvents) monetizationEvents->SetLanguage(newCode, oldCode);
}

// Nothing has to be undone, since the language and the settings are changed in OnApply alone.
void DialogSettingsLanguages::OnCancel() {
  log->Method("OnCancel");
  Close(false);
}

}  // namespace Controllers
