/*
 * Opens the achievements, reward, score, options, credits and privacy dialogs and logs both their
 * opening and their closing. BindMore and InjectMore supply the dialogs, including the two
 * settings dialogs that have no action here, and Actions maps keys and buttons to the openers. The
 * achievement dialogs draw on a list built once from the declarations, though the achievements
 * page prefers the manager's own list. Each opener loads its dialog and sets the close callback
 * before calling Open.
 */
#include "showcase/Controllers/DialogsRecordsShowcase.h"

#include <set>
#include <string>
#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Achievements/AchievementDeclarations.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/Dialogs/DialogAchievementUnlocked.h"
#include "game/Controllers/Dialogs/DialogAchievements.h"
#include "game/Controllers/Dialogs/DialogCredits.h"
#include "game/Controllers/Dialogs/DialogHighScores.h"
#include "game/Controllers/Dialogs/DialogOptions.h"
#include "game/Controllers/Dialogs/DialogPrivacy.h"
#include "game/Controllers/Dialogs/DialogSettings.h"
#include "game/Controllers/Dialogs/DialogSettingsLanguages.h"
#include "game/Game/GameManager.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsRecordsShowcase, "Controllers.DialogsRecordsShowcase");

namespace Controllers {

namespace {

// The declared achievements, the first declaration of each id, when no manager registers them.
const std::vector<const Achievements::Achievement*>& DeclaredAchievements() {
  // The list is built on the first call and then shared by reference. It holds pointers to
  // achievements owned by the declarations, so those must stay alive and in place for as long as
  // the list is used.
  static const std::vector<const Achievements::Achievement*> list = [] {
    std::vector<const Achievements::Achievement*> out;
    std::set<std::string> seen;
    // insert(...).second is false for an id already in the set. Declarations with the ids a, b, a
    // therefore give two entries, the first a and then b, in declaration order.
    for (const auto& declaration : Achievements::AchievementDeclarations())
      if (seen.insert(declaration.attribute.GetAchievement().Id()).second)
        out.push_back(&declaration.attribute.GetAchievement());
    return out;
  }();
  return list;
}

// Accepts any dialog type that has TemplateName(). The logger is fetched by name because the
// class's log member is private and a free function cannot reach it; the name must match the one
// in the class for the lines to share a logger.
template <class D>
void LogClose(D& dialog) {
  Loomlog::LogManager::GetLogger("DialogsRecordsShowcase")->Information("closed {Dialog}", dialog.TemplateName());
}

}  // namespace

DialogsRecordsShowcase::DialogsRecordsShowcase() : DialogsShowcaseBase(log, "records showcase ready") {}
DialogsRecordsShowcase::~DialogsRecordsShowcase() = default;

// Covers just the dialogs that are opened from other dialogs; bindings the container already has
// are left alone.
void DialogsRecordsShowcase::BindMore(Engine::Di::Container& c) {
  BindIfMissing(c, dialogCredits);
  BindIfMissing(c, dialogSettings);
  BindIfMissing(c, dialogSettingsLanguages);
}

void DialogsRecordsShowcase::InjectMore(Engine::Di::Container& c) {
  // The dialogs opened by others first: the options page and the notice look them up as they are
  // injected.
  InjectEach(c, {dialogSettings, dialogSettingsLanguages, dialogAchievements, dialogAchievementUnlocked, dialogHighScores,
                 dialogCredits, dialogOptions, dialogPrivacy});
  // The game manager is optional: none is created here when the container has none. Init is
  // started without waiting for its result.
  if (auto* gameManager = c.TryResolve<Game::GameManager>()) gameManager->Init().Forget();
}

std::vector<DialogsRecordsShowcase::Action> DialogsRecordsShowcase::Actions() {
  using Engine::KeyCode;
  // Credits has a key but no button on this screen, hence the null button pointer for key 5. Code
  // that walks these actions has to accept a null button.
  return {{KeyCode::Alpha1, achievementsButton.Get(), [this] { OpenAchievements(); }},
          {KeyCode::Alpha2, unlockedButton.Get(), [this] { OpenAchievementUnlocked(); }},
          {KeyCode::Alpha3, highScoresButton.Get(), [this] { OpenHighScores(); }},
          {KeyCode::Alpha4, optionsButton.Get(), [this] { OpenOptions(); }},
          {KeyCode::Alpha5, nullptr, [this] { OpenCredits(); }},
          {KeyCode::Alpha6, privacyButton.Get(), [this] { OpenPrivacy(); }}};
}

// The list comes from the manager if one can be resolved. A missing container, a missing manager
// and a manager with no achievements all leave it empty, and each then falls back to the declared
// achievements.
void DialogsRecordsShowcase::OpenAchievements() {
  log->Method("OpenAchievements");
  if (!dialogAchievements) return;
  std::vector<const Achievements::Achievement*> list;
  if (Engine::Di::Container* c = UIContainer())
    if (auto* manager = c->TryResolve<Achievements::AchievementsManager>()) {
      // Register runs before the list is read, so that achievements it adds are included.
      manager->Register();
      list = manager->Achievements();
    }
  if (list.empty()) list = DeclaredAchievements();
  dialogAchievements->Load();
  dialogAchievements->Setup(list);
  // This callback captures nothing and works only on the dialog it is given, so it does not depend
  // on this component still existing.
  dialogAchievements->OnAfterClose([](DialogAchievements& d) { LogClose(d); });
  dialogAchievements->Open(0);
  // Logged after Setup, so Pages() describes the list just handed over.
  log->Information("opened {Dialog} with {Count} achievements on {Pages} pages", dialogAchievements->TemplateName(),
                   static_cast<int>(list.size()), dialogAchievements->Pages());
}

void DialogsRecordsShowcase::OpenAchievementUnlocked() {
  log->Method("OpenAchievementUnlocked");
  // The empty check protects the front() call below, which is undefined on an empty vector.
  if (!dialogAchievementUnlocked || DeclaredAchievements().empty()) return;
  const Achievements::Achievement& first = *DeclaredAchievements().front();
  // Unlocked() supplies a text key, not finished text, so it goes through Localize first.
  dialogAchievementUnlocked->Load().Setup(UI::Localize::GetText(first.Unlocked()), first.IconResource());
  dialogAchievementUnlocked->OnAfterClose([](DialogAchievementUnlocked& d) { LogClose(d); });
  dialogAchievementUnlocked->Open(0);
  log->Information("opened {Dialog}", dialogAchievementUnlocked->TemplateName());
}

void DialogsRecordsShowcase::OpenHighScores() {
  log->Method("OpenHighScores");
  if (!dialogHighScores) return;
  dialogHighScores->Load();
  dialogHighScores->OnAfterClose([](DialogHighScores& d) { LogClose(d); });
  dialogHighScores->Open(0);
  // The cells are counted after Load and Open, so the number reflects the dialog as it was opened.
  log->Information("opened {Dialog} with {Rows} rows", dialogHighScores->TemplateName(),
                   static_cast<int>(dialogHighScores->PlayerCells().size()));
}

void DialogsRecordsShowcase::OpenOptions() {
  log->Method("OpenOptions");
  if (!dialogOptions) return;
  dialogOptions->Load();
  dialogOptions->OnAfterClose([](DialogOptions& d) { LogClose(d); });
  dialogOptions->Open(0);
  log->Information("opened {Dialog}", dialogOptions->TemplateName());
}

// Opens the credits directly, without passing through the options page.
void DialogsRecordsShowcase::OpenCredits() {
  log->Method("OpenCredits");
  if (!dialogCredits) return;
  dialogCredits->Load();
  dialogCredits->OnAfterClose([](DialogCredits& d) { LogClose(d); });
  dialogCredits->Open(0);
  log->Information("opened {Dialog}", dialogCredits->TemplateName());
}

void DialogsRecordsShowcase::OpenPrivacy() {
  log->Method("OpenPrivacy");
  if (!dialogPrivacy) return;
  dialogPrivacy->Load();
  dialogPrivacy->OnAfterClose([](DialogPrivacy& d) { LogClose(d); });
  dialogPrivacy->Open(0);
  log->Information("opened {Dialog}", dialogPrivacy->TemplateName());
}

// The strings are the field names expected in the scene data, so renaming a member must not change
// its key unless the data changes too.
void DialogsRecordsShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogsShowcaseBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "dialogAchievements", dialogAchievements);
  ctx.ReadAsset(data, "dialogAchievementUnlocked", dialogAchievementUnlocked);
  ctx.ReadAsset(data, "dialogHighScores", dialogHighScores);
  ctx.ReadAsset(data, "dialogOptions", dialogOptions);
  ctx.ReadAsset(data, "dialogCredits", dialogCredits);
  ctx.ReadAsset(data, "dialogPrivacy", dialogPrivacy);
  ctx.ReadAsset(data, "dialogSettings", dialogSettings);
  ctx.ReadAsset(data, "dialogSettingsLanguages", dialogSettingsLanguages);
  ctx.ReadRef(data, "achievementsButton", achievementsButton);
  ctx.ReadRef(data, "unlockedButton", unlockedButton);
  ctx.ReadRef(data, "highScoresButton", highScoresButton);
  ctx.ReadRef(data, "optionsButton", optionsButton);
  ctx.ReadRef(data, "privacyButton", privacyButton);
}

}  // namespace Controllers
