/*
 * Opens the achievement, high score, options, credits and privacy dialogs from keys or buttons and
 * logs each opening and closing. Awake prepares a container of the showcase's own and injects the
 * canvas and dialogs from it; Start then wires the buttons and Update polls the keys. An opener
 * loads its dialog, registers the close callback and opens it, and the opening line is logged last
 * because some of its figures are read from the opened dialog. Achievements come from a manager
 * when one can be resolved, otherwise from the static declarations.
 */
#include "game/Controllers/DialogsRecordsShowcase.h"

#include <set>
#include <string>
#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "game/Achievements/AchievementDeclarations.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/DialogAchievementUnlocked.h"
#include "game/Controllers/DialogAchievements.h"
#include "game/Controllers/DialogCredits.h"
#include "game/Controllers/DialogHighScores.h"
#include "game/Controllers/DialogOptions.h"
#include "game/Controllers/DialogPrivacy.h"
#include "game/Controllers/DialogSettings.h"
#include "game/Controllers/DialogSettingsLanguages.h"
#include "game/Game/GameManager.h"
#include "game/UI/DialogManager.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"
#include "game/Views/Dialog.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsRecordsShowcase, "Controllers.DialogsRecordsShowcase");

namespace Controllers {

namespace {

// The binding key is the pointer's declared type. Existing bindings win over the scene's own
// instance, and null pointers bind nothing.
template <class T>
void BindIfMissing(Engine::Di::Container& container, T* instance) {
  if (instance && !container.HasBinding<T>()) container.Bind<T>().FromInstance(instance);
}

// Demo totals: twelve locations with four shields, four robots and three hidden characters each.
constexpr Game::GameManager::SceneConfig DemoSceneConfig{12, 4, 4, 3};

// The declared achievements, the first declaration of each id, when no manager registers them.
const std::vector<const Achievements::Achievement*>& DeclaredAchievements() {
  // Built once, on the first call, by the lambda invoked in place. The set keeps the first of
  // several equal ids: declarations a, b, a give the list a, b. The list holds pointers into the
  // declarations and not copies, so those objects must stay alive and in place while the program
  // uses the list.
  static const std::vector<const Achievements::Achievement*> list = [] {
    std::vector<const Achievements::Achievement*> out;
    std::set<std::string> seen;
    for (const auto& declaration : Achievements::AchievementDeclarations())
      if (seen.insert(declaration.attribute.GetAchievement().Id()).second)
        out.push_back(&declaration.attribute.GetAchievement());
    return out;
  }();
  return list;
}

// Fetches the logger by name, so the close callbacks that call it need not capture the showcase.
// It is a template because each dialog type arrives as its own class.
template <class D>
void LogClose(D& dialog) {
  Loomlog::LogManager::GetLogger("DialogsRecordsShowcase")->Information("closed {Dialog}", dialog.TemplateName());
}

}  // namespace

DialogsRecordsShowcase::DialogsRecordsShowcase() = default;
DialogsRecordsShowcase::~DialogsRecordsShowcase() = default;

// Until BindServices has run, this falls back to the injected container, which may be null, so
// callers must check the result.
Engine::Di::Container* DialogsRecordsShowcase::UIContainer() const { return container_ ? container_.get() : container; }

// Binds first, finishes the install, then injects; what is injected can only find services that
// were bound before it.
void DialogsRecordsShowcase::BindServices() {
  Engine::Di::Container* parent = container;
  if (!parent) {
    try {
      // Throws when the scene has no project context. The catch below makes that a valid case with
      // no parent.
      parent = &Engine::Di::ContainerFor(*Owner());
    } catch (const Engine::Di::DiError&) {
      parent = nullptr;  // no project context: the showcase stands alone
    }
  }
  container_ = std::make_unique<Engine::Di::Container>(parent);
  Engine::Di::Container& c = *container_;
  if (Owner()) c.SetScene(Owner()->GetScene());
  BindIfMissing(c, dialogManager.Get());
  BindIfMissing(c, uiCanvas.Get());
  if (!c.HasBinding<Views::Dialog::Factory>()) c.Bind<Views::Dialog::Factory>().AsSingle();
  // Only these three are bound, for other dialogs to look up. The remaining ones are injected
  // below but cannot be resolved through a binding made here.
  BindIfMissing(c, dialogCredits);
  BindIfMissing(c, dialogSettings);
  BindIfMissing(c, dialogSettingsLanguages);
  c.FinishInstall();
  // Starts at the root of the canvas's hierarchy and not at the canvas itself, so components above
  // and beside the canvas receive the new services too.
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner()) c.InjectGameObject(*canvas->Owner()->Root());
  // The dialogs opened by others first: the options page and the notice look them up as they are
  // injected.
  for (Engine::Object* asset :
       {static_cast<Engine::Object*>(dialogSettings), static_cast<Engine::Object*>(dialogSettingsLanguages),
        static_cast<Engine::Object*>(dialogAchievements), static_cast<Engine::Object*>(dialogAchievementUnlocked),
        static_cast<Engine::Object*>(dialogHighScores), static_cast<Engine::Object*>(dialogCredits),
        static_cast<Engine::Object*>(dialogOptions), static_cast<Engine::Object*>(dialogPrivacy)})
    if (asset) c.Inject(*asset);
  // The demo totals go only to a manager without a configuration; real totals are left alone. No
  // manager is created when none resolves.
  if (auto* gameManager = c.TryResolve<Game::GameManager>(); gameManager && !gameManager->GetHasSceneConfig())
    gameManager->SetSceneConfig(DemoSceneConfig);
}

void DialogsRecordsShowcase::Awake() { BindServices(); }

void DialogsRecordsShowcase::Start() {
  // Removing the old listeners keeps one click from opening a dialog twice if wiring is repeated.
  // Null buttons are passed over.
  auto wire = [this](UI::UIButton* button, void (DialogsRecordsShowcase::*action)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, action);
  };
  wire(achievementsButton.Get(), &DialogsRecordsShowcase::OpenAchievements);
  wire(unlockedButton.Get(), &DialogsRecordsShowcase::OpenAchievementUnlocked);
  wire(highScoresButton.Get(), &DialogsRecordsShowcase::OpenHighScores);
  wire(optionsButton.Get(), &DialogsRecordsShowcase::OpenOptions);
  wire(privacyButton.Get(), &DialogsRecordsShowcase::OpenPrivacy);
  log->Information("records showcase ready");
}

// Keys 1 to 6 cover one dialog more than Start wires: credits, on 5, has no button in this class,
// which moves privacy to 6.
void DialogsRecordsShowcase::Update() {
  using Engine::KeyCode;
  if (Engine::Input::GetKeyDown(KeyCode::Alpha1)) OpenAchievements();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha2)) OpenAchievementUnlocked();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha3)) OpenHighScores();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha4)) OpenOptions();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha5)) OpenCredits();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha6)) OpenPrivacy();
}

void DialogsRecordsShowcase::OpenAchievements() {
  log->Method("OpenAchievements");
  if (!dialogAchievements) return;
  std::vector<const Achievements::Achievement*> list;
  if (Engine::Di::Container* c = UIContainer())
    if (auto* manager = c->TryResolve<Achievements::AchievementsManager>()) {
      // Registration comes before the list is read, so that the manager has its achievements to
      // hand over.
      manager->Register();
      list = manager->Achievements();
    }
  // Covers both a missing manager and one that returned nothing.
  if (list.empty()) list = DeclaredAchievements();
  dialogAchievements->Load();
  // The pages are built from this list, so it must be set before the log line below asks for the
  // page count.
  dialogAchievements->Setup(list);
  dialogAchievements->OnAfterClose([](DialogAchievements& d) { LogClose(d); });
  dialogAchievements->Open(0);
  log->Information("opened {Dialog} with {Count} achievements on {Pages} pages", dialogAchievements->TemplateName(),
                   static_cast<int>(list.size()), dialogAchievements->Pages());
}

void DialogsRecordsShowcase::OpenAchievementUnlocked() {
  log->Method("OpenAchievementUnlocked");
  // The emptiness check protects front(), which is undefined on an empty vector.
  if (!dialogAchievementUnlocked || DeclaredAchievements().empty()) return;
  // Taken from the declarations and not from the manager, so the same notice appears on each
  // opening whatever the player has earned.
  const Achievements::Achievement& first = *DeclaredAchievements().front();
  // Unlocked() supplies a text key, which is localized here. Only the text and icon are passed on;
  // this opener does not record the achievement as earned.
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
  // The rows are counted after loading and opening, from the cells the dialog then holds.
  log->Information("opened {Dialog} with {Rows} rows", dialogHighScores->TemplateName(),
                   static_cast<int>(dialogHighScores->PlayerCells().size()));
}

void DialogsRecordsShowcase::OpenOptions() {
  log->Method("OpenOptions");
  if (!dialogOptions) return;
  // Options reach further pages through the container, which is why BindServices binds and injects
  // the settings and languages dialogs before this one.
  dialogOptions->Load();
  dialogOptions->OnAfterClose([](DialogOptions& d) { LogClose(d); });
  dialogOptions->Open(0);
  log->Information("opened {Dialog}", dialogOptions->TemplateName());
}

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

// Must have run before Awake, since the bindings use these pointers. The settings and languages
// dialogs have no opener here and are read only to be bound and injected.
void DialogsRecordsShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "dialogManager", dialogManager);
  ctx.ReadRef(data, "uiCanvas", uiCanvas);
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
